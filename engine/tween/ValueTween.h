#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/TweenNode.h"

namespace lumi {

inline float Blend(float a, float b, float t) {
    return Lerp(a, b, t);
}
inline Vec2 Blend(Vec2 a, Vec2 b, float t) {
    return Vec2::Lerp(a, b, t);
}
inline Color Blend(Color a, Color b, float t) {
    return Color::Lerp(a, b, t);
}

// A value a tween can drive: float, Vec2 or Color.
template <class T>
concept Tweenable = requires(T a, float t) {
    { Blend(a, a, t) } -> std::same_as<T>;
};

// Blends towards the end value; exactly the end value at the end of the change.
template <Tweenable T>
T Interpolate(const T& start, const T& end, double eased) {
    return eased == 1 ? end : Blend(start, end, static_cast<float>(eased));
}

// Drives a value from a start to an end through a setter. With a getter, the start is read
// when the tween starts (after its delay); without one it is the given start value.
template <Tweenable T>
class ValueTween final : public TweenNode {
public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T start, T end, float duration)
        : getter_(std::move(getter)),
          setter_(std::move(setter)),
          start_(start),
          end_(end),
          duration_(std::max(0.f, duration)) {}

protected:
    double LegDuration() const override { return duration_; }
    void Startup() override {
        if (getter_)
            start_ = getter_();
    }
    void Apply(double eased) override { setter_(Interpolate(start_, end_, eased)); }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T start_;
    T end_;
    double duration_;
};

}  // namespace lumi
