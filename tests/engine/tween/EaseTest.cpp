/*
 * Checks the ease curves as plain functions from time 0..1 to progress, and the lookup of curves
 * by name. Checks that hold for the whole set loop over AllEases, so a curve added there is
 * covered without a new test. Shapes are pinned by single points and by sampled extremes.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace lumi {
namespace {

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsExactly) {
    // Shake is the exception at the far end: it swings about the start value and comes to rest at
    // 0, where the others end at 1.
    for (Ease ease : AllEases()) {
        SCOPED_TRACE(std::string(EaseName(ease)));
        EXPECT_EQ(EvaluateEase(ease, 0), 0);
        EXPECT_EQ(EvaluateEase(ease, 1), ease == Ease::Shake ? 0 : 1);
        // Just inside the ends the curves are close to them: no jump at the start or the end.
        EXPECT_NEAR(EvaluateEase(ease, 1e-6), 0, 1e-2);
        EXPECT_NEAR(EvaluateEase(ease, 1 - 1e-6), ease == Ease::Shake ? 0 : 1, 1e-2);
    }
}

// FindEase must return the same ease for the name EaseName gives it, so two eases cannot share a
// name.
TEST(EaseTest, EveryNameReadsBack) {
    for (Ease ease : AllEases()) {
        EXPECT_EQ(FindEase(EaseName(ease)), ease) << EaseName(ease);
    }
}

TEST(EaseTest, NamesAreReadInAnyCaseAndWithSeparators) {
    EXPECT_EQ(ParseEase("OutBack"), Ease::OutBack);
    EXPECT_EQ(ParseEase("out-back"), Ease::OutBack);
    EXPECT_EQ(ParseEase("in_out_quad"), Ease::InOutQuad);
    EXPECT_EQ(ParseEase("INOUTSINE"), Ease::InOutSine);
}

// ParseEase falls back to Linear with a warning, while FindEase reports a failed lookup as an
// empty optional.
TEST(EaseTest, UnknownNameWarnsAndIsLinear) {
    LogCapture log;
    EXPECT_EQ(ParseEase("Wobbly"), Ease::Linear);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Wobbly"));
    EXPECT_FALSE(FindEase("").has_value());
}

struct Point {
    Ease ease;
    double t;
    double value;
};

TEST(EaseTest, CurvesHaveTheirShapes) {
    // Values follow from the formulas: InOutQuad at 0.25 is 2 * 0.25² = 0.125, OutSine at 1/3 is
    // sin(30°) = 0.5, and OutBounce first touches the end at 1/2.75.
    const Point points[] = {
        {Ease::Linear, 0.3, 0.3},       {Ease::InQuad, 0.5, 0.25},      {Ease::OutQuad, 0.5, 0.75},
        {Ease::InOutQuad, 0.25, 0.125}, {Ease::InOutQuad, 0.75, 0.875}, {Ease::InCubic, 0.5, 0.125},
        {Ease::OutCubic, 0.5, 0.875},   {Ease::InQuart, 0.5, 0.0625},   {Ease::OutQuart, 0.5, 0.9375},
        {Ease::InOutSine, 0.5, 0.5},    {Ease::OutSine, 1.0 / 3, 0.5},  {Ease::InOutCubic, 0.5, 0.5},
        {Ease::InOutElastic, 0.5, 0.5}, {Ease::OutBounce, 1 / 2.75, 1},
    };
    for (const Point& p : points) {
        EXPECT_NEAR(EvaluateEase(p.ease, p.t), p.value, 1e-9) << EaseName(p.ease) << " at " << p.t;
    }
}

// Finds the highest or lowest value over 10001 evenly spaced samples, both ends included. A peak
// between two samples is slightly missed, hence the tolerances of the callers.
double Extreme(Ease ease, bool highest) {
    double extreme = highest ? -1e9 : 1e9;
    for (int i = 0; i <= 10000; ++i) {
        const double v = EvaluateEase(ease, i / 10000.0);
        extreme = highest ? std::max(extreme, v) : std::min(extreme, v);
    }
    return extreme;
}

TEST(EaseTest, BackOvershootsByTenPercent) {
    // An overshoot constant of 1.70158 is what makes the back curves swing 10% past their ends.
    EXPECT_NEAR(Extreme(Ease::OutBack, true), 1.1, 1e-3);
    EXPECT_NEAR(Extreme(Ease::InBack, false), -0.1, 1e-3);
    EXPECT_NEAR(Extreme(Ease::InOutBack, true), 1.1, 2e-3);
}

TEST(EaseTest, ElasticOvershootsAndBounceDoesNot) {
    EXPECT_GT(Extreme(Ease::OutElastic, true), 1.2);
    EXPECT_LT(Extreme(Ease::InElastic, false), -0.2);
    EXPECT_LE(Extreme(Ease::OutBounce, true), 1);
    EXPECT_GE(Extreme(Ease::OutBounce, false), 0);
}

TEST(EaseTest, ShakeSwingsBothWaysAndDiesDown) {
    EXPECT_GT(EvaluateEase(Ease::Shake, 0.1), 0.5);  // first swing towards the end value
    EXPECT_LT(Extreme(Ease::Shake, false), -0.3);    // then past the start
    // Each swing is smaller than the one before.
    EXPECT_GT(EvaluateEase(Ease::Shake, 0.125), std::abs(EvaluateEase(Ease::Shake, 0.375)));
    EXPECT_GT(std::abs(EvaluateEase(Ease::Shake, 0.375)), EvaluateEase(Ease::Shake, 0.625));
}

}  // namespace
}  // namespace lumi
