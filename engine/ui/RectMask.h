#pragma once

#include "engine/core/Component.h"

namespace lumi {

// Clips everything below its object to the object's rectangle (its world bounds): the renderer
// draws nothing outside it and the event system takes no hits there.
class RectMask : public Component {};

}  // namespace lumi
