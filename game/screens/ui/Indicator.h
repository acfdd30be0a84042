#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

// An endless gentle pulse: the element grows to scaleMultiplier times the scale it started with
// and back, animationDuration each way. The pulse dies with the element.
class Indicator : public lumi::Component {
public:
    float scaleMultiplier = 1.2f;
    float animationDuration = 0.8f;
    lumi::Ease easeType = lumi::Ease::InOutSine;

    // Stops the pulse and puts the starting scale back.
    void StopAnimation();
    void RestartAnimation();

protected:
    void Start() override;

private:
    void StartPulse();

    lumi::Vec2 originalScale{1, 1};
    int tweenId = -1;
};
