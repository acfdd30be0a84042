/*
 * Shows the home on the board and turns drops into dedications, punishments or refusals.
 * Initialize makes or finds the HomeEffect, hooks its callbacks to this view and arms its clock.
 * OnItemDropped lets the effect judge the item, then takes it in and plays the result; the reward
 * itself is spawned here, not by the effect. Update redraws the countdown from the effect's time,
 * so the view keeps no clock of its own.
 */
#include "game/effects/special/home/HomeItemController.h"

#include <cmath>
#include <memory>
#include <optional>
#include <utility>

#include "engine/clock/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/signal/Signal.h"
#include "engine/text/Format.h"
#include "engine/tween/RectTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/board/grid/BoardManagerSignals.h"
#include "game/board/items/ItemData.h"
#include "game/effects/particles/EffectManager.h"
#include "game/effects/special/home/HomeEffect.h"
#include "game/effects/special/home/HomeEffectConfig.h"
#include "game/effects/special/home/HomeItemData.h"
#include "game/screens/tooltips/TooltipManagerSignals.h"

using lumi::Color;
using lumi::Log;

namespace {

constexpr const char* kRewardBurst = "HomeReward";
// Used both for the switch of countdown format and for the point where the home starts to look
// neglected.
constexpr float kHour = 3600;

// "h:mm" from an hour up, else "m:ss".
std::string Countdown(float seconds) {
    // Rounded up, so a part of a second still counts as one: 89.2 s give 90 and "1:30". From an
    // hour up the same shape means hours and minutes, so 5400 s also read "1:30".
    const int total = static_cast<int>(std::ceil(seconds));
    if (total >= kHour)
        return lumi::Format("{0}:{1:D2}", total / 3600, total % 3600 / 60);
    return lumi::Format("{0}:{1:D2}", total / 60, total % 60);
}

}  // namespace

void HomeItemController::Initialize(BoardManager* boardManager, BoardView* boardView, ItemData* itemData,
                                    GridPos position) {
    // The base comes first: the item data and the board position read below are expected to be in
    // place after it.
    SpecialItemView::Initialize(boardManager, boardView, itemData, position);
    if (!HomeData())
        return;
    InitializeHomeEffect();
    UpdateVisuals();
}

// The listener removes itself on its first run, so a later placement does not charge the same
// absence again. The effect is looked up when the signal comes, not when the listener is added.
void HomeItemController::HandleOfflineTimeOnceBoardPlaced(int64_t secondsOffline) {
    auto& placed = lumi::Signals::Get<SavedBoardPlacedSignal>();
    placed.AddListener(this, [this, &placed, secondsOffline] {
        placed.RemoveListener(this);
        if (HomeEffect* effect = Effect())
            effect->HandleOfflineTime(secondsOffline);
        // Offline freezes do not go through OnNeglected, so the countdown is redrawn here.
        RefreshVisualsAfterLoad();
    });
}

// Null when the item data is missing or of another kind.
HomeItemData* HomeItemController::HomeData() const {
    return dynamic_cast<HomeItemData*>(GetItemData());
}

HomeEffect* HomeItemController::Effect() const {
    return GetEffect<HomeEffect>();
}

void HomeItemController::InitializeHomeEffect() {
    const std::string cell = GetBoardPosition().ToString();
    HomeEffect* effect = Effect();
    if (effect) {
        Log::Info("Found existing home effect at " + cell);
    } else {
        // Without a config no effect is made, and the home then ignores drops and shows no
        // countdown.
        if (!HomeData()->homeConfig)
            return;
        Log::Info("Creating new home effect at " + cell);
        auto created = std::make_unique<HomeEffect>(HomeData()->homeConfig);
        // A new home starts its first interval now; an existing effect keeps the start it already
        // has.
        created->lastInteractionTimestamp = lumi::Clock::UtcUnixSeconds();
        // The plain pointer is taken before the move, which leaves `created` empty.
        effect = created.get();
        AddEffect(std::move(created));
    }
    // The callbacks hold a Ref and test it before use, so that news from the effect does not reach
    // a view that is gone.
    lumi::Ref<HomeItemController> self(this);
    effect->OnRewardGiven = [self](ItemData* reward) {
        if (self)
            self->OnRewardGiven(reward);
    };
    effect->OnPunishmentApplied = [self] {
        if (self)
            self->OnPunishmentApplied();
    };
    effect->OnNeglected = [self] {
        if (self)
            self->OnNeglected();
    };
    // Comes last, so the callbacks are in place before the clock is armed.
    effect->ApplyEffect(*this);
}

void HomeItemController::Update() {
    SpecialItemView::Update();
    UpdateVisuals();
}

// ---- Drops ----

