#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "engine/tween/BezierPath.h"
#include "engine/tween/Tween.h"
#include "tests/engine/tween/TweenFixture.h"

namespace lumi {
namespace {

Vec2 Cubic(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

TEST(BezierPathTest, PathPointsAreStartEndControlStartControlEnd) {
    const Vec2 start{0, 0}, endControl{10, 0}, startControl{0, 10}, end{10, 10};
    const BezierPath path = BezierPath::FromPathPoints({start, endControl, startControl, end});
    for (float t : {0.1f, 0.3f, 0.8f}) {
        const Vec2 expected = Cubic(start, startControl, endControl, end, t);
        EXPECT_NEAR(path.At(t).x, expected.x, 1e-4);
        EXPECT_NEAR(path.At(t).y, expected.y, 1e-4);
    }
    // Leaving the start, the curve heads for the start control: up, not right.
    EXPECT_GT(path.At(0.05).y, path.At(0.05).x);
}

TEST(BezierPathTest, PointsAllInOnePlaceStayThere) {
    const BezierPath path({3, 4}, {3, 4}, {3, 4}, {3, 4});
    EXPECT_NEAR(path.Length(), 0, 1e-4);
    EXPECT_NEAR(path.AtLength(0.5).x, 3, 1e-4);
    EXPECT_NEAR(path.AtLength(0.5).y, 4, 1e-4);
}

class PathTweenTest : public TweenFixture {
protected:
    static constexpr float kFrame = 1.f / 64;

    // The positions written on each frame of a one-second tween along the path.
    std::vector<Vec2> Travel(const std::array<Vec2, 4>& points, Ease ease = Ease::Linear) {
        std::vector<Vec2> written;
        Tween::Path([&](Vec2 p) { written.push_back(p); }, points, 1).SetEase(ease);
        Step(64, kFrame);
        return written;
    }
};

TEST_F(PathTweenTest, GoesFromStartToEndAndBack) {
    const std::array<Vec2, 4> points{Vec2{5, 5}, Vec2{40, 90}, Vec2{-30, 60}, Vec2{70, 20}};
    Vec2 position;
    Tween::Path([&](Vec2 p) { position = p; }, points, 0.5f).SetLoops(1, LoopType::Yoyo);
    Step(4);
    EXPECT_EQ(position, points[3]);
    Step(4);
    EXPECT_EQ(position, points[0]);
}

TEST_F(PathTweenTest, MovesAtEvenSpeedAlongAnUnevenCurve) {
    // The start control hugs the start, so by curve parameter the point would crawl there and rush later.
    const std::array<Vec2, 4> points{Vec2{0, 0}, Vec2{120, 100}, Vec2{2, 2}, Vec2{100, 0}};
    const BezierPath path = BezierPath::FromPathPoints(points);
    const float parameterStepFirst = Vec2::Distance(path.At(0), path.At(kFrame));
    const float parameterStepMiddle = Vec2::Distance(path.At(0.5), path.At(0.5 + kFrame));
    ASSERT_GT(parameterStepMiddle, 3 * parameterStepFirst);

    const std::vector<Vec2> written = Travel(points);
    ASSERT_EQ(written.size(), 64u);
    EXPECT_EQ(written.back(), points[3]);
    const float even = path.Length() / 64;
    Vec2 previous = points[0];
    for (const Vec2& p : written) {
        EXPECT_NEAR(Vec2::Distance(previous, p), even, even * 0.02f);
        previous = p;
    }
}

TEST_F(PathTweenTest, EaseAppliesToTheShareOfLengthCovered) {
    // A straight path, its controls bunched near the end: distance covered is plain x.
    const std::array<Vec2, 4> points{Vec2{0, 0}, Vec2{95, 0}, Vec2{90, 0}, Vec2{100, 0}};
    const std::vector<Vec2> linear = Travel(points);
    EXPECT_NEAR(linear[15].x, 25, 0.1);  // a quarter of the time
    const std::vector<Vec2> eased = Travel(points, Ease::InQuad);
    EXPECT_NEAR(eased[31].x, 25, 0.1);  // half the time, a quarter of the way
}

}  // namespace
}  // namespace lumi
