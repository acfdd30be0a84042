/*
 * Runs the season window: builds a row of two cells per level, paints them from the season
 * controller's progress, plays the progress made since the last showing, and carries out claims.
 * OnPropertiesSet finds the controller and makes the rows; OnEnable then either starts the
 * progress animation or refreshes at once. currentProgressInfo is the snapshot the displays read,
 * and RefreshUI replaces it. The animating flag holds claims back while progress plays. Claims are
 * made and paid inside SaveClaim first, and the pops that follow are tracked in unshownClaims, so
 * that closing the window can finish them.
 */
#include "game/events/seasonpass/SeasonPassWindowController.h"

#include <algorithm>
#include <cmath>

#include "engine/clock/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/data/Settings.h"
#include "engine/routine/DelayedCalls.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Waits.h"
#include "engine/signal/Signal.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RtlText.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "game/board/GameSignals.h"
#include "game/board/audio/AudioManager.h"
#include "game/board/time/TimeManager.h"
#include "game/events/core/EventWindowParts.h"
#include "game/events/managers/EventManager.h"
#include "game/events/seasonpass/SeasonPassController.h"
#include "game/events/seasonpass/SeasonPassDefinition.h"
#include "game/events/seasonpass/SeasonPassRewardSlot.h"
#include "game/orders/rewards/RewardManager.h"
#include "game/screens/windows/ScreenIds.h"

using lumi::Log;
using lumi::Object;
using Lumivale::Events::EventManager;
using Lumivale::Events::SeasonPassController;
using Lumivale::Events::SeasonPassProgressInfo;

namespace {

constexpr const char* kActivate = "فعال‌سازی";
constexpr const char* kBenefits = "{0} جایزهٔ ویژه را باز کن!";
constexpr const char* kDaysToStart = "{0} روز تا شروع";
constexpr const char* kDays = "{0} روز";
constexpr const char* kOver = "تمام شد!";

float Clamp01(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}

}  // namespace

// ---- Life

void SeasonPassWindowController::AddListeners() {
    if (closeButton)
        closeButton->OnClick().AddListener([this] { OnCloseClicked(); });
    if (activatePremiumButton)
        activatePremiumButton->OnClick().AddListener([this] { OnActivatePremiumClicked(); });
    if (claimAllButton)
        claimAllButton->OnClick().AddListener([this] { OnClaimAllClicked(); });
    if (darkOverlay)
        darkOverlay->SetActive(false);
    if (rewardsScrollRect) {
        rewardsScrollRect->SetHorizontal(false);
        rewardsScrollRect->SetVertical(true);
    }
    if (progressFillBar) {
        // The bar works in fractions, so starsProgressPercentage is written to it unscaled and
        // must lie between 0 and 1.
        progressFillBar->SetRange(0, 1);
        progressFillBar->SetValueWithoutNotify(0);
    }
}

void SeasonPassWindowController::OnPropertiesSet() {
    // The other methods test this pointer before they use it; with no controller found, the window
    // shows no rows and makes no claims.
    seasonPassController = EventManager::Instance()->GetEventController<SeasonPassController>(eventId);
    if (!seasonPassController) {
        Log::Error("[SeasonPassWindow] Season pass controller not found!");
        return;
    }
    // A stored value of 1 means the pass is owned. It is handed to the controller before the rows
    // are built, and OnActivatePremiumClicked checks the same setting.
    if (lumi::Settings::GetInt("SeasonPass") == 1)
        seasonPassController->PurchasePremiumPass();
    if (freeRewardSlots.empty())
        InitializeUI();
}

// Each opening, once the window shows.
void SeasonPassWindowController::OnEnable() {
    // A progress animation cut short by a closing left the claims off.
    if (animating) {
        animating = false;
        SetClaimsInteractable(true);
    }
    // Comes after the flag is cleared, because UpdateRewardSlots offers no claim while animating
    // is set.
    EnterWindow();
}

void SeasonPassWindowController::OnDisable() {
    if (darkOverlay)
        darkOverlay->SetActive(false);
    EventWindowParts::StopEffect(levelUpEffect.Get());
    EventWindowParts::StopEffect(premiumUnlockEffect.Get());
    // Claim-all rewards still waiting for their pop are landed now, so closing in the middle of
    // the sequence leaves none of them behind.
    ShowUnshownClaimsAtOnce();
}