void HomeItemController::OnItemDropped(ItemControllerBase& item) {
    HomeEffect* effect = Effect();
    const ItemData* data = item.GetItemData();
    if (!effect || !data || !effect->Config())
        return;
    // A dedication is taken only when its reward has a cell to land on.
    std::optional<GridPos> rewardCell;
    // Asked before TryDedicateItem, because that call already ends the interval. Turning back here
    // for lack of room leaves both the dropped item and the clock as they were.
    if (effect->Config()->GetRewardForItem(data->itemId)) {
        rewardCell = NearestEmptyCell();
        if (!rewardCell) {
            // Shakes along y when there is no room, while a refused item shakes along x.
            Shake({0, 6}, 0.12f, 2);
            return;
        }
    }
    ItemData* reward = nullptr;
    bool punishment = false;
    if (!effect->TryDedicateItem(data->itemId, reward, punishment)) {
        PlayItemRejectedEffect(*data);
        return;
    }
    // Taken in only after the effect has accepted the item; the refusals above return with it
    // untouched.
    TakeIn(item);
    if (punishment) {
        const HomeEffectConfig& config = *effect->Config();
        lumi::RectTransform& rect = Rect();
        // Shrinks to the punishment scale in 0.3 s, then goes back to full size in 0.2 s.
        lumi::Tweens::Scale(rect, config.punishmentScale, 0.3f).SetEase(lumi::Ease::InBack).OnComplete([&rect] {
            lumi::Tweens::Scale(rect, 1.f, 0.2f);
        });
        // A triangle wave with one and a half beats: the strength is 0 at t = 0, 1 at 1/3, 0 at
        // 2/3 and 1 again at t = 1.
        ColourPulse(config.punishmentColor, 0.6f, [](float t) { return 1 - std::abs(2 * std::fmod(1.5f * t, 1.f) - 1); });
    } else if (reward && rewardCell) {
        SpawnReward(reward, *rewardCell);
    }
}

// Needs a reward that is not null and a cell already found free; OnItemDropped checks both.
// Without a config the pulses are left out, but the reward and the burst still come.
void HomeItemController::SpawnReward(ItemData* rewardItem, GridPos cell) {
    GiveOut(rewardItem, cell);
    const HomeEffect* effect = Effect();
    if (const HomeEffectConfig* config = effect ? effect->Config() : nullptr) {
        Pulse(config->rewardScale, 0.4f, config->animationEase, 0.3f);
        ColourPulse(config->rewardColor, 0.5f, [](float t) { return std::sin(2 * 3.14159265f * t); });
    }
    EffectManager::Burst(kRewardBurst, GetObject());
    Log::Info("Spawned reward: " + rewardItem->itemName);
}

void HomeItemController::PlayItemRejectedEffect(const ItemData& dropped) {
    lumi::Signals::Get<ShowTooltipSignal>().Dispatch(kRejectedText, &GetObject(), dropped.icon);
    Shake({8, 0}, 0.1f, 2);
}

// ---- The effect's news ----

void HomeItemController::OnRewardGiven(ItemData* rewardItem) {
    // Runs inside TryDedicateItem, before the dropped item is taken in and before SpawnReward, so
    // it only logs and redraws.
    Log::Info("Reward given: " + (rewardItem ? rewardItem->itemName : std::string()));
    UpdateVisuals();
}

void HomeItemController::OnPunishmentApplied() {
    Log::Warning("Punishment applied to home!");
    UpdateVisuals();
}

// Comes after each interval that ran out, even when no item on the board could be frozen. The
// effect has renewed its start by then, so the redraw shows a full interval.
void HomeItemController::OnNeglected() {
    Log::Warning("Home neglected! Neighbor frozen.");
    UpdateVisuals();
    const HomeEffect* effect = Effect();
    lumi::RectTransform& rect = Rect();
    lumi::Tweens::Scale(rect, 0.85f, 0.4f).SetEase(lumi::Ease::InOutSine).OnComplete([&rect] {
        lumi::Tweens::Scale(rect, 1.f, 0.2f);
    });
    if (const HomeEffectConfig* config = effect ? effect->Config() : nullptr)
        ColourPulse(config->neglectedColor, 0.8f, [](float t) { return 1 - std::abs(2 * t - 1); });
}

// ---- Looks ----

void HomeItemController::UpdateVisuals() {
    const HomeEffect* effect = Effect();
    const HomeEffectConfig* config = effect ? effect->Config() : nullptr;
    if (!config)
        return;
    const float left = effect->GetTimeUntilNeglect();
    // An interval of less than an hour keeps the neglected colour and the overlay on all the time;
    // with exactly 3600 s left they are still off.
    const bool near = left < kHour;
    SetStatus(Countdown(left), near ? config->neglectedColor : Color::White());
    if (frozenOverlay)
        frozenOverlay->SetActive(near);
    SetTint(near ? config->neglectedColor : config->normalColor);
}

void HomeItemController::RefreshVisualsAfterLoad() {
    Log::Info("Refreshing home visuals after load");
    UpdateVisuals();
}
