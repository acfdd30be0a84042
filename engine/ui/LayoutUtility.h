#pragma once

#include "engine/core/Math.h"

namespace lumi {

class Object;
class RectTransform;

// The sizes layouts read from an object, combined over its live ILayoutElement components.
// Axis 0 is width, axis 1 height. Unset sizes are 0; the preferred size is never below the
// minimum.
class LayoutUtility {
public:
    static float MinSize(const RectTransform& rect, int axis);
    static float PreferredSize(const RectTransform& rect, int axis);
    static float FlexibleSize(const RectTransform& rect, int axis);
    // Whether the object stays out of its parent's layout (a live LayoutElement says so).
    static bool IgnoresLayout(const Object& object);
};

// The x (axis 0) or y (axis 1) of a vector.
constexpr float Along(Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace lumi