void SeasonPassWindowController::Update() {
    if (timerText && currentProgressInfo)
        UpdateTimerDisplay();
}

// Builds a new snapshot on each call. Without a controller the result is empty, which callers take
// as nothing to draw.
std::optional<SeasonPassProgressInfo> SeasonPassWindowController::FetchInfo() {
    if (!seasonPassController)
        return std::nullopt;
    return seasonPassController->BuildProgressInfo();
}

// ---- Rows

void SeasonPassWindowController::InitializeUI() {
    // A rebuild has to empty freeRewardSlots first, as UpdateRewardSlots does; otherwise this
    // check ends the call and no rows are made.
    if (!freeRewardSlots.empty()) {
        Log::Info("[SeasonPassWindow] Slots already initialized, skipping creation");
        return;
    }
    const std::optional<SeasonPassProgressInfo> info = FetchInfo();
    if (!info || !info->rewards) {
        Log::Error("[SeasonPassWindow] Failed to get progress info or rewards");
        return;
    }
    if (!rowTemplate || !rewardLevelsContainer) {
        Log::Error("[SeasonPassWindow] Row template or container missing: no rows made");
        return;
    }
    // The cells keep this callback, so it holds a Ref and tests it on each click instead of
    // relying on a bare this pointer.
    lumi::Ref<SeasonPassWindowController> self(this);
    auto onClick = [self](int level, bool premium) {
        if (self)
            self->OnRewardSlotClicked(level, premium);
    };
    for (int level = 0; level < info->totalLevels; ++level) {
        Object* row = rowTemplate(*rewardLevelsContainer);
        row->SetName(lumi::Format("Level_{0}_Row", level + 1));
        // Recorded before the slot check, so a later rebuild also destroys a row that turned out
        // to have too few slots.
        rows.emplace_back(row);
        const std::vector<SeasonPassRewardSlot*> slots =
            row->GetComponentsInChildren<SeasonPassRewardSlot>(true);
        if (slots.size() < 2) {
            Log::Error(lumi::Format("[SeasonPassWindow] Row {0} has {1} reward slots, needs 2", level + 1,
                                    slots.size()));
            continue;
        }
        // The order of the slots inside the row decides their kind: the first is free, the second
        // premium. Swapping them in the template swaps the rewards they show and claim.
        slots[0]->Initialize(level, false, onClick);
        slots[1]->Initialize(level, true, onClick);
        freeRewardSlots.emplace_back(slots[0]);
        premiumRewardSlots.emplace_back(slots[1]);
        // The row's number goes on the first text whose object name contains "Level" or "Number",
        // and the search stops there. Levels are 0-based inside and 1-based on screen, so level 0
        // reads 1.
        for (lumi::RtlText* text : row->GetComponentsInChildren<lumi::RtlText>(true)) {
            const std::string& name = text->GetObject().Name();
            if (name.find("Level") != std::string::npos || name.find("Number") != std::string::npos) {
                text->SetText(lumi::Format("{0}", level + 1));
                break;
            }
        }
    }
    Log::Info(lumi::Format("[SeasonPassWindow] Initialized {0} reward level rows", freeRewardSlots.size()));
}

// Decides between animating and a plain refresh. The cells are painted first in both cases, so the
// animation starts over rows that already show their locks and claims.
void SeasonPassWindowController::EnterWindow() {
    currentProgressInfo = FetchInfo();
    if (!currentProgressInfo)
        return;
    UpdateRewardSlots();
    // The premium strip and the countdown are right from the start; the animation fills the rest.
    UpdatePremiumDisplay();
    UpdateTimerDisplay();
    const SeasonPassProgressInfo& info = *currentProgressInfo;
    // Progress is a higher level, or more stars on the same level: from level 3 with 5 stars, both
    // level 3 with 8 stars and level 4 with none count. A fall to level 2 does not.
    const bool progressed = lastAnimatedLevel < info.currentLevel ||
                            (lastAnimatedLevel == info.currentLevel && lastAnimatedStars < info.currentStars);
    if (progressed || isFirstOpen) {
        isFirstOpen = false;
        StartRoutine(PlayProgressAnimations());
        // No refresh is needed here, as PlayProgressAnimations ends with RefreshUI and a scroll of
        // its own.
        return;
    }
    RefreshUI();
    ScrollToCurrentLevel();
}

