/*
 * Decides after a merge whether a bubbled item appears and which one. EvaluateMerge advances the
 * stored counter, GetChance turns it into a probability, and after a hit ChooseBubbleItem looks
 * for something an active order lacks before trying the merged item's next level. The counter and
 * a lazily built map of predecessors are the state kept between calls. Nothing is spawned here:
 * the caller gets a definition or null.
 */
#include "game/effects/bubble/OrderAwareBubbleSystem.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/clock/Random.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/data/ReadLimits.h"
#include "engine/data/Settings.h"
#include "engine/text/Format.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/items/ItemData.h"
#include "game/board/items/ItemDatabase.h"
#include "game/board/views/ItemControllerBase.h"
#include "game/effects/bubble/BubbleSystemSettings.h"
#include "game/orders/Order.h"
#include "game/orders/OrderManager.h"
#include "game/screens/ui/UITargetRegistry.h"

using lumi::Log;

namespace {

std::vector<std::shared_ptr<Order>> ActiveOrders() {
    UITargetRegistry* registry = UITargetRegistry::Instance();
    lumi::Object* target = nullptr;
    if (!registry || !registry->TryGetTarget("OrderManager", target) || !target)
        return {};
    OrderManager* orders = target->GetComponent<OrderManager>();
    return orders ? orders->GetActiveOrders() : std::vector<std::shared_ptr<Order>>{};
}

}  // namespace

OrderAwareBubbleSystem::OrderAwareBubbleSystem(const BubbleSystemSettings* settings)
    : _s(settings), _mergesSinceLastBubble(lumi::Settings::GetInt(PITY_KEY, 0, 0, lumi::ReadLimits::kMaxCount)) {}

// The merge is counted before any test, so it counts itself: with a cooldown of 8, the eighth
// merge is the first that can win by roll. Low-level merges raise the counter too, so it may
// exceed pityMerges when an eligible one comes.
ItemData* OrderAwareBubbleSystem::EvaluateMerge(const ItemData* mergedResult) {
    ++_mergesSinceLastBubble;
    SavePity();
    if (!_s || !mergedResult || mergedResult->level < _s->minMergeLevel)
        return nullptr;
    const float chance = GetChance(*mergedResult);
    if (_mergesSinceLastBubble < _s->pityMerges) {
        // The roll comes first, so a cooldown refusal consumes it too.
        if (lumi::Random::Value() > chance || _mergesSinceLastBubble < _s->cooldownMerges)
            return nullptr;
    }
    // Reset before the choice, so a hit that finds no suitable item still restarts the count.
    _mergesSinceLastBubble = 0;
    SavePity();
    return ChooseBubbleItem(*mergedResult);
}

float OrderAwareBubbleSystem::GetChance(const ItemData& mergedResult) const {
    if (!_s)
        return 0;
    const float base = mergedResult.level < _s->highMergeLevel ? _s->midLevelChance : _s->highLevelChance;
    // Without a positive pityMerges the ratio is 1, which avoids a division by zero and makes the
    // chance 1.
    const float ratio = _s->pityMerges > 0
                            ? static_cast<float>(_mergesSinceLastBubble) / static_cast<float>(_s->pityMerges)
                            : 1;
    if (ratio < 0.7f)
        return base;
    // The last 30% of the way to the limit lifts the chance linearly to 1. With base 0.04 and
    // pityMerges 25, count 17 (0.68) still gives 0.04, while count 20 (0.8) gives t = 1/3 and a
    // chance of 0.36.
    const float t = std::clamp((ratio - 0.7f) / 0.3f, 0.f, 1.f);
    return base + (1 - base) * t;
}

