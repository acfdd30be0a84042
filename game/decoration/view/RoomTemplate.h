#pragma once

#include "engine/core/Math.h"

namespace lumi {
class Object;
}
class RoomDefinition;

// A room's picture as the home shows it: "Room_" + id under the container, the drawn grey picture
// with its colour fill, and an entry per decoration placed in the picture's coordinates.
class RoomTemplate {
public:
    // The size every room picture is shown at (its pictures' 3:4 shape).
    static constexpr lumi::Vec2 kViewSize{630, 840};

    static lumi::Object* Build(lumi::Object& container, const RoomDefinition& room);
    // A point given as shares of the picture from its top left, in the view's coordinates.
    static lumi::Vec2 ToView(lumi::Vec2 share);
};