void SeasonPassWindowController::RefreshUI() {
    // Fetched anew because claims, a purchase or new stars may have changed the season since the
    // last snapshot. The displays below read this copy, while UpdateRewardSlots fetches its own.
    currentProgressInfo = FetchInfo();
    if (!currentProgressInfo) {
        Log::Error("[SeasonPassWindow] Failed to get progress info");
        return;
    }
    UpdateRewardSlots();
    UpdateProgressDisplay();
    UpdatePremiumDisplay();
    UpdateButtons();
    UpdateTimerDisplay();
}

void SeasonPassWindowController::RefreshUIInstant() {
    RefreshUI();
    ScrollToCurrentLevel();
}

void SeasonPassWindowController::UpdateRewardSlots() {
    // Only the first free slot is tested; when its Ref has gone empty, the whole set of rows is
    // taken as lost and built again.
    if (freeRewardSlots.empty() || !freeRewardSlots.front()) {
        Log::Warning("[SeasonPassWindow] Slots missing, reinitializing...");
        // Rows that still exist are destroyed before the lists forget them, or they would stay in
        // the container beside the new ones.
        for (const lumi::Ref<Object>& row : rows)
            if (row)
                Object::Destroy(row.Get());
        rows.clear();
        freeRewardSlots.clear();
        premiumRewardSlots.clear();
        InitializeUI();
        return;
    }
    const std::optional<SeasonPassProgressInfo> info = FetchInfo();
    if (!info || !info->rewards)
        return;
    // The smaller of the two counts, so i is a valid index into both the slots and the season's
    // rewards.
    const size_t levels = std::min(freeRewardSlots.size(), info->rewards->size());
    // Outside a season nothing is reached: every row keeps its lock. While the progress plays,
    // nothing can be claimed, whatever refresh comes in between.
    const bool running = seasonPassController->State() == Lumivale::Events::EventState::Active;
    for (size_t i = 0; i < levels; ++i) {
        const int level = static_cast<int>(i);
        const auto* row = &(*info->rewards)[i];
        // The current level itself is open: currentLevel 3 unlocks levels 0 to 3, shown as 1 to 4.
        const bool unlocked = running && info->currentLevel >= level;
        // A claimed list shorter than the rows is allowed for: a level without an entry counts as
        // not claimed. Whether it can be claimed is asked of the controller, not worked out from
        // these flags.
        if (SeasonPassRewardSlot* slot = freeRewardSlots[i].Get())
            slot->UpdateState(row, unlocked,
                              i < info->claimedFreeRewards->size() && (*info->claimedFreeRewards)[i],
                              !animating && seasonPassController->CanClaimFreeReward(level));
        if (i >= premiumRewardSlots.size())
            continue;
        if (SeasonPassRewardSlot* slot = premiumRewardSlots[i].Get())
            slot->UpdateState(row, unlocked,
                              i < info->claimedPremiumRewards->size() && (*info->claimedPremiumRewards)[i],
                              !animating && seasonPassController->CanClaimPremiumReward(level));
    }
}

// ---- Displays

void SeasonPassWindowController::UpdateProgressDisplay() {
    if (!currentProgressInfo)
        return;
    const SeasonPassProgressInfo& info = *currentProgressInfo;
    if (currentLevelText)
        currentLevelText->SetText(lumi::Format("{0}/{1}", info.currentStars, info.starsPerLevel));
    // currentLevel is 0-based, so the level after it is shown as currentLevel + 2: at currentLevel
    // 3 the player is on shown level 4 and this reads 5.
    if (nextLevelText)
        nextLevelText->SetText(lumi::Format("{0}", info.currentLevel + 2));
    if (progressFillBar)
        progressFillBar->SetValueWithoutNotify(info.starsProgressPercentage);
}

void SeasonPassWindowController::UpdatePremiumDisplay() {
    if (!currentProgressInfo)
        return;
    const bool held = currentProgressInfo->hasPremiumPass;
    if (premiumLockedOverlay)
        premiumLockedOverlay->SetActive(!held);
    if (premiumActivatedBadge)
        premiumActivatedBadge->SetActive(held);
    // The whole button object is hidden once the pass is held, while SetClaimsInteractable only
    // switches its response to clicks. The two states are independent.
    if (activatePremiumButton)
        activatePremiumButton->GetObject().SetActive(!held);
    if (activateButtonText)
        activateButtonText->SetText(kActivate);
    if (premiumBenefitsText) {
        premiumBenefitsText->GetObject().SetActive(!held);
        if (!held)
            premiumBenefitsText->SetText(lumi::Format(kBenefits, currentProgressInfo->totalLevels));
    }
}

