#pragma once

#include <string>

#include "engine/signal/Signal.h"

// A save file was written.
struct GameSavedSignal : lumi::Signal<> {};
// A save was refused by validation or failed (reason).
struct SaveFailedSignal : lumi::Signal<std::string> {};
// A validated save record is in the load buffer.
struct GameLoadedSignal : lumi::Signal<> {};
// A save file exists but no usable record could be read from it (reason).
struct LoadFailedSignal : lumi::Signal<std::string> {};
