/*
 * Runs a bubble on a board item from start to pop or timeout. A fresh bubble starts in
 * ApplyEffect; a loaded one gets its state from SetBubbleState, may be expired by
 * AdjustBubbleForTimePassed, and regains its picture and timer in RestoreBubbleAfterLoad. The
 * start timestamp carries the bubble's age across sessions, while the timer drives it during play.
 * It ends in one of two ways: OnBubbleTimeout takes the item off the board, whereas a paid pop
 * removes only the bubble and leaves the item.
 */
#include "game/effects/bubble/BubbleEffect.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/clock/Clock.h"
#include "engine/clock/Random.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/signal/Signal.h"
#include "engine/text/Format.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/RectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/board/GameSignals.h"
#include "game/board/audio/AudioManager.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/items/ItemData.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/board/views/ItemControllerBase.h"
#include "game/effects/EffectOverlay.h"
#include "game/effects/EffectRewards.h"
#include "game/effects/bubble/BubbleEffectConfig.h"
#include "game/effects/particles/EffectManager.h"
#include "game/storage/save/Transaction.h"

using lumi::Log;
namespace Tweens = lumi::Tweens;

namespace {

int64_t Now() {
    return lumi::Clock::UtcUnixSeconds();
}

std::string NameOf(const ItemControllerBase& item) {
    return item.GetItemData() ? item.GetItemData()->itemName : "(no item)";
}

}  // namespace

BubbleEffect::BubbleEffect(const BubbleEffectConfig* bubbleConfig)
    : ItemEffect(kName), config(bubbleConfig) {}

float BubbleEffect::BubbleDuration() const {
    return config ? config->bubbleDuration : 300;
}

int BubbleEffect::GemCostToPop() const {
    return config ? config->gemCostToPop : 10;
}

float BubbleEffect::GetRemainingBubbleTime() const {
    if (!isBubbled || bubbleStartTimestamp == 0)
        return 0;
    // The running timer is preferred because it may be paused or shortened. Without it the wall
    // clock decides: a start at 1000 with a 300 s duration, seen at 1120, leaves 180, and anything
    // past the end gives 0.
    if (timer.IsRunning())
        return timer.Remaining();
    const int64_t end = bubbleStartTimestamp + static_cast<int64_t>(BubbleDuration());
    return static_cast<float>(std::max<int64_t>(0, end - Now()));
}

int BubbleEffect::GetCurrentGemCost() const {
    // Reads 0 once a pop is paid, as there is nothing left to charge for.
    return isBubbled && !popping ? GemCostToPop() : 0;
}

bool BubbleEffect::CanPopWithGems() const {
    return isBubbled && !popping && PlayerProgress::Gems() >= GemCostToPop();
}

// ---- Effect hooks ----

void BubbleEffect::ApplyEffect(ItemControllerBase& item) {
    if (!config) {
        Log::Error("BubbleEffect config is null!");
        return;
    }
    // A start that is already set means the state came from a save. Starting afresh would give the
    // bubble its full time again, so the overlay and timer are left to RestoreBubbleAfterLoad.
    if (bubbleStartTimestamp != 0) {
        Log::Info("Bubble effect added to item (restoration will follow)");
        return;
    }
    const GridPos cell = item.GetBoardPosition();
    // An item with id "cup" at cell (2, 3) gives "cup_2_3"; without item data the first part is
    // empty.
    bubbledItemId =
        lumi::Format("{0}_{1}_{2}", item.GetItemData() ? item.GetItemData()->itemId : "", cell.x, cell.y);
    isBubbled = true;
    bubbleStartTimestamp = Now();
    CreateBubbleOverlay(item);
    StartBubbleTimer(item, BubbleDuration());
    Log::Info(lumi::Format("Bubble applied fresh to {0} at {1} with {2}s duration", NameOf(item),
                           cell.ToString(), BubbleDuration()));
}

void BubbleEffect::RemoveEffect(ItemControllerBase& item) {
    // The overlay reference also tells whether a pop still has to play. PlayBubblePopAnimation
    // clears it, so if this hook runs again when the view drops the effect, no second pop starts.
    if (bubbleOverlay)
        PlayBubblePopAnimation(item);
    timer.Stop();
    isBubbled = false;
    bubbleStartTimestamp = 0;
    Log::Info("Bubble removed from " + NameOf(item));
}

void BubbleEffect::OnMergeAttempt(ItemControllerBase& /*item*/, ItemControllerBase& /*other*/) {
    if (isBubbled)
        Log::Error("Bubbled items cannot be merged!");
}

// ---- The picture ----

void BubbleEffect::CreateBubbleOverlay(ItemControllerBase& item) {
    // Keeps a repeated call from stacking a second picture. The lines below read `config`
    // unchecked, so callers must make sure it is set, as ApplyEffect and RestoreBubbleAfterLoad
    // do.
    if (bubbleOverlay)
        return;
    const std::string sprite =
        config->bubbleOverlaySprite.empty() ? "shape:circle" : config->bubbleOverlaySprite;
    lumi::Image* image =
        EffectOverlay::Create(item.GetObject(), "BubbleOverlay", sprite, config->bubbleColor);
    bubbleImage = image;
    bubbleOverlay = &image->GetObject();
    // The breathing loop.
    Tweens::Scale(bubbleOverlay->Rect(), config->bubblePulseScale, config->pulseDuration)
        .SetEase(config->pulseEaseType)
        .SetLoops(-1, lumi::LoopType::Yoyo);
}