void SeasonPassWindowController::UpdateButtons() {
    if (!claimAllButton || !seasonPassController)
        return;
    // A delayed refresh after a claim can arrive while the progress plays, so the flag is tested
    // here as well as in UpdateRewardSlots.
    claimAllButton->SetInteractable(!animating && seasonPassController->CanClaim());
}

// Picks the text by the time left until the season's end. More time than the season lasts means it
// has not begun: with 30 season days and 33.5 days left, it reads 3 days to the start. The order
// of the checks matters, as each later one relies on the earlier ones having failed.
std::string SeasonPassWindowController::CountdownText(lumi::TimeSpan left, int seasonDays) {
    if (left.TotalDays() > seasonDays)
        return lumi::Format(kDaysToStart, static_cast<int>(left.TotalDays() - seasonDays));
    // Zero and negative spans both read as over, so the branches below only see a positive time.
    if (left <= lumi::TimeSpan())
        return kOver;
    // Whole days drop the rest: 2 days and 23 hours read as 2 days.
    if (left.TotalDays() >= 1)
        return lumi::Format(kDays, left.Days());
    // Two units share one layout: 5 hours 7 minutes gives 5:07, and below an hour 7 minutes 5
    // seconds gives 7:05.
    if (left.TotalHours() >= 1)
        return lumi::Format("{0}:{1:D2}", left.Hours(), left.Minutes());
    return lumi::Format("{0}:{1:D2}", left.Minutes(), left.Seconds());
}

void SeasonPassWindowController::UpdateTimerDisplay() {
    // The definition is needed for durationDays, by which CountdownText tells a coming season from
    // a running one.
    if (!timerText || !currentProgressInfo || !seasonPassController ||
        !seasonPassController->SeasonDefinition())
        return;
    timerText->SetText(CountdownText(currentProgressInfo->timeUntilEnd,
                                     seasonPassController->SeasonDefinition()->durationDays));
}

// The buttons that change the season record; the close button is always live.
void SeasonPassWindowController::SetClaimsInteractable(bool interactable) {
    for (const lumi::Ref<lumi::Button>& button : {activatePremiumButton, claimAllButton})
        if (button)
            button->SetInteractable(interactable);
    // Passing true also reaches locked and claimed cells. Both callers that do so go on to
    // UpdateRewardSlots, which sets each button again from its own claim state; a new caller has
    // to do the same.
    for (const auto* slots : {&freeRewardSlots, &premiumRewardSlots})
        for (const lumi::Ref<SeasonPassRewardSlot>& slot : *slots)
            if (slot)
                slot->SetInteractable(interactable);
}

// ---- Animation progress kept across runs

std::string SeasonPassWindowController::SeasonIdNow() const {
    if (!seasonPassController)
        return "DefaultSeason";
    // Game time comes from the TimeManager when there is one, with the local clock as the
    // fallback. The id is made of year and month, so stored animation progress belongs to one
    // calendar month.
    const lumi::LocalDateTime now =
        TimeManager::Instance() ? TimeManager::Instance()->GetCurrentTime() : lumi::Clock::LocalNow();
    return "Season_" + now.ToString("yyyyMM");
}

// Returns the level up to which rows were already animated. It is more than a read: when the
// stored season differs from the present one, it resets the stored level, saves, and returns 0.
int SeasonPassWindowController::ReadAnimatedLevel() {
    const std::string season = SeasonIdNow();
    const std::string stored = lumi::Settings::GetString(SEASON_PASS_ID_KEY, "");
    // A level the season has: the rows are animated from it.
    if (stored == season)
        return lumi::Settings::GetInt(LAST_ANIMATED_LEVEL_KEY, 0, 0,
                                      seasonPassController ? seasonPassController->BuildProgressInfo().totalLevels : 0);
    Log::Info("[SeasonPassWindow] Season changed from '" + stored + "' to '" + season +
              "', resetting animation progress");
    lumi::Settings::SetInt(LAST_ANIMATED_LEVEL_KEY, 0);
    if (!season.empty())
        lumi::Settings::SetString(SEASON_PASS_ID_KEY, season);
    lumi::Settings::Save();
    // Below the lowest level, so the next comparison in EnterWindow counts even level 0 as
    // progress.
    lastAnimatedLevel = -1;
    lastAnimatedStars = 0;
    return 0;
}

