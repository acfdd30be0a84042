/*
 * Builds each tween from a getter and a setter on one component, and sets the component's object
 * as the tween's target. The caller gets the handle and may still chain settings on it, as the
 * window transitions do.
 */
#include "engine/ui/UiTweens.h"

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace lumi::Tweens {

TweenHandle Fade(CanvasGroup& group, float end, float duration) {
    // The lambdas hold the component by reference, so it has to live as long as the tween runs.
    return Tween::To<float>([&group] { return group.Alpha(); }, [&group](float a) { group.SetAlpha(a); }, end,
                            duration)
        .SetTarget(&group.GetObject());
}

TweenHandle Fade(Graphic& graphic, float end, float duration) {
    return Tween::To<float>([&graphic] { return graphic.Alpha(); },
                            [&graphic](float a) { graphic.SetAlpha(a); }, end, duration)
        .SetTarget(&graphic.GetObject());
}

// Writes the whole colour at each step, so it competes with a Fade running on the same graphic.
TweenHandle Tint(Graphic& graphic, Color end, float duration) {
    return Tween::To<Color>([&graphic] { return graphic.GetColor(); },
                            [&graphic](Color c) { graphic.SetColor(c); }, end, duration)
        .SetTarget(&graphic.GetObject());
}

TweenHandle Fill(Image& image, float end, float duration) {
    return Tween::To<float>([&image] { return image.FillAmount(); },
                            [&image](float amount) { image.SetFillAmount(amount); }, end, duration)
        .SetTarget(&image.GetObject());
}

}  // namespace lumi::Tweens
