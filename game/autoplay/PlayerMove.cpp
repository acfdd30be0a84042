/*
 * Builds moves from the centres of shown rects and words them for the report. The shortened target
 * is also the key AutoplayMemory counts by, so changing its format changes which moves count as
 * the same.
 */
#include "game/autoplay/PlayerMove.h"

#include <cmath>
#include <utility>

#include "engine/app/ShownScene.h"

namespace {

// The path from the window on, which is what a reader of the report needs.
std::string Short(const std::string& path) {
    constexpr std::string_view kFrame = "Canvas/UIFrame/";
    return path.starts_with(kFrame) ? path.substr(kFrame.size()) : path;
}

std::string PointText(lumi::Vec2 point) {
    return "(" + std::to_string(std::lround(point.x)) + ", " + std::to_string(std::lround(point.y)) + ")";
}

}  // namespace

PlayerMove PlayerMove::Tap(const lumi::ShownObject& object) {
    return TapAt(object.rect.Center(), Short(object.path));
}

PlayerMove PlayerMove::TapAt(lumi::Vec2 point, std::string target) {
    return {Kind::Tap, point, point, Short(target)};
}

PlayerMove PlayerMove::Drag(const lumi::ShownObject& from, const lumi::ShownObject& to) {
    // The direction is part of the target: A -> B and B -> A are counted and given up on
    // separately.
    return {Kind::Drag, from.rect.Center(), to.rect.Center(), Short(from.path) + " -> " + Short(to.path)};
}

PlayerMove PlayerMove::Wait(std::string reason, bool patient) {
    // A wait has no points; its reason takes the target's place, and Describe prints it from
    // there.
    return {Kind::Wait, {}, {}, std::move(reason), patient};
}

std::string PlayerMove::Describe() const {
    switch (kind) {
    case Kind::Tap:
        return "tap " + target + " at " + PointText(from);
    case Kind::Drag:
        return "drag " + target + " from " + PointText(from) + " to " + PointText(to);
    case Kind::Wait:
        break;
    }
    return "wait (" + target + ")";
}