void SeasonPassWindowController::StoreAnimatedLevel(int level) {
    // The stored level only rises within a season: with 5 stored, a call with 3 changes nothing.
    // Reading it first also applies the season reset, so after a change of season a call with 2 is
    // compared with 0 and stored.
    if (level <= ReadAnimatedLevel())
        return;
    const std::string season = SeasonIdNow();
    lumi::Settings::SetInt(LAST_ANIMATED_LEVEL_KEY, level);
    lumi::Settings::SetString(SEASON_PASS_ID_KEY, season);
    lumi::Settings::Save();
    Log::Info(
        lumi::Format("[SeasonPassWindow] Saved animation progress: level {0}, season '{1}'", level, season));
}

// ---- Progress animation

lumi::Routine SeasonPassWindowController::PlayProgressAnimations() {
    if (!currentProgressInfo)
        co_return;
    // Set before the first wait, so a refresh that comes during the animation already finds claims
    // held back.
    animating = true;
    SetClaimsInteractable(false);
    const int last = ReadAnimatedLevel();
    const int current = currentProgressInfo->currentLevel;
    // A current level below the stored one means the season started over, so the rows play from
    // the first. Stored 6 and current 2 give start 0 and rows 0 to 2; stored 2 and current 5 give
    // start 2 and rows 2 to 5.
    const bool reset = current < last;
    const int start = reset ? 0 : last;
    Log::Info(
        lumi::Format("[SeasonPassWindow] Animation: LastSaved={0}, Current={1}, StartFrom={2}, Reset={3}",
                     last, current, start, reset ? "True" : "False"));
    co_await AnimateMainProgressBar();
    co_await AnimateRowProgressBars(start);
    ScrollToCurrentLevel();
    // Recorded only after the animations have run. If the window closes earlier, these values stay
    // behind the real progress, and the next opening can play it again.
    lastAnimatedLevel = currentProgressInfo->currentLevel;
    lastAnimatedStars = currentProgressInfo->currentStars;
    StoreAnimatedLevel(lastAnimatedLevel);
    // Cleared before RefreshUI, which would otherwise keep the claim-all button and the cells
    // switched off.
    animating = false;
    SetClaimsInteractable(true);
    RefreshUI();
    ScrollToCurrentLevel();
}

lumi::Routine SeasonPassWindowController::AnimateMainProgressBar() {
    // A copy, because a refresh between two frames can replace currentProgressInfo while the
    // routine waits.
    const SeasonPassProgressInfo info = *currentProgressInfo;
    if (currentLevelText) {
        for (float elapsed = 0; elapsed < starCountAnimationDuration; elapsed += lumi::Time::DeltaTime()) {
            const float t = Clamp01(elapsed / starCountAnimationDuration);
            // A cubic ease-out: halfway through the time, eased is 1 - 0.125 = 0.875, so a count
            // going to 40 stars already shows 35.
            const float eased = 1 - (1 - t) * (1 - t) * (1 - t);
            const int shown = static_cast<int>(std::nearbyint(static_cast<float>(info.currentStars) * eased));
            currentLevelText->SetText(lumi::Format("{0}/{1}", shown, info.starsPerLevel));
            co_await lumi::NextFrame();
        }
        // The loop ends before t reaches 1, so the exact count is written here. It is also the
        // only write when the duration is 0.
        currentLevelText->SetText(lumi::Format("{0}/{1}", info.currentStars, info.starsPerLevel));
    }
    if (progressFillBar) {
        for (float elapsed = 0; elapsed < progressBarAnimationDuration; elapsed += lumi::Time::DeltaTime()) {
            const float t = Clamp01(elapsed / progressBarAnimationDuration);
            // Starts after the star count has finished and eases by a square: at half time, a
            // target of 0.6 stands at 0.6 * 0.75 = 0.45.
            progressFillBar->SetValueWithoutNotify(info.starsProgressPercentage * (1 - (1 - t) * (1 - t)));
            co_await lumi::NextFrame();
        }
        progressFillBar->SetValueWithoutNotify(info.starsProgressPercentage);
    }
    if (nextLevelText)
        nextLevelText->SetText(lumi::Format("{0}", info.currentLevel + 2));
}