void BubbleEffect::PlayBubblePopAnimation(ItemControllerBase& item) {
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySFX(AudioID::BubblePop);
    EffectManager::Burst(kPopBurst, item.GetObject());
    // Both pointers are taken before the references are cleared, since the animation still needs
    // the objects after the effect has let go of them.
    lumi::Object* overlay = bubbleOverlay.Get();
    lumi::Image* image = bubbleImage.Get();
    bubbleOverlay.Reset();
    bubbleImage.Reset();
    // Ends the endless breathing loop, which would otherwise keep driving the same scale as the
    // shrink below.
    lumi::Tween::KillAll(overlay);
    const float duration = config ? config->fadeOutDuration : 0.3f;
    // The pop outlives this hook: when it has played, the picture goes and the effect leaves the
    // item, whose view may be gone by then.
    lumi::Ref<ItemControllerBase> view(&item);
    lumi::Ref<lumi::Object> picture(overlay);
    // Used only for comparison and never dereferenced, because the effect may have been destroyed
    // before the animation ends.
    const BubbleEffect* self = this;
    auto popped = [view, picture, self] {
        lumi::Object::Destroy(picture.Get());
        if (!view)
            return;
        for (ItemEffect* effect : view->GetAllEffects()) {
            if (effect == self)
                view->RemoveEffect(effect);
        }
    };
    Tweens::Scale(overlay->Rect(), 0.f, duration).SetEase(lumi::Ease::InBack);
    // With no image there is no fade to wait for, so the clean-up runs at once.
    if (!image) {
        popped();
        return;
    }
    Tweens::Fade(*image, 0, duration)
        .SetEase(config ? config->fadeEaseType : lumi::Ease::OutQuart)
        .OnComplete(popped);
}

// ---- Time ----

void BubbleEffect::StartBubbleTimer(ItemControllerBase& item, float duration) {
    // The name has to be set before Start, which does nothing while it is empty.
    timer.SetId(GetTimerId());
    lumi::Ref<ItemControllerBase> view(&item);
    // Capturing `this` relies on EffectTimer, which drops the completion once the effect's token
    // has died. The view has its own lifetime and is therefore checked separately.
    timer.Start(duration, [this, view] {
        if (view)
            OnBubbleTimeout(*view);
    });
    Log::Info(lumi::Format("Bubble timer started for {0}, duration: {1:F1}s", bubbledItemId, duration));
}

void BubbleEffect::OnBubbleTimeout(ItemControllerBase& item) {
    // Stops a late timeout from removing an item whose bubble has already ended.
    if (!isBubbled)
        return;
    const GridPos cell = item.GetBoardPosition();
    Log::Info(lumi::Format("Bubble timeout for {0} at position {1}", NameOf(item), cell.ToString()));
    // The picture is destroyed outright and its reference cleared before the item is removed, so a
    // RemoveEffect call that follows finds no overlay and plays no pop.
    lumi::Object::Destroy(bubbleOverlay.Get());
    bubbleOverlay.Reset();
    bubbleImage.Reset();
    isBubbled = false;
    bubbleStartTimestamp = 0;
    // Copied beforehand, because the item may no longer exist after the removal and the log lines
    // still need its name.
    const std::string name = NameOf(item);
    // Without a board manager the request goes out as a signal carrying the same cell.
    if (BoardManager* board = BoardManager::Instance()) {
        board->RemoveItem(cell);
        Log::Info("Item " + name + " removed from board due to bubble timeout");
    } else {
        lumi::Signals::Get<GameSignals::RemoveItemFromBoardSignal>().Dispatch(cell);
        Log::Info("Item " + name + " removed via signal due to bubble timeout");
    }
}

// ---- Paying for a pop ----

bool BubbleEffect::PopBubbleWithGems(ItemControllerBase& item) {
    if (!isBubbled || popping)
        return false;
    const int cost = GemCostToPop();
    // An early exit that can log the shortfall; SpendGems inside the transaction still has the
    // final say through `paid`.
    if (PlayerProgress::Gems() < cost) {
        Log::Info(lumi::Format("Not enough gems to pop the bubble: need {0}, have {1}", cost,
                               PlayerProgress::Gems()));
        return false;
    }
    // The gems and the pop are one step, saved at once; the gems that fly only show it.
    bool paid = false;
    Transaction::Run("bubble pop", [&] {
        paid = PlayerProgress::SpendGems(cost);
        if (!paid)
            return;
        // Set before the effect is removed, so a second tap during the animation cannot pay again
        // and the shown cost drops to 0.
        popping = true;
        Log::Info(lumi::Format("Bubble popped with {0} gems for {1}", cost, NameOf(item)));
        // Goes first while the item is still in its bubbled state; RemoveEffect then starts the
        // pop and stops the timer, so a paid bubble can no longer time out.
        ShowGemPopEffect(item, cost, {});
        RemoveEffect(item);
    });
    return paid;
}

