#pragma once

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/tween/BezierPath.h"
#include "engine/tween/TweenNode.h"

namespace lumi {

// Moves a point along a curved path at even speed; the ease applies to the share of the length covered.
class PathTween final : public TweenNode {
public:
    PathTween(BezierPath path, std::function<void(Vec2)> setter, float duration)
        : path_(std::move(path)), setter_(std::move(setter)), duration_(std::max(0.f, duration)) {}

protected:
    double LegDuration() const override { return duration_; }
    void Apply(double eased) override { setter_(path_.AtLength(eased)); }

private:
    BezierPath path_;
    std::function<void(Vec2)> setter_;
    double duration_;
};

}  // namespace lumi
