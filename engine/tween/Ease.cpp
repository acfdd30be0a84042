/*
 * Turns tween progress into eased progress and matches curves with their names. EvaluateEase
 * settles both ends first, so the formulas need to be right only between 0 and 1, and then picks
 * the curve. Many out and in-out forms are derived from an in form, by mirroring it or through
 * InOut. The constant table kEases serves the name lookups in both directions and the list of all
 * curves.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/Log.h"

namespace lumi {
namespace {

constexpr double kPi = std::numbers::pi;
// At this strength InBack dips to about -0.1, near t = 0.42, before it rises.
constexpr double kBackOvershoot = 1.70158;

struct NamedEase {
    Ease ease;
    std::string_view name;
};

// An ease without a row here would be reported as "Linear" by EaseName, and FindEase and AllEases
// would not know it.
constexpr std::array kEases{
    NamedEase{Ease::Linear, "Linear"},           NamedEase{Ease::InSine, "InSine"},
    NamedEase{Ease::OutSine, "OutSine"},         NamedEase{Ease::InOutSine, "InOutSine"},
    NamedEase{Ease::InQuad, "InQuad"},           NamedEase{Ease::OutQuad, "OutQuad"},
    NamedEase{Ease::InOutQuad, "InOutQuad"},     NamedEase{Ease::InCubic, "InCubic"},
    NamedEase{Ease::OutCubic, "OutCubic"},       NamedEase{Ease::InOutCubic, "InOutCubic"},
    NamedEase{Ease::InQuart, "InQuart"},         NamedEase{Ease::OutQuart, "OutQuart"},
    NamedEase{Ease::InOutQuart, "InOutQuart"},   NamedEase{Ease::InQuint, "InQuint"},
    NamedEase{Ease::OutQuint, "OutQuint"},       NamedEase{Ease::InOutQuint, "InOutQuint"},
    NamedEase{Ease::InExpo, "InExpo"},           NamedEase{Ease::OutExpo, "OutExpo"},
    NamedEase{Ease::InOutExpo, "InOutExpo"},     NamedEase{Ease::InCirc, "InCirc"},
    NamedEase{Ease::OutCirc, "OutCirc"},         NamedEase{Ease::InOutCirc, "InOutCirc"},
    NamedEase{Ease::InBack, "InBack"},           NamedEase{Ease::OutBack, "OutBack"},
    NamedEase{Ease::InOutBack, "InOutBack"},     NamedEase{Ease::InElastic, "InElastic"},
    NamedEase{Ease::OutElastic, "OutElastic"},   NamedEase{Ease::InOutElastic, "InOutElastic"},
    NamedEase{Ease::InBounce, "InBounce"},       NamedEase{Ease::OutBounce, "OutBounce"},
    NamedEase{Ease::InOutBounce, "InOutBounce"}, NamedEase{Ease::Shake, "Shake"},
};

// Copies the ease column out at compile time, so that AllEases can hand out a span of plain Ease
// values.
constexpr std::array<Ease, kEases.size()> EaseList() {
    std::array<Ease, kEases.size()> list{};
    for (size_t i = 0; i < kEases.size(); ++i)
        list[i] = kEases[i].ease;
    return list;
}
constexpr std::array kEaseList = EaseList();

// The symmetric in-out curve built from an in curve.
template <class In>
double InOut(double t, In in) {
    // The first half is the in curve at double speed and half height; the second is the same
    // turned about the middle. With a square, t = 0.25 gives 0.125 and t = 0.75 gives 0.875. The
    // halves meet at 0.5 only if in(1) is 1.
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

double Power(double t, int exponent) {
    return std::pow(t, exponent);
}

double InBack(double t) {
    // The factors differ by exactly 1, so the curve still reaches 1 at t = 1.
    return (kBackOvershoot + 1) * t * t * t - kBackOvershoot * t * t;
}

double InExpo(double t) {
    // At t = 0 this is 2^-10, about 0.001, not 0; the exact start comes from the end checks in
    // EvaluateEase.
    return std::pow(2.0, 10 * t - 10);
}

double InCirc(double t) {
    // A quarter circle: t = 0.6 gives 1 - 0.8 = 0.2. A t beyond 1 would put a negative number
    // under the root.
    return 1 - std::sqrt(1 - t * t);
}

// Decaying oscillation, period 0.3 of the tween; InOut uses a longer period for a smoother middle.
double InElastic(double t, double period) {
    // The phase shift is a quarter of the period, so at t = 1 the sine is -1 and the result is 1
    // whatever period is passed.
    return -std::pow(2.0, 10 * t - 10) * std::sin((10 * t - 10 - period * 2.5) * 2 * kPi / (period * 10));
}

double OutBounce(double t) {
    // Four arcs of one parabola. The strength is kSpan squared, so the first arc reaches 1 exactly
    // at t = 1 / kSpan.
    constexpr double kStrength = 7.5625;
    constexpr double kSpan = 2.75;
    if (t < 1 / kSpan)
        return kStrength * t * t;
    if (t < 2 / kSpan) {
        // Moves the middle of the arc to 0, where the curve is lowest. At either edge t is then
        // 0.5 / kSpan away, which adds 0.25 to 0.75 and meets the neighbouring arcs at 1.
        t -= 1.5 / kSpan;
        return kStrength * t * t + 0.75;
    }
    if (t < 2.5 / kSpan) {
        t -= 2.25 / kSpan;
        return kStrength * t * t + 0.9375;
    }
    t -= 2.625 / kSpan;
    return kStrength * t * t + 0.984375;
}

double InBounce(double t) {
    // Mirrored in both time and value, so the small bounces come first.
    return 1 - OutBounce(1 - t);
}

// Two full swings towards the end value and past the start, fading out linearly.
double Shake(double t) {
    // The first peak is about 0.875 at t = 0.125, the first trough about -0.625 at t = 0.375.
    return std::sin(4 * kPi * t) * (1 - t);
}

std::string Folded(std::string_view name) {
    std::string folded;
    for (char c : name) {
        if (c == '-' || c == '_' || c == ' ')
            continue;
        // The cast matters: std::tolower is undefined for negative values, which a plain char can
        // hold for non-ASCII bytes.
        folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return folded;
}

}  // namespace

double EvaluateEase(Ease ease, double t) {
    if (t <= 0)
        return 0;
    // Shake ends where it began, so a finished shake leaves the starting value in place.
    if (t >= 1)
        return ease == Ease::Shake ? 0 : 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return (1 - std::cos(t * kPi)) / 2;
        case Ease::InQuad:
            return Power(t, 2);
        case Ease::OutQuad:
            // The out forms run the in curve backwards and upside down: t = 0.25 gives 1 - 0.75 *
            // 0.75 = 0.4375.
            return 1 - Power(1 - t, 2);
        case Ease::InOutQuad:
            return InOut(t, [](double x) { return Power(x, 2); });
        case Ease::InCubic:
            return Power(t, 3);
        case Ease::OutCubic:
            return 1 - Power(1 - t, 3);
        case Ease::InOutCubic:
            return InOut(t, [](double x) { return Power(x, 3); });
        case Ease::InQuart:
            return Power(t, 4);
        case Ease::OutQuart:
            return 1 - Power(1 - t, 4);
        case Ease::InOutQuart:
            return InOut(t, [](double x) { return Power(x, 4); });
        case Ease::InQuint:
            return Power(t, 5);
        case Ease::OutQuint:
            return 1 - Power(1 - t, 5);
        case Ease::InOutQuint:
            return InOut(t, [](double x) { return Power(x, 5); });
        case Ease::InExpo:
            return InExpo(t);
        case Ease::OutExpo:
            return 1 - InExpo(1 - t);
        case Ease::InOutExpo:
            return InOut(t, InExpo);
        case Ease::InCirc:
            return InCirc(t);
        case Ease::OutCirc:
            return 1 - InCirc(1 - t);
        case Ease::InOutCirc:
            return InOut(t, InCirc);
        case Ease::InBack:
            return InBack(t);
        case Ease::OutBack:
            return 1 - InBack(1 - t);
        case Ease::InOutBack:
            // The in-out back curve overshoots by the same amount as the one-sided ones.
            return InOut(t, [](double x) {
                // InOut halves the height of each part, so the constant is enlarged to bring the
                // dip back to about 0.1.
                constexpr double kScaled = kBackOvershoot * 1.525;
                return x * x * ((kScaled + 1) * x - kScaled);
            });
        case Ease::InElastic:
            return InElastic(t, 0.3);
        case Ease::OutElastic:
            return 1 - InElastic(1 - t, 0.3);
        case Ease::InOutElastic:
            return InOut(t, [](double x) { return InElastic(x, 0.45); });
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(t, InBounce);
        case Ease::Shake:
            return Shake(t);
    }
    // Reached only by a value that is none of the enumerators, which then behaves as linear.
    return t;
}

std::string_view EaseName(Ease ease) {
    for (const NamedEase& entry : kEases) {
        if (entry.ease == ease)
            return entry.name;
    }
    return "Linear";
}

std::optional<Ease> FindEase(std::string_view name) {
    const std::string folded = Folded(name);
    for (const NamedEase& entry : kEases) {
        // Both sides are folded, so the table can keep its display spelling. An empty name, or one
        // made only of separators, folds to nothing and matches no row.
        if (Folded(entry.name) == folded)
            return entry.ease;
    }
    return std::nullopt;
}

Ease ParseEase(std::string_view name) {
    if (std::optional<Ease> ease = FindEase(name))
        return *ease;
    Log::Warning("Unknown ease \"" + std::string(name) + "\"; using Linear");
    return Ease::Linear;
}

std::span<const Ease> AllEases() {
    // The span views a constant with static lifetime, so callers may keep it.
    return kEaseList;
}

}  // namespace lumi