void BubbleEffect::ShowGemPopEffect(ItemControllerBase& item, int gems, std::function<void()> done) const {
    EffectRewards::Rewards rewards;
    std::vector<lumi::Vec2> from;
    const lumi::Vec2 counter = EffectRewards::TargetPoint("Gem", {0, 0});
    // One icon for each gem paid. With 10 gems the targets lie on a circle of radius 25 around the
    // item, 36 degrees apart: the first at (25, 0), the sixth opposite at about (-25, 0).
    for (int i = 0; i < gems; ++i) {
        // The gems were paid already: the icons only show them going.
        auto gem = std::make_shared<RewardData>();
        // Keeps these rewards out of the balance, also when FlyIn has no manager or canvas and
        // falls back to crediting directly.
        gem->isSpend = true;
        gem->type = RewardData::RewardType::Gems;
        gem->amount = 1;
        gem->description = gem->source = "Bubble Pop";
        gem->targetUI = &item.GetObject();
        gem->targetOffset = EffectRewards::CircleOffset(i, gems, 25);
        gem->scale = 0.4f;
        rewards.push_back(std::move(gem));
        // Scatters the starting points up to 20 units around the gem counter so the icons do not
        // sit on top of each other.
        from.push_back(counter + lumi::Random::InsideUnitCircle() * 20);
    }
    EffectRewards::FlyIn(std::move(rewards), std::move(from), EffectRewards::CanvasOf(item.GetObject()),
                         std::move(done));
}

// ---- Loading ----

void BubbleEffect::SetBubbleState(bool bubbled, int64_t startTimestamp, std::string itemId) {
    // Stores state only; the picture and the timer follow in RestoreBubbleAfterLoad, once there is
    // a view to attach them to.
    isBubbled = bubbled;
    // A start later than now (the clock was set back) counts from now: the bubble lasts its
    // length at most.
    bubbleStartTimestamp = std::min(startTimestamp, Now());
    bubbledItemId = std::move(itemId);
    Log::Info(lumi::Format("Bubble state set - Bubbled: {0}, Start: {1}, ID: {2}", isBubbled,
                           bubbleStartTimestamp, bubbledItemId));
}

void BubbleEffect::AdjustBubbleForTimePassed(int64_t timePassedSeconds) {
    if (!isBubbled || bubbleStartTimestamp == 0)
        return;
    Log::Info(lumi::Format("Adjusting bubble for {0} seconds of offline time", timePassedSeconds));
    const int64_t now = Now();
    // Elapsed time is measured from the stored start. The timePassedSeconds argument is only
    // logged and does not affect the outcome.
    const int64_t elapsed = now - bubbleStartTimestamp;
    Log::Info(
        lumi::Format("Bubble adjustment - Start: {0}, Current: {1}, Actual elapsed: {2}s, Duration: {3}s",
                     bubbleStartTimestamp, now, elapsed, BubbleDuration()));
    // Reaching the exact duration counts as expired: with 300 s, an elapsed time of 300 ends the
    // bubble and 299 leaves it one second.
    if (BubbleDuration() <= static_cast<float>(elapsed)) {
        Log::Info(lumi::Format("Bubble expired during offline time (elapsed: {0}s >= duration: {1}s)",
                               elapsed, BubbleDuration()));
        // Clears the state without touching the item or its view. A later RestoreBubbleAfterLoad
        // then only logs a warning and returns.
        isBubbled = false;
        bubbleStartTimestamp = 0;
        return;
    }
    Log::Info(lumi::Format("Bubble still active - {0:F1}s remaining",
                           BubbleDuration() - static_cast<float>(elapsed)));
}

void BubbleEffect::RestoreBubbleAfterLoad(ItemControllerBase& item) {
    if (!isBubbled || bubbleStartTimestamp == 0) {
        Log::Warning("Cannot restore bubble - not in bubbled state");
        return;
    }
    // A bubble without a config gets no picture but still gets its timer, using the default
    // duration.
    if (config)
        CreateBubbleOverlay(item);
    // No timer has been started for the bubble yet, so this comes from the timestamp and includes
    // the time spent away from the game.
    const float remaining = GetRemainingBubbleTime();
    if (remaining > 0) {
        StartBubbleTimer(item, remaining);
        Log::Info(lumi::Format("Bubble restored for {0} with {1:F1}s remaining", NameOf(item), remaining));
        return;
    }
    Log::Warning("Bubble has no time remaining during restore - removing");
    // A bubble that ran out before the restore ends like any other timeout, and its item leaves
    // the board.
    OnBubbleTimeout(item);
}

BubbleEffectData BubbleEffect::CaptureState() const {
    // The remaining time is worked out at the moment of capture; restoring through SetBubbleState
    // needs only the first three values.
    return {isBubbled, bubbleStartTimestamp, bubbledItemId, GetRemainingBubbleTime()};
}
