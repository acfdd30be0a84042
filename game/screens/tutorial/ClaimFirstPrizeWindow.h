#pragma once

#include "game/screens/tutorial/KeyedButtonTutorialWindow.h"

// Spotlights the prize stack (UI target "PrizeButton"): the hole covers the stack's button (on
// the target or its nearest ancestor; the stack itself when it has none), the hand the target. A tap on the hole shrinks the hole
// away, collects the top prize onto the board for real and completes 0.7 s later, whether or
// not the prize found a free cell. The tap is not passed on to the prize button.
class ClaimFirstPrizeWindow : public KeyedButtonTutorialWindow {
public:
    float _prizeCollectAnimationDuration = 0.5f;

    ClaimFirstPrizeWindow();

protected:
    void FindTarget() override;
    lumi::Object* HoleTarget() const override;
    void OnHoleButtonClicked() override;

private:
    void AnimatePrizeCollection();
    void TriggerRealPrizeCollection();
    lumi::Routine CompleteTutorialDelayed();
    void CompleteTutorial();
};
