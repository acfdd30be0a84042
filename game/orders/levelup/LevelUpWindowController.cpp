/*
 * Runs the level-up window from intro to payout. Enabling it resets the state and starts a chain
 * of routines that fades in, pulses the level, lays out the reward icons and reveals the button.
 * Continue cuts a running chain short, then pays and commits the level in one transaction before
 * the icons fly, so the flight only shows what is already saved. The flags keep each stage to one
 * run per opening, and rewardBatch_ tells whether laid-out icons still belong to the window.
 */
#include "game/orders/levelup/LevelUpWindowController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/routine/Waits.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RtlText.h"
#include "game/board/audio/AudioManager.h"
#include "game/orders/OrderCompletionLock.h"
#include "game/orders/levelup/LevelUpWindowProperties.h"
#include "game/orders/rewards/RewardManager.h"
#include "game/screens/tutorial/TutorialManager.h"
#include "game/storage/save/Transaction.h"

using lumi::Vec2;

namespace {

// The level text of the skipped intro: "Level 4".
constexpr const char* kLevelCaption = "سطح {0}";

// The share of `duration` that `elapsed` covers, within 0..1.
float Fraction(float elapsed, float duration) {
    // A zero duration counts as finished, which also avoids dividing by it. 0.125 s of 0.5 s gives
    // 0.25.
    return duration <= 0 ? 1.f : std::clamp(elapsed / duration, 0.f, 1.f);
}

}  // namespace

void LevelUpWindowController::AddListeners() {
    if (_continueButton) {
        // The designed scale is kept before any animation changes it; the button grows to it and a
        // skipped intro restores it.
        _buttonScale = _continueButton->Rect().LocalScale();
        _continueButton->GetObject().SetActive(false);
        _continueButton->OnClick().AddListener([this] { OnContinueClicked(); });
    }
    if (_levelText)
        _levelTextScale = _levelText->Rect().LocalScale();
    if (_windowCanvasGroup)
        _windowCanvasGroup->SetAlpha(0);
}

void LevelUpWindowController::OnPropertiesSet() {
    // Properties of another type leave the stored record as it was.
    if (PropertiesAs<LevelUpWindowProperties>())
        _levelUpProperties = std::static_pointer_cast<LevelUpWindowProperties>(Properties());
}

void LevelUpWindowController::OnEnable() {
    // The reset must come first: it stops all routines, and would end an intro started before it.
    ResetStates();
    StartLevelUpAnimation();
}

void LevelUpWindowController::OnDisable() {
    ResetStates();
}

void LevelUpWindowController::ResetStates() {
    _animationComplete = false;
    _rewardsShown = false;
    _rewardAnimationsStarted = false;
    _celebrated = false;
    if (_continueButton)
        _continueButton->GetObject().SetActive(false);
    if (_windowCanvasGroup)
        _windowCanvasGroup->SetAlpha(0);
    if (_levelUpEffect)
        _levelUpEffect->SetActive(false);
    // Icons laid out for a continue that never came go with the window; nothing was paid.
    if (RewardManager* rewards = RewardManager::Instance(); rewards && rewardBatch_ != 0)
        rewards->CancelRewards(rewardBatch_);
    rewardBatch_ = 0;
    StopAllRoutines();
}

// ---- The intro

void LevelUpWindowController::StartLevelUpAnimation() {
    // Without a record no intro starts and the window stays at alpha 0, as ResetStates left it.
    if (!_levelUpProperties)
        return;
    if (_previousLevelText)
        _previousLevelText->SetText(std::to_string(_levelUpProperties->PreviousLevel()));
    if (_newLevelText)
        _newLevelText->SetText(std::to_string(_levelUpProperties->NewLevel()));
    if (_levelText) {
        _levelText->SetText(std::to_string(_levelUpProperties->PreviousLevel()));
        // A pulse cut off midway may have left the text enlarged, and AnimateLevelChange takes the
        // current scale as its rest scale.
        _levelText->Rect().SetLocalScale(_levelTextScale);
    }
    StartRoutine(PlayLevelUpAnimation());
}