// Needs settings; EvaluateMerge returns before this call when there are none.
ItemData* OrderAwareBubbleSystem::ChooseBubbleItem(const ItemData& mergedResult) {
    if (ItemData* target = FindBestOrderTarget()) {
        ItemData* predecessor = GetPredecessorAtDepth(*target, _s->levelsBelow);
        // An order-driven bubble must be of a higher level than the merge result. With a level 8
        // target and a level 6 predecessor, a merge into 5 brings the 6, a merge into 6 or 7
        // brings the target, and a merge into 8 goes on to the fallback.
        if (predecessor && mergedResult.level < predecessor->level) {
            Log::Info(
                "[Bubble] Order-aware: targeting '" + target->itemName + "', " +
                lumi::Format("spawning '{0}' ({1} levels below)", predecessor->itemName, _s->levelsBelow));
            return predecessor;
        }
        if (mergedResult.level < target->level) {
            Log::Info("[Bubble] Order-aware: spawning order item directly '" + target->itemName + "'");
            return target;
        }
    }
    ItemData* next = mergedResult.nextLevelItem;
    if (_s->fallbackToNextLevel && next && next->level >= _s->fallbackMinLevel) {
        Log::Info("[Bubble] Fallback: spawning '" + next->itemName + "'");
        return next;
    }
    Log::Info("[Bubble] No suitable bubble item found \u2014 skipping bubble");
    return nullptr;
}

ItemData* OrderAwareBubbleSystem::FindBestOrderTarget() {
    struct Candidate {
        ItemData* item;
        int missing;
        int onBoard;
    };
    std::vector<Candidate> candidates;
    for (const std::shared_ptr<Order>& order : ActiveOrders()) {
        if (!order)
            continue;
        for (const Order::OrderItem& wanted : order->Requirements()) {
            ItemData* item = ItemDatabase::GetItem(wanted.itemId);
            if (!item)
                continue;
            const int onBoard = CountItemOnBoard(wanted.itemId);
            const int missing = wanted.quantity - onBoard;
            if (missing >= 1)
                candidates.push_back({item, missing, onBoard});
        }
    }
    if (candidates.empty())
        return nullptr;
    // The sort has to be stable, or candidates equal in level and board count could lose the order
    // in which they were met.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.item->level != b.item->level)
            return a.item->level < b.item->level;
        return a.onBoard > b.onBoard;
    });
    return candidates.front().item;
}

int OrderAwareBubbleSystem::CountItemOnBoard(const std::string& itemId) {
    BoardManager* board = BoardManager::Instance();
    if (!board)
        return 0;
    const std::vector<ItemControllerBase*> items = board->GetAllItems();
    return static_cast<int>(std::count_if(items.begin(), items.end(), [&](const ItemControllerBase* item) {
        return item->GetItemData() && item->GetItemData()->itemId == itemId;
    }));
}

// The walk stops early where the chain begins: in a chain of three with depth 2, both the third
// and the second item give the first, while the first gives null. A depth of 0 gives null too.
ItemData* OrderAwareBubbleSystem::GetPredecessorAtDepth(const ItemData& target, int depth) {
    EnsurePredecessorCache();
    ItemData* reached = nullptr;
    std::string current = target.itemId;
    for (int step = 0; step < depth; ++step) {
        auto below = _predecessorCache->find(current);
        if (below == _predecessorCache->end())
            break;
        reached = below->second;
        current = reached->itemId;
    }
    return reached;
}

void OrderAwareBubbleSystem::EnsurePredecessorCache() {
    if (_predecessorCache)
        return;
    // Emplacing first marks the cache as built even if it stays empty. It is not rebuilt, so later
    // changes to the links go unseen; where two definitions share a next level, the later one
    // replaces the earlier.
    _predecessorCache.emplace();
    for (ItemData* item : ItemDatabase::GetAllItems()) {
        if (item->nextLevelItem)
            (*_predecessorCache)[item->nextLevelItem->itemId] = item;
    }
    Log::Info(lumi::Format("[Bubble] Built predecessor cache with {0} entries", _predecessorCache->size()));
}

void OrderAwareBubbleSystem::SavePity() const {
    lumi::Settings::SetInt(PITY_KEY, _mergesSinceLastBubble);
    lumi::Settings::Save();
}
