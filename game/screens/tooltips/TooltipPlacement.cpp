/*
 * Works out a bubble's centre and arrow edge from rectangles alone, without touching the scene.
 * The side is picked first, then both axes are clamped. y grows upwards, so a rectangle's y is its
 * lower edge.
 */
#include "game/screens/tooltips/TooltipPlacement.h"

#include <algorithm>

namespace {

// Into [low, high]; at low when the range is empty.
float KeepWithin(float value, float low, float high) {
    // The low bound is applied last, so it wins when low exceeds high; std::clamp would be
    // undefined there.
    return std::max(low, std::min(value, high));
}

}  // namespace

TooltipPlacement PlaceTooltip(const lumi::Rect& target, lumi::Vec2 bubbleSize, const lumi::Rect& canvas,
                              float offsetDistance, float screenPadding) {
    const lumi::Vec2 half = bubbleSize / 2;
    const lumi::Vec2 targetCenter = target.Center();
    TooltipPlacement placement;
    if (targetCenter.y > canvas.Center().y) {
        // With a target at y 800, a distance of 20 and a bubble 88 high, the centre lands at 800 -
        // 20 - 44 = 736.
        placement.center.y = target.y - offsetDistance - half.y;
        placement.arrow = TooltipUI::ArrowDirection::Top;
    } else {
        placement.center.y = target.y + target.height + offsetDistance + half.y;
        placement.arrow = TooltipUI::ArrowDirection::Bottom;
    }
    placement.center.x = targetCenter.x;

    const lumi::Vec2 min = canvas.Min(), max = canvas.Max();
    placement.center.x =
        KeepWithin(placement.center.x, min.x + half.x + screenPadding, max.x - half.x - screenPadding);
    placement.center.y =
        KeepWithin(placement.center.y, min.y + half.y + screenPadding, max.y - half.y - screenPadding);
    return placement;
}
