#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game/screens/tooltips/TooltipPlacement.h"

namespace {

using Arrow = TooltipUI::ArrowDirection;

struct PlacementCase {
    const char* name;
    lumi::Rect target;
    lumi::Vec2 bubble;
    lumi::Vec2 center;
    Arrow arrow;
};

void PrintTo(const PlacementCase& c, std::ostream* os) {
    *os << c.name;
}

// A 720 x 1280 canvas centred on its origin, as a root canvas's local space is.
constexpr lumi::Rect kCanvas{-360, -640, 720, 1280};

class TooltipPlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(TooltipPlacementTest, PlacesTheBubbleBesideTheTargetInsideThePadding) {
    const PlacementCase& c = GetParam();
    const TooltipPlacement placement = PlaceTooltip(c.target, c.bubble, kCanvas, 10, 20);
    EXPECT_FLOAT_EQ(placement.center.x, c.center.x);
    EXPECT_FLOAT_EQ(placement.center.y, c.center.y);
    EXPECT_EQ(placement.arrow, c.arrow);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TooltipPlacementTest,
    ::testing::Values(
        // Upper half: below the target, the arrow on the bubble's top edge.
        PlacementCase{"UpperHalfGoesBelow", {-50, 300, 100, 60}, {200, 80}, {0, 300 - 10 - 40}, Arrow::Top},
        // Centre exactly at the middle height: above.
        PlacementCase{"MiddleGoesAbove", {-50, -30, 100, 60}, {200, 80}, {0, 30 + 10 + 40}, Arrow::Bottom},
        PlacementCase{
            "LowerHalfGoesAbove", {100, -500, 80, 80}, {200, 80}, {140, -420 + 10 + 40}, Arrow::Bottom},
        // Near the left edge the bubble is pushed right to keep 20 units free.
        PlacementCase{
            "LeftEdgeClamped", {-360, -300, 40, 40}, {200, 80}, {-360 + 100 + 20, -260 + 50}, Arrow::Bottom},
        PlacementCase{
            "RightEdgeClamped", {320, 0, 40, 40}, {200, 80}, {360 - 100 - 20, -10 - 40}, Arrow::Top},
        PlacementCase{"TopEdgeTarget", {-20, 600, 40, 40}, {200, 80}, {0, 600 - 10 - 40}, Arrow::Top},
        // Too tall for the room below: held up by the bottom padding.
        PlacementCase{
            "TallerThanRoomBelow", {-20, 300, 40, 40}, {200, 1100}, {0, -640 + 550 + 20}, Arrow::Top},
        // Wider than the canvas: it sits against the left padding.
        PlacementCase{"WiderThanCanvas", {0, 0, 40, 40}, {900, 80}, {-360 + 450 + 20, -10 - 40}, Arrow::Top}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

}  // namespace