// With the default timings the icons appear at 0.5 + 0.8 + 0.5 = 1.8 s, the button at 3.3 s, and
// the intro is complete at 3.6 s, give or take a frame per step.
lumi::Routine LevelUpWindowController::PlayLevelUpAnimation() {
    co_await FadeIn();
    Celebrate();
    co_await AnimateLevelChange();
    co_await lumi::WaitForSeconds(_delayBeforeRewards);
    ShowRewards();
    co_await lumi::WaitForSeconds(_delayBeforeShowingButton);
    if (_continueButton) {
        _continueButton->GetObject().SetActive(true);
        co_await AnimateButtonAppearance();
    }
    _animationComplete = true;
}

lumi::Routine LevelUpWindowController::FadeIn() {
    for (float elapsed = 0; elapsed < _fadeInDuration; elapsed += lumi::Time::DeltaTime()) {
        if (_windowCanvasGroup)
            _windowCanvasGroup->SetAlpha(Fraction(elapsed, _fadeInDuration));
        co_await lumi::NextFrame();
    }
    // The loop can end short of full: with 0.2 s frames and a 0.5 s fade its last alpha is 0.8, so
    // the end value is set outright.
    if (_windowCanvasGroup)
        _windowCanvasGroup->SetAlpha(1);
}

lumi::Routine LevelUpWindowController::AnimateLevelChange() {
    if (!_levelText)
        co_return;
    // Up in one half and down in the other: with 0.8 s in all, the scale is 1.1 times rest at 0.2
    // s and peaks near 0.4 s, where the number changes.
    const float half = _scaleAnimationDuration * 0.5f;
    const Vec2 rest = _levelText->Rect().LocalScale();
    for (float elapsed = 0; elapsed < half; elapsed += lumi::Time::DeltaTime()) {
        _levelText->Rect().SetLocalScale(Vec2::Lerp(rest, rest * 1.2f, Fraction(elapsed, half)));
        co_await lumi::NextFrame();
    }
    _levelText->SetText(lumi::Format("{0}", _levelUpProperties->NewLevel()));
    for (float elapsed = 0; elapsed < half; elapsed += lumi::Time::DeltaTime()) {
        _levelText->Rect().SetLocalScale(Vec2::Lerp(rest * 1.2f, rest, Fraction(elapsed, half)));
        co_await lumi::NextFrame();
    }
    _levelText->Rect().SetLocalScale(rest);
}

lumi::Routine LevelUpWindowController::AnimateButtonAppearance() {
    lumi::RectTransform& rect = _continueButton->Rect();
    for (float elapsed = 0; elapsed < _buttonGrowDuration; elapsed += lumi::Time::DeltaTime()) {
        rect.SetLocalScale(_buttonScale * Fraction(elapsed, _buttonGrowDuration));
        co_await lumi::NextFrame();
    }
    rect.SetLocalScale(_buttonScale);
}

// Once an opening: the sound and the sparkles.
void LevelUpWindowController::Celebrate() {
    if (!_levelUpEffect || _celebrated)
        return;
    // Set so that skipping the intro after this point does not play the sound again.
    _celebrated = true;
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySFX(AudioID::Celebrate);
    _levelUpEffect->SetActive(true);
}

void LevelUpWindowController::ShowRewards() {
    if (_rewardsShown || !_levelUpProperties || _levelUpProperties->Rewards().empty())
        return;
    // Set before the manager is looked up, so without one the rewards still count as shown and
    // rewardBatch_ stays 0.
    _rewardsShown = true;
    RewardManager* rewards = RewardManager::Instance();
    if (!rewards)
        return;
    const auto& list = _levelUpProperties->Rewards();
    // The places must be spread before their positions are read below.
    ArrangeRewardPlaces(list.size());
    std::vector<Vec2> positions;
    for (size_t i = 0; i < list.size(); ++i)
        positions.push_back(GetRewardSpawnPosition(static_cast<int>(i)));
    lumi::Canvas* canvas = GetObject().GetComponentInParent<lumi::Canvas>();
    rewardBatch_ = rewards->ShowRewardsBeforeContinue(list, positions, canvas ? &canvas->GetObject() : &GetObject(),
                                                      [] { lumi::Log::Info("All rewards spawned and ready!"); });
}

