#pragma once

#include <string>

#include "engine/core/Math.h"

namespace lumi {
class Image;
class Object;
}  // namespace lumi

// The pictures effects lay over an item view or a board cell.
class EffectOverlay {
public:
    // A new child of `parent` stretched over the whole of it, centred at unit scale and drawn
    // above the parent's other children, with an image that takes no pointer hits.
    static lumi::Image* Create(lumi::Object& parent, const std::string& name, const std::string& sprite,
                               lumi::Color color);
};
