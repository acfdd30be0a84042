// The merge of two board items: the routine that shrinks both away and puts the result in the
// target cell, and the reward roll that follows: a coin, or else a bubbled bonus item.
#include <algorithm>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/clock/Random.h"
#include "engine/core/Log.h"
#include "engine/routine/Waits.h"
#include "engine/signal/Signal.h"
#include "game/board/GameSignals.h"
#include "game/board/audio/AudioManager.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/grid/BoardManagerSignals.h"
#include "game/board/grid/BoardSlot.h"
#include "game/board/grid/MergeRule.h"
#include "game/board/items/CurrencyItemData.h"
#include "game/board/items/ItemData.h"
#include "game/board/views/ItemControllerBase.h"
#include "game/effects/EffectDatabase.h"
#include "game/effects/ItemEffect.h"
#include "game/effects/bubble/BubbleEffect.h"
#include "game/effects/bubble/BubbleEffectConfig.h"
#include "game/effects/bubble/OrderAwareBubbleSystem.h"
#include "game/effects/dust/DustCoverManager.h"

using lumi::Log;
using lumi::Ref;
using lumi::Signals;

// A true answer means only that the merge has started; the result appears later, from the routine.
// The raw pointers become Refs on the way in, which lets the routine notice an item that is
// destroyed while it waits.
bool BoardManager::TryMergeItems(GridPos a, GridPos b) {
    ItemControllerBase* itemA = GetItem(a);
    ItemControllerBase* itemB = GetItem(b);
    if (!itemA || !itemB || !itemA->CanMergeWith(*itemB))
        return false;
    // One merge at a time for each item: the end of the dragged item's flight asks again.
    if (itemA->IsMerging() || itemB->IsMerging())
        return false;
    StartRoutine(AnimatedMerge(itemA, itemB, b));
    return true;
}

// Works in three phases: read what the result needs from both views, wait while they shrink, then
// remove them and seat the result. Either item can leave the board during the waits, so the Refs
// are tested again before anything on the board is changed.
lumi::Routine BoardManager::AnimatedMerge(Ref<ItemControllerBase> a, Ref<ItemControllerBase> b,
                                          GridPos target) {
    ItemData* result = MergeRule::Result(a->MergeState(), b->MergeState());
    // Copies, because the merge signal at the end needs both ids after the two views have been
    // removed.
    const std::string idA = a->GetItemData()->itemId;
    const std::string idB = b->GetItemData()->itemId;
    // What the result carries on (ice with a turn less), read before the two views go.
    std::vector<std::unique_ptr<ItemEffect>> carried = MergeCarries(*a, *b);
    // Both flags go up before the first wait, so that TryMergeItems turns down any further merge
    // of either item while they shrink.
    a->SetMerging(true);
    b->SetMerging(true);

    // Flags on the heap: a merge-out may end after this routine has been stopped.
    auto doneA = std::make_shared<bool>(false), doneB = std::make_shared<bool>(false);
    a->PlayMergeOutAnimation([doneA] { *doneA = true; });
    b->PlayMergeOutAnimation([doneB] { *doneB = true; });
    // An item removed meanwhile never reports its merge-out, so its absence counts as done.
    co_await lumi::WaitUntil([&] { return (*doneA || !a) && (*doneB || !b); });
    if (a && b)
        co_await lumi::WaitForSeconds(mergeDelay);
    // Tested after the pause as well, since an item may vanish during mergeDelay. Up to here no
    // cell has been touched, so calling off only has to bring back whichever item is left.
    if (!a || !b) {
        Log::Info("Merge called off: one of its items left the board");
        for (const Ref<ItemControllerBase>& survivor : {a, b}) {
            if (survivor)
                survivor->RecoverFromCancelledMerge();
        }
        co_return;
    }

    // Both cells are freed before the result is made, because the result takes the target cell,
    // where the second item stood when the merge began.
    RemoveItemImmediate(a->GetBoardPosition());
    RemoveItemImmediate(b->GetBoardPosition());
    BoardSlot* cell = GetSlot(target);
    if (!cell)
        co_return;
    // Plain is only a filler when there is no result; the kind is used below only together with a
    // result.
    const ViewKind kind = result ? KindOf(*result) : ViewKind::Plain;
    if (result && kind == ViewKind::LimitedGenerator)
        Log::Info("MERGE SUCCESS: Creating LIMITED generator - " + result->itemName);
    else if (result && kind == ViewKind::Generator)
        Log::Info("Merge: Creating regular generator - " + result->itemName);
    // No view comes back when the pair has no next item or the kind has no template. Returning on
    // that also guarantees a non-null result for everything further down, which uses it unchecked.
    ItemControllerBase* view = result ? CreateView(result, *cell, kind) : nullptr;
    if (!view) {
        Log::Error("Failed to instantiate item for merge: " +
                   (result ? result->itemName : idA + " (no next item)"));
        co_return;
    }
    for (std::unique_ptr<ItemEffect>& effect : carried)
        view->AddEffect(std::move(effect));
    view->PlayMergeInAnimation([] { Signals::Get<GameSignals::UpdateSlotBackgroundsSignal>().Dispatch(); });
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySFX(AudioID::ItemPlace);
    DustCoverManager::OnMergeOccurred(target);
    SelectItem(result, target);
    // Runs once the result sits in its cell, so the random empty cell for a reward cannot be the
    // target. The cell the dragged item left is free by now and can be drawn.
    CheckAndSpawnMergeReward(result);

    // Sent last, when the result is in place, selected and its reward has been handled, so
    // listeners find the board in its settled state.
    Signals::Get<GameSignals::ItemMergedSignal>().Dispatch(idA, idB, result->itemId);
    Signals::Get<GameSignals::ItemCreatedSignal>().Dispatch(result->itemId, 1);
    Signals::Get<GameSignals::InventoryChangedSignal>().Dispatch();
    Signals::Get<MergeCompletedSignal>().Dispatch(result->itemId);
}