lumi::Routine SeasonPassWindowController::AnimateRowProgressBars(int start) {
    const int current = currentProgressInfo->currentLevel;
    Log::Info(lumi::Format("[SeasonPassWindow] Starting row animations from level {0} to {1}", start + 1,
                           current + 1));
    // Sets the starting picture without animation. With start 3 and current 5, rows 0 to 2 are
    // full, rows 3 to 5 are emptied to be filled below, and the rows from 6 on are left alone.
    for (size_t i = 0; i < freeRewardSlots.size(); ++i) {
        const float value = static_cast<int>(i) < start ? 1.0f : 0.0f;
        if (static_cast<int>(i) > current && value == 0)
            continue;
        for (const auto* slots : {&freeRewardSlots, &premiumRewardSlots})
            if (i < slots->size() && (*slots)[i])
                (*slots)[i]->SetProgressBarImmediate(value);
    }
    // Rows fill one after another, each scrolled to before its bar starts. Only the free cell's
    // bar is animated; the premium cell gets its value from the RefreshUI at the end.
    for (int i = start; i <= current && i < static_cast<int>(freeRewardSlots.size()); ++i) {
        co_await SmoothScrollToLevel(i);
        Log::Info(lumi::Format("[SeasonPassWindow] Animating row {0}", i + 1));
        lumi::Ref<SeasonPassRewardSlot> slot = freeRewardSlots[static_cast<size_t>(i)];
        if (slot) {
            slot->AnimateProgressBar(nullptr);
            // The fill runs as the slot's own routine, so this one polls it frame by frame. The
            // Ref is tested each time, since the row may be destroyed during the wait.
            while (slot && slot->IsBarAnimating())
                co_await lumi::NextFrame();
        }
        // The pause separates two rows, so none follows the last one.
        if (i < current)
            co_await lumi::WaitForSeconds(delayBetweenRowAnimations);
        Log::Info(lumi::Format("[SeasonPassWindow] Row {0} animation complete", i + 1));
    }
    Log::Info("[SeasonPassWindow] All row animations complete");
}

lumi::Routine SeasonPassWindowController::SmoothScrollToLevel(int level) {
    co_await lumi::NextFrame();
    if (freeRewardSlots.empty() || !rewardsScrollRect || !currentProgressInfo)
        co_return;
    // Position 1 is the first level and 0 the last: with 31 levels, level 6 gives 1 - 6 / 30 =
    // 0.8. A single level gets 1 directly, which avoids dividing by zero.
    const int levels = currentProgressInfo->totalLevels;
    const float target =
        levels > 1 ? Clamp01(1 - static_cast<float>(level) / static_cast<float>(levels - 1)) : 1.0f;
    const float from = rewardsScrollRect->VerticalNormalizedPosition();
    // scrollToCurrentSpeed is used as a duration, so a larger value makes the scroll slower. The
    // speed is even, unlike that of the bars.
    for (float elapsed = 0; elapsed < scrollToCurrentSpeed; elapsed += lumi::Time::DeltaTime()) {
        if (!rewardsScrollRect)
            co_return;
        const float t = Clamp01(elapsed / scrollToCurrentSpeed);
        rewardsScrollRect->SetVerticalNormalizedPosition(from + (target - from) * t);
        co_await lumi::NextFrame();
    }
    if (rewardsScrollRect)
        rewardsScrollRect->SetVerticalNormalizedPosition(target);
}

// Starts the scroll and returns at once. AnimateRowProgressBars awaits SmoothScrollToLevel itself,
// because there the scroll has to finish first.
void SeasonPassWindowController::ScrollToCurrentLevel() {
    if (currentProgressInfo)
        StartRoutine(SmoothScrollToLevel(currentProgressInfo->currentLevel));
}

// ---- Claims

// A row scrolled out of the list pops its reward at the claim-all button, not over the header.
lumi::Object& SeasonPassWindowController::PopPlace(SeasonPassRewardSlot& slot) const {
    lumi::Object& cell = slot.GetObject();
    // With no list there is nothing to test the cell against, and with no claim-all button there
    // is no other place to pop from.
    if (!rewardsScrollRect || !claimAllButton)
        return cell;
    const lumi::Rect list = rewardsScrollRect->Rect().WorldRect();
    // The cell's center decides: a cell partly cut off by the list's edge still pops from its own
    // place while its center is inside.
    return list.Contains(cell.Rect().WorldRect().Center()) ? cell : claimAllButton->GetObject();
}

