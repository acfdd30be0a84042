#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/window/WindowController.h"

namespace lumi {
class Button;
class CanvasGroup;
class Object;
class RtlText;
}  // namespace lumi

class LevelUpWindowProperties;

// The level-up window ("LevelUpWindow"), opened with the LevelUpWindowProperties of a level-up.
// Each time it shows it plays its intro: a 0.5 s fade-in, the celebration, a pulse of the level
// number that turns it into the new level, the level's reward icons laid out 0.5 s later, and the
// continue button 1.5 s after them. Continue (which first finishes a running intro at once) sends
// the icons flying to their counters and closes the window; when the last icon has landed, or at
// once for a level without rewards, the record's callback commits the new level, but never in the
// middle of an order's completion: the commit then waits for that completion to end.
class LevelUpWindowController : public lumi::WindowController {
public:
    lumi::Ref<lumi::RtlText> _levelText;
    lumi::Ref<lumi::RtlText> _previousLevelText;
    lumi::Ref<lumi::RtlText> _newLevelText;
    lumi::Ref<lumi::Button> _continueButton;
    lumi::Ref<lumi::Object> _levelUpEffect;
    lumi::Ref<lumi::CanvasGroup> _windowCanvasGroup;
    std::vector<lumi::Ref<lumi::Object>> _rewardSpawnPositions;  // used in turn
    float _rewardSpacing = 0;  // the places in use are spread this far apart, centred; 0: left as they are
    float _delayBeforeRewards = 0.5f;
    float _fadeInDuration = 0.5f;
    float _scaleAnimationDuration = 0.8f;  // the whole pulse
    float _delayBeforeShowingButton = 1.5f;
    float _buttonGrowDuration = 0.3f;

    void OnContinueClicked();
    bool AnimationComplete() const { return _animationComplete; }
    bool RewardsShown() const { return _rewardsShown; }
    bool RewardAnimationsStarted() const { return _rewardAnimationsStarted; }
    // Where the reward of that index appears, as a screen point.
    lumi::Vec2 GetRewardSpawnPosition(int rewardIndex) const;

protected:
    void AddListeners() override;
    void OnPropertiesSet() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ResetStates();
    void StartLevelUpAnimation();
    lumi::Routine PlayLevelUpAnimation();
    lumi::Routine FadeIn();
    lumi::Routine AnimateLevelChange();
    lumi::Routine AnimateButtonAppearance();
    void Celebrate();
    void ShowRewards();
    void ArrangeRewardPlaces(size_t count);
    void CompleteAnimationInstantly();
    void StartRewardAnimations();
    void CompleteLevelUp();

    std::shared_ptr<LevelUpWindowProperties> _levelUpProperties;
    bool _animationComplete = false;
    bool _rewardsShown = false;
    bool _rewardAnimationsStarted = false;
    bool _celebrated = false;
    // The laid-out reward icons waiting for continue.
    int rewardBatch_ = 0;
    lumi::Vec2 _levelTextScale{1, 1};
    lumi::Vec2 _buttonScale{1, 1};
};
