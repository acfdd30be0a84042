#pragma once

#include <string>

#include "engine/signal/Signal.h"

namespace lumi {
class Object;
}

// Shows the one tooltip bubble (text, the object it points at, an icon sprite or "").
struct ShowTooltipSignal : lumi::Signal<std::string, lumi::Object*, std::string> {};
// Hides the tooltip, or stops one that is about to appear.
struct HideTooltipSignal : lumi::Signal<> {};
// The tooltip's pop-in ended.
struct TooltipShownSignal : lumi::Signal<> {};
// The tooltip finished hiding and is gone.
struct TooltipHiddenSignal : lumi::Signal<> {};