lumi::Object* SeasonPassWindowController::ClaimParent() {
    lumi::Canvas* canvas = GetObject().GetComponentInParent<lumi::Canvas>();
    return canvas ? &canvas->GetObject() : &GetObject();
}

void SeasonPassWindowController::OnRewardSlotClicked(int level, bool isPremium) {
    EventWindowParts::PlayClick();
    if (!seasonPassController)
        return;
    const auto& slots = isPremium ? premiumRewardSlots : freeRewardSlots;
    // Settled before the claim, because it chooses how the reward is handed over: with a pop from
    // the cell, or through ApplyReward when there is no cell to pop from.
    const bool shown = level < static_cast<int>(slots.size()) && slots[static_cast<size_t>(level)];
    // Declared outside the callback, which fills it during SaveClaim; the code below tells by it
    // whether the claim went through.
    std::shared_ptr<RewardData> reward;
    // The claim and its payment are saved together; the pop only shows it.
    EventManager::Instance()->SaveClaim("season reward claim", [&] {
        reward = isPremium ? seasonPassController->ClaimPremiumReward(level)
                           : seasonPassController->ClaimFreeReward(level);
        RewardManager* rewards = RewardManager::Instance();
        if (!reward || !rewards)
            return;
        if (shown)
            rewards->ShowSingleClaimReward(reward, PopPlace(*slots[static_cast<size_t>(level)]),
                                           ClaimParent(), [] {});
        else
            rewards->ApplyReward(reward);
    });
    // A refused claim changed nothing, and without a cell there is nothing to repaint, so both end
    // here.
    if (!reward || !shown)
        return;
    Log::Info(lumi::Format("[SeasonPassWindow] Claimed {0} reward at level {1}",
                           isPremium ? "premium" : "free", level + 1));
    EventManager::Instance()->UpdateEventState(eventId);
    lumi::Ref<SeasonPassWindowController> self(this);
    // The cell gets its claimed look from this refresh, shortly after the pop begins. The Ref
    // covers a window destroyed in between.
    lumi::DelayedCalls::After(
        0.3f,
        [self] {
            if (self)
                self->RefreshUI();
        },
        &GetObject());
}

void SeasonPassWindowController::OnClaimAllClicked() {
    EventWindowParts::PlayClick();
    if (!seasonPassController || !currentProgressInfo)
        return;
    // Switched off until the claims are shown, so a second click cannot start another run. The
    // refresh at the end, or the empty case below, sets it again.
    if (claimAllButton)
        claimAllButton->SetInteractable(false);
    std::vector<std::shared_ptr<RewardData>> claimed;
    std::vector<lumi::Ref<SeasonPassRewardSlot>> slots;
    // Keeps claimed and slots in step, since the pop sequence pairs them by index. A null reward
    // is added to neither, and a reward without a cell gets an empty Ref as its partner.
    const auto keep = [&](std::shared_ptr<RewardData> reward,
                          const std::vector<lumi::Ref<SeasonPassRewardSlot>>& list, int level) {
        if (!reward)
            return;
        claimed.push_back(std::move(reward));
        slots.push_back(level < static_cast<int>(list.size()) ? list[static_cast<size_t>(level)]
                                                              : lumi::Ref<SeasonPassRewardSlot>());
    };
    // Every claim and its payment are one step, saved at once; the pops then show them one by one.
    EventManager::Instance()->SaveClaim("season claim-all", [&] {
        // Runs through the current level inclusive, free before premium. With the pass held and
        // two levels open, the order is free 0, premium 0, free 1, premium 1, and the pops follow
        // it.
        for (int level = 0; level <= currentProgressInfo->currentLevel; ++level) {
            if (seasonPassController->CanClaimFreeReward(level))
                keep(seasonPassController->ClaimFreeReward(level), freeRewardSlots, level);
            if (currentProgressInfo->hasPremiumPass && seasonPassController->CanClaimPremiumReward(level))
                keep(seasonPassController->ClaimPremiumReward(level), premiumRewardSlots, level);
        }
        if (RewardManager* rewards = RewardManager::Instance())
            rewards->Pay(claimed);
    });
    // No refresh follows when nothing was claimed, so the button has to be switched back on here.
    if (claimed.empty()) {
        if (claimAllButton)
            claimAllButton->SetInteractable(true);
        return;
    }
    if (claimed.size() > 1 && levelUpEffect)
        EventWindowParts::PlayEffect(*levelUpEffect);
    // Filled before the routine starts, because the routine removes each reward from this list as
    // it shows it.
    unshownClaims = claimed;
    StartRoutine(ShowClaimAnimationsSequence(claimed, slots));
    EventManager::Instance()->UpdateEventState(eventId);
    lumi::Ref<SeasonPassWindowController> self(this);
    // Timed to come after the last pop has started: 4 rewards with a gap of 0.2 s refresh after 4
    // * 0.2 + 0.5 = 1.3 s, while the last pop starts at 0.6 s.
    lumi::DelayedCalls::After(
        delayBetweenClaimRewards * static_cast<float>(claimed.size()) + 0.5f,
        [self] {
            if (self)
                self->RefreshUI();
        },
        &GetObject());
}

