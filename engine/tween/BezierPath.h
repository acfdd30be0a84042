#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"

namespace lumi {

// A cubic Bézier curve with a table of its arc length, so that it can be travelled at even speed.
class BezierPath {
public:
    // Points in the usual order: start, start control, end control, end.
    BezierPath(Vec2 start, Vec2 startControl, Vec2 endControl, Vec2 end);
    // Points in the order a tween path is written: start, end control, start control, end.
    static BezierPath FromPathPoints(const std::array<Vec2, 4>& points);

    // The point at curve parameter t (0..1); uneven in distance.
    Vec2 At(double t) const;
    // The point reached after this fraction of the length; fractions outside 0..1 stop at the ends.
    Vec2 AtLength(double fraction) const;
    float Length() const { return lengths_.back(); }

private:
    static constexpr int kSamples = 256;

    std::array<Vec2, 4> points_;
    std::vector<float> lengths_;  // length from the start to the parameter i / kSamples
};

}  // namespace lumi
