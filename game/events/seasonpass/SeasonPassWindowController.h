#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/window/WindowController.h"
#include "game/events/seasonpass/SeasonPassProgress.h"

namespace lumi {
class Button;
class Image;
class Object;
class RtlText;
class ScrollRect;
class Slider;
}  // namespace lumi

namespace Lumivale::Events {
class SeasonPassController;
}  // namespace Lumivale::Events

class SeasonPassRewardSlot;
struct RewardData;

// The season pass window ("SeasonPassWindow"): the season's levels as a list of rows, each with
// its free reward (right) and premium reward (left), the stars towards the next level, the
// season's countdown, the premium pass and a claim-all button. Opened after progress, it plays
// it: the star counter counts up, the bar fills, and the list scrolls to each newly reached row
// and fills its bar; how far that was shown is kept per calendar month in the settings
// ("SeasonPass_LastAnimatedLevel", "SeasonPass_CurrentSeasonId"). While it plays, the claims and
// the pass wait for it; the close button never does: a closing cuts the animation short, and the
// next opening plays it again. Claimed rewards pop at their slot (a slot scrolled out of the list
// at the claim-all button) and are credited as the pop ends; a claim-all cut short by closing the
// window credits what it had not shown yet.
class SeasonPassWindowController : public lumi::WindowController {
public:
    static constexpr const char* eventId = "season_pass";
    static constexpr const char* LAST_ANIMATED_LEVEL_KEY = "SeasonPass_LastAnimatedLevel";
    static constexpr const char* SEASON_PASS_ID_KEY = "SeasonPass_CurrentSeasonId";

    lumi::Ref<lumi::Button> closeButton;
    lumi::Ref<lumi::Button> activatePremiumButton;
    lumi::Ref<lumi::RtlText> activateButtonText;
    lumi::Ref<lumi::Button> claimAllButton;
    lumi::Ref<lumi::Object> darkOverlay;
    lumi::Ref<lumi::RtlText> timerText;
    lumi::Ref<lumi::RtlText> currentLevelText;
    lumi::Ref<lumi::RtlText> nextLevelText;
    lumi::Ref<lumi::Slider> progressFillBar;
    lumi::Ref<lumi::ScrollRect> rewardsScrollRect;
    lumi::Ref<lumi::Object> rewardLevelsContainer;
    // Builds one row under the container: two reward slots, the free one first, and a text
    // whose object's name holds "Level" or "Number".
    lumi::Object* (*rowTemplate)(lumi::Object& container) = nullptr;
    lumi::Ref<lumi::Object> premiumLockedOverlay;
    lumi::Ref<lumi::Object> premiumActivatedBadge;
    lumi::Ref<lumi::RtlText> premiumBenefitsText;
    lumi::Ref<lumi::Object> levelUpEffect;
    lumi::Ref<lumi::Object> premiumUnlockEffect;

    float scrollToCurrentSpeed = 0.5f;
    float progressBarAnimationDuration = 1.0f;
    float delayBetweenRowAnimations = 0.1f;
    float starCountAnimationDuration = 0.8f;
    float delayBetweenClaimRewards = 0.15f;

    void RefreshUI();
    void RefreshUIInstant();
    void OnRewardSlotClicked(int level, bool isPremium);
    void OnClaimAllClicked();
    void OnActivatePremiumClicked();
    void OnCloseClicked();
    int RowCount() const { return static_cast<int>(freeRewardSlots.size()); }
    bool IsAnimating() const { return animating; }

    // The countdown's text for the time left of a season that lasts `seasonDays` days.
    static std::string CountdownText(lumi::TimeSpan timeUntilEnd, int seasonDays);

protected:
    void AddListeners() override;
    void OnPropertiesSet() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void InitializeUI();
    void EnterWindow();
    void UpdateRewardSlots();
    void UpdateProgressDisplay();
    void UpdatePremiumDisplay();
    void UpdateButtons();
    void UpdateTimerDisplay();
    void SetClaimsInteractable(bool interactable);
    std::optional<Lumivale::Events::SeasonPassProgressInfo> FetchInfo();
    std::string SeasonIdNow() const;
    int ReadAnimatedLevel();
    void StoreAnimatedLevel(int level);

    lumi::Routine PlayProgressAnimations();
    lumi::Routine AnimateMainProgressBar();
    lumi::Routine AnimateRowProgressBars(int start);
    lumi::Routine SmoothScrollToLevel(int level);
    lumi::Routine ShowClaimAnimationsSequence(std::vector<std::shared_ptr<RewardData>> rewards,
                                              std::vector<lumi::Ref<SeasonPassRewardSlot>> slots);
    void ScrollToCurrentLevel();
    void ShowUnshownClaimsAtOnce();
    lumi::Object* ClaimParent();
    lumi::Object& PopPlace(SeasonPassRewardSlot& slot) const;

    std::shared_ptr<Lumivale::Events::SeasonPassController> seasonPassController;
    std::optional<Lumivale::Events::SeasonPassProgressInfo> currentProgressInfo;
    std::vector<lumi::Ref<SeasonPassRewardSlot>> freeRewardSlots;
    std::vector<lumi::Ref<SeasonPassRewardSlot>> premiumRewardSlots;
    std::vector<lumi::Ref<lumi::Object>> rows;
    int lastAnimatedLevel = -1;
    int lastAnimatedStars = 0;
    bool isFirstOpen = true;
    bool animating = false;
    // Claimed and paid by claim-all and not yet shown: their counters catch up at once if the
    // window closes first.
    std::vector<std::shared_ptr<RewardData>> unshownClaims;
};