// Starts one pop after another without waiting for any to finish. Both lists are taken by value,
// because the routine goes on after OnClaimAllClicked has returned and its locals are gone.
lumi::Routine SeasonPassWindowController::ShowClaimAnimationsSequence(
    std::vector<std::shared_ptr<RewardData>> rewards, std::vector<lumi::Ref<SeasonPassRewardSlot>> slots) {
    // Shared with the pop callbacks, which may still run after this routine has ended.
    auto completed = std::make_shared<int>(0);
    const size_t total = rewards.size();
    for (size_t i = 0; i < total; ++i) {
        // Removed before it is shown, so a closing during the pause that follows does not land the
        // same reward again.
        std::erase(unshownClaims, rewards[i]);
        RewardManager* manager = RewardManager::Instance();
        if (manager && i < slots.size() && slots[i]) {
            manager->ShowSingleClaimReward(
                rewards[i], PopPlace(*slots[i]), ClaimParent(), [completed, total] {
                    ++*completed;
                    Log::Info(lumi::Format("[SeasonPassWindow] Claim {0}/{1} completed", *completed, total));
                });
        } else if (rewards[i]) {
            // Without a manager or a cell there is no pop, and the reward is landed directly.
            RewardManager::Land(*rewards[i]);
        }
        if (i + 1 < total)
            co_await lumi::WaitForSeconds(delayBetweenClaimRewards);
    }
    Log::Info(lumi::Format("[SeasonPassWindow] All {0} claim animations started", total));
}

void SeasonPassWindowController::ShowUnshownClaimsAtOnce() {
    for (const std::shared_ptr<RewardData>& reward : unshownClaims)
        if (reward)
            RewardManager::Land(*reward);
    // Emptied so that the next closing does not land the same rewards again.
    unshownClaims.clear();
}

void SeasonPassWindowController::OnActivatePremiumClicked() {
    EventWindowParts::PlayClick();
    if (currentProgressInfo && currentProgressInfo->hasPremiumPass) {
        Log::Warning("[SeasonPassWindow] Player already has premium pass");
        return;
    }
    // Without the stored purchase the click only opens the shop; the pass is not granted here.
    if (lumi::Settings::GetInt("SeasonPass") != 1) {
        lumi::Signals::Get<GameSignals::ShowWindowSignal>().Dispatch(ScreenIds::ShopWindow);
        return;
    }
    if (!seasonPassController)
        return;
    // Reached when the setting is already 1 but the snapshot has no pass yet, for example after a
    // purchase made since this window was opened.
    seasonPassController->PurchasePremiumPass();
    if (premiumUnlockEffect) {
        if (AudioManager* audio = AudioManager::Instance())
            audio->PlaySFX(AudioID::Celebrate);
        EventWindowParts::PlayEffect(*premiumUnlockEffect);
    }
    // Brings in the new pass at once: the strip switches to activated, and premium rewards of
    // levels already reached become claimable.
    RefreshUI();
}

void SeasonPassWindowController::OnCloseClicked() {
    EventWindowParts::PlayClick();
    // Only asks for the closing. Stopping the effects and landing waiting claims is left to
    // OnDisable, so it does not depend on this button.
    RequestClose();
}