// A row centred on the places' parent, the first place at the right.
void LevelUpWindowController::ArrangeRewardPlaces(size_t count) {
    if (_rewardSpacing <= 0)
        return;
    // Only the places in use are spread. Further rewards get no place of their own and share these
    // in turn.
    const size_t used = std::min(count, _rewardSpawnPositions.size());
    for (size_t i = 0; i < used; ++i) {
        // With three places and a spacing of 120 the offsets are 120, 0 and -120.
        if (lumi::Object* place = _rewardSpawnPositions[i].Get())
            place->Rect().SetAnchoredPosition(
                {((static_cast<float>(used) - 1) / 2 - static_cast<float>(i)) * _rewardSpacing, 0});
    }
}

Vec2 LevelUpWindowController::GetRewardSpawnPosition(int rewardIndex) const {
    if (_rewardSpawnPositions.empty())
        return Rect().Position();
    // Wraps around: with four places, reward 4 appears at place 0 again.
    const size_t index = static_cast<size_t>(rewardIndex) % _rewardSpawnPositions.size();
    const lumi::Object* spot = _rewardSpawnPositions[index].Get();
    // The canvas is an overlay: a world point is a screen point.
    return spot ? spot->Rect().Position() : Rect().Position();
}

// ---- Continue

void LevelUpWindowController::OnContinueClicked() {
    // The button can be clicked while it is still growing, before the intro counts as complete.
    // The routines are stopped first, or they would go on changing the scale set by the skip.
    if (!_animationComplete) {
        StopAllRoutines();
        CompleteAnimationInstantly();
    }
    // Keeps a second click from paying the rewards twice.
    if (!_rewardAnimationsStarted)
        StartRewardAnimations();
    CompleteLevelUp();
}

void LevelUpWindowController::CompleteAnimationInstantly() {
    if (_windowCanvasGroup)
        _windowCanvasGroup->SetAlpha(1);
    if (_levelText && _levelUpProperties) {
        _levelText->SetText(lumi::Format(kLevelCaption, _levelUpProperties->NewLevel()));
        _levelText->Rect().SetLocalScale(_levelTextScale);
    }
    if (_continueButton) {
        _continueButton->GetObject().SetActive(true);
        _continueButton->Rect().SetLocalScale(_buttonScale);
    }
    Celebrate();
    // Does nothing if the intro has already laid the icons out.
    ShowRewards();
    _animationComplete = true;
}

void LevelUpWindowController::StartRewardAnimations() {
    if (!_levelUpProperties)
        return;
    // The callback below may run after the window has closed, so it holds the record itself and
    // not this. Taking the batch out of rewardBatch_ leaves 0 behind, so the ResetStates of the
    // closing window does not cancel icons that are about to fly.
    _rewardAnimationsStarted = true;
    // The level and its rewards are one step, saved at once, and it waits for an order completion
    // that is under way (it draws the orders afresh); the icons laid out then fly to show it.
    OrderCompletionLock::WhenFree([properties = _levelUpProperties, batch = std::exchange(rewardBatch_, 0)] {
        RewardManager* rewards = RewardManager::Instance();
        Transaction::Run("level-up", [&] {
            if (rewards)
                rewards->Pay(properties->Rewards());
            // Calling an empty std::function would throw, so it is tested first.
            if (properties->OnLevelUpComplete())
                properties->OnLevelUpComplete()();
        });
        // The tutorial's later steps wait for the second and third levels.
        const int level = properties->NewLevel();
        // Told only after the transaction has run; the state names are ReachedLevel2 and
        // ReachedLevel3.
        if (TutorialManager* tutorial = TutorialManager::Instance(); tutorial && (level == 2 || level == 3))
            tutorial->SetGameState("ReachedLevel" + std::to_string(level), true);
        if (rewards && batch != 0) {
            rewards->StartRewardAnimations(batch, [] { lumi::Log::Info("All reward animations completed!"); });
            return;
        }
        // No icons were laid out: the counters show the rewards at once.
        for (const std::shared_ptr<RewardData>& reward : properties->Rewards())
            if (reward)
                RewardManager::Land(*reward);
    });
}

void LevelUpWindowController::CompleteLevelUp() {
    RequestClose();
}
