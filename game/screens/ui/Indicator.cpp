/*
 * Scales an element up and back without end, keeping the tween's id so that the pulse can be
 * stopped and the recorded scale restored.
 */
#include "game/screens/ui/Indicator.h"

#include "engine/tween/RectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

void Indicator::Start() {
    // Recorded before the pulse starts, or an enlarged scale would become the base.
    originalScale = Rect().LocalScale();
    StartPulse();
}

void Indicator::StartPulse() {
    tweenId = lumi::Tweens::Scale(Rect(), originalScale * scaleMultiplier, animationDuration)
                  .SetEase(easeType)
                  .SetLoops(-1, lumi::LoopType::Yoyo)
                  .Id();
}

void Indicator::StopAnimation() {
    lumi::Tween::Kill(tweenId);
    tweenId = -1;
    Rect().SetLocalScale(originalScale);
}

void Indicator::RestartAnimation() {
    StopAnimation();
    StartPulse();
}