// Asks each effect of both items what it hands on; null means nothing. Classes are compared by
// their runtime type: if both items carry an effect of the same class, the dragged item's carry is
// kept and the other is discarded.
std::vector<std::unique_ptr<ItemEffect>> BoardManager::MergeCarries(const ItemControllerBase& a,
                                                                    const ItemControllerBase& b) {
    // The dragged item's effects first: of each class only the first carry counts.
    std::vector<std::unique_ptr<ItemEffect>> carried;
    for (const auto& [item, partner] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
        for (const ItemEffect* effect : item->GetAllEffects()) {
            std::unique_ptr<ItemEffect> carry = effect->CarryToMergeResult(*item, *partner);
            const bool known = carry && std::any_of(carried.begin(), carried.end(), [&](const auto& c) {
                                   return typeid(*c) == typeid(*carry);
                               });
            if (carry && !known)
                carried.push_back(std::move(carry));
        }
    }
    return carried;
}

// One roll decides between coin and bubble. With a probability of 0.2, a roll of 0.15 drops a coin
// and a roll of 0.6 goes to the bubble spawner. Without a coinReward every merge goes to the
// spawner. A won coin ends the matter even if the board is full and it cannot be placed.
void BoardManager::CheckAndSpawnMergeReward(ItemData* result) {
    if (!result)
        return;
    if (lumi::Random::Value() <= result->coinSpawnProbability && coinReward) {
        SpawnCoinReward(coinReward);
        return;
    }
    OfferBubbleReward(result);
}

void BoardManager::OfferBubbleReward(ItemData* result) {
    // A null bonus means no bubble for this merge. The config is looked up only when there is a
    // bonus, so a missing one is logged only then.
    if (ItemData* bonus = BubbleSystem().EvaluateMerge(result))
        SpawnBubbleItemReward(bonus, GetBubbleEffectConfig());
}

OrderAwareBubbleSystem& BoardManager::BubbleSystem() {
    // The settings pointer is handed over only here, so assigning _bubbleSettings after the first
    // use does not reach the existing spawner.
    if (!_bubbleSystem)
        _bubbleSystem = std::make_unique<OrderAwareBubbleSystem>(_bubbleSettings);
    return *_bubbleSystem;
}

const BubbleEffectConfig& BoardManager::GetBubbleEffectConfig() const {
    // A board without an effect database takes the same path as a database without the config: a
    // warning, then the default.
    if (auto* config =
            effectDatabase ? effectDatabase->GetEffect<BubbleEffectConfig>(BubbleEffect::kName) : nullptr)
        return *config;
    Log::Warning("BubbleEffectConfig not found in EffectDatabase, using default settings");
    return BubbleEffectConfig::Default();
}

void BoardManager::SpawnBubbleItemReward(ItemData* item, const BubbleEffectConfig& config) {
    const std::optional<GridPos> position = RandomEmptyPosition();
    if (!position) {
        Log::Info("No empty slots available for bubble item reward");
        return;
    }
    // The item has to stand on the board before it can be wrapped, and SpawnItem may return null,
    // in which case no effect is made.
    if (ItemControllerBase* view = SpawnItem(item, *position)) {
        ApplyBubbleEffectToItem(view, config);
        Log::Info("Spawned bubbled " + item->itemName + " at position " + position->ToString());
    }
}

void BoardManager::ApplyBubbleEffectToItem(ItemControllerBase* item, const BubbleEffectConfig& config) {
    if (!item)
        return;
    // Each call creates a new effect instance from the shared config, so bubbled items do not
    // share one effect object.
    item->AddEffect(config.CreateEffectInstance());
    Log::Info("Applied bubble effect to " + item->GetItemData()->itemName);
}

void BoardManager::SpawnCoinReward(CurrencyItemData* coin) {
    const std::optional<GridPos> position = RandomEmptyPosition();
    if (!position) {
        Log::Info("No empty slots available for coin reward");
        return;
    }
    // Spawned without an origin, so the coin does not count as a generator use and costs no
    // energy.
    SpawnItem(coin, *position);
    Log::Info("Spawned coin reward at position " + position->ToString());
}
