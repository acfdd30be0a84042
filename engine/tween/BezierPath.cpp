/*
 * Evaluates a cubic Bézier curve either by its parameter or by distance travelled. The constructor
 * adds up the chords between evenly spaced parameters into a table, and AtLength searches that
 * table to turn a share of the length into a parameter for At.
 */
#include "engine/tween/BezierPath.h"

#include <algorithm>

namespace lumi {

BezierPath::BezierPath(Vec2 start, Vec2 startControl, Vec2 endControl, Vec2 end)
    : points_{start, startControl, endControl, end} {
    lengths_.reserve(kSamples + 1);
    lengths_.push_back(0);
    Vec2 previous = start;
    for (int i = 1; i <= kSamples; ++i) {
        const Vec2 point = At(static_cast<double>(i) / kSamples);
        // The running sum never decreases, which the binary search in AtLength relies on.
        lengths_.push_back(lengths_.back() + Vec2::Distance(previous, point));
        previous = point;
    }
}

BezierPath BezierPath::FromPathPoints(const std::array<Vec2, 4>& points) {
    return BezierPath(points[0], points[2], points[1], points[3]);
}

Vec2 BezierPath::At(double t) const {
    if (t <= 0)
        return points_[0];
    if (t >= 1)
        return points_[3];
    const double u = 1 - t;
    const auto weight = [](double w) { return static_cast<float>(w); };
    return points_[0] * weight(u * u * u) + points_[1] * weight(3 * u * u * t) +
           points_[2] * weight(3 * u * t * t) + points_[3] * weight(t * t * t);
}

Vec2 BezierPath::AtLength(double fraction) const {
    const float total = Length();
    if (fraction <= 0 || total <= 0)
        return points_[0];
    if (fraction >= 1)
        return points_[3];
    const float wanted = static_cast<float>(fraction) * total;
    // The first sample at or past the wanted length, then linear between it and the one before.
    const auto after = std::lower_bound(lengths_.begin() + 1, lengths_.end(), wanted);
    // The search skips entry 0, so i is at least 1 and i - 1 is a valid index.
    const int i = static_cast<int>(after - lengths_.begin());
    const float before = lengths_[i - 1];
    const float step = lengths_[i] - before;
    // With lengths 10 and 14 around a wanted 11, within is 0.25; for i = 8 the parameter is 7.25 /
    // 256.
    const double within = step > 0 ? (wanted - before) / step : 0;
    return At((i - 1 + within) / kSamples);
}

}  // namespace lumi
