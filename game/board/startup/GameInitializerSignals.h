#pragma once

#include <string>

#include "engine/signal/Signal.h"

// The start-up sequence has finished (first-time player).
struct GameInitializationCompleteSignal : lumi::Signal<bool> {};
// Open the loading window with a status text.
struct ShowLoadingScreenSignal : lumi::Signal<std::string> {};
struct HideLoadingScreenSignal : lumi::Signal<> {};
// A start-up step and its fraction (status text, 0..1).
struct UpdateLoadingProgressSignal : lumi::Signal<std::string, float> {};
