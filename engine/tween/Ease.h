#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace lumi {

// Ease curves: map the elapsed fraction of a tween (0..1) to the fraction of the change shown.
// Every curve gives exactly 0 at the start and exactly 1 at the end, except Shake, which swings
// out and back a few damped times and gives exactly 0 at both ends.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,  // overshoot 1.70158
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Shake,
};

double EvaluateEase(Ease ease, double t);

// The curve's name as written in data: "OutBack", "InOutQuad" and so on.
std::string_view EaseName(Ease ease);
// Reads a name in any case, with or without separators ("OutBack", "out-back", "out_back").
std::optional<Ease> FindEase(std::string_view name);
// As FindEase, but an unknown name logs a warning and gives Linear.
Ease ParseEase(std::string_view name);

std::span<const Ease> AllEases();

}  // namespace lumi
