#pragma once

#include <string>

#include "engine/signal/Signal.h"

// A tutorial step opens its tutorial window (the window's class name as id).
struct OpenTutorialSignal : lumi::Signal<std::string> {};
// A tutorial window is done (its class name).
struct TutorialCompletedSignal : lumi::Signal<std::string> {};
