/*
 * Keeps a short list of active orders drawn from the order database and carries each one through
 * completion. Initialize finds the managers it works with, takes over the player's level and draws
 * the first set; after that the list changes when an order is completed or the level rises. A
 * completion records the order in the database and in the set of completed ids, grants XP, and
 * only then draws a replacement. The inventory manager and the OnOrdersUpdated callback are told
 * about list changes. The set of completed ids matters beyond this code, because the progression
 * check counts it against the level's total.
 */
#include "game/orders/OrderManager.h"

#include <algorithm>
#include <utility>

#include "engine/clock/Random.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "game/board/GameSignals.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/events/managers/EventManager.h"
#include "game/events/seasonpass/SeasonPassController.h"
#include "game/orders/InventoryManager.h"
#include "game/orders/Order.h"
#include "game/orders/OrderDatabase.h"
#include "game/screens/ui/UITargetRegistry.h"

using lumi::Format;
using lumi::Log;
using lumi::Signals;
using OrderList = std::vector<std::shared_ptr<Order>>;

void OrderManager::Initialize() {
    if (initialized_)
        return;
    initialized_ = true;
    if (UITargetRegistry* targets = UITargetRegistry::Instance())
        targets->RegisterTarget("OrderManager", &GetObject());
    // A reference that is already set wins; the shared instance is only looked up when it is
    // empty.
    if (!boardManager)
        boardManager = BoardManager::Instance();
    if (!inventoryManager)
        inventoryManager = InventoryManager::Instance();
    // Remembers that a listener was added, so that OnDestroy removes it only in that case.
    listening_ = true;
    Signals::Get<GameSignals::LevelChangedSignal>().AddListener(
        this, [this](int level, int xp) { OnPlayerLevelChanged(level, xp); });

    const int level = PlayerProgress::CurrentLevel();
    if (_currentPlayerLevel > 0 && level < _currentPlayerLevel) {
        Log::Warning(Format(
            "Level downgrade detected! Was at level {0}, now at {1}. Resetting orders from current level.",
            _currentPlayerLevel, level));
        OrderDatabase::ResetAllOrdersForLevel(level);
    }
    _currentPlayerLevel = level;
    // Reads _currentPlayerLevel, so the level must be stored first.
    LoadCompletedOrdersForCurrentLevel();
    RefreshOrders();
    _lastRefreshTime = lumi::Time::GameTime();
}

void OrderManager::OnDestroy() {
    // The listener captures this object, so it must be gone before the object is; a later level
    // change would otherwise call into a destroyed manager.
    if (listening_)
        Signals::Get<GameSignals::LevelChangedSignal>().RemoveListener(this);
}

// Rebuilds the set from the completion flags in the database, so the count for the level carries
// over from an earlier session. The unlock level is checked for each order, so one from another
// level cannot raise the count.
void OrderManager::LoadCompletedOrdersForCurrentLevel() {
    _completedOrdersThisLevel.clear();
    for (const std::shared_ptr<Order>& order : OrderDatabase::GetOrdersForLevel(_currentPlayerLevel)) {
        if (order->isCompleted && order->unlockLevel == _currentPlayerLevel)
            _completedOrdersThisLevel.insert(order->orderId);
    }
    Log::Info(Format("Loaded {0} completed orders for level {1}", _completedOrdersThisLevel.size(),
                     _currentPlayerLevel));
}

// Returns a shared pointer, so a caller can go on using the order after it has been taken off the
// active list. The completion methods rely on this.
std::shared_ptr<Order> OrderManager::FindActiveOrder(const std::string& orderId) const {
    auto found = std::find_if(_activeOrders.begin(), _activeOrders.end(),
                              [&](const std::shared_ptr<Order>& order) { return order->orderId == orderId; });
    return found == _activeOrders.end() ? nullptr : *found;
}

// ---- Drawing the active orders

OrderList OrderManager::GetAvailableOrdersLayered(int playerLevel) {
    // For a player at level 5 with levels 5 and 4 fully completed and two open orders at level 3,
    // the result is those two. Levels are not mixed: the first one with an open order supplies the
    // whole list.
    for (int k = playerLevel; k >= 1; --k) {
        OrderList open = OrderDatabase::GetOrdersForSpecificLevel(k);
        // Works on a local list, so dropping completed orders here does not remove them from the
        // database.
        std::erase_if(open, [](const std::shared_ptr<Order>& order) { return order->isCompleted; });
        if (!open.empty())
            return open;
    }
    return {};
}

void OrderManager::RefreshOrders() {
    const int level = PlayerProgress::CurrentLevel();
    OrderList candidates = GetAvailableOrdersLayered(level);
    // Reached when no level from the player's down to 1 has an open order. If the player's level
    // has completed orders, they are reopened. If it has none, the level below is tried, and
    // reopened if it has orders but none available.
    if (candidates.empty()) {
        Log::Warning(Format("No available orders for level {0}", level));
        const OrderLevelStats stats = OrderDatabase::GetLevelStats(level);
        if (stats.completedOrders > 0) {
            Log::Info(Format("All {0} orders for level {1} are completed. Resetting for endless mode...",
                             stats.totalOrders, level));
            OrderDatabase::ResetAllOrdersForLevel(level);
            candidates = OrderDatabase::GetAvailableOrders(level);
        } else if (level > 1) {
            Log::Warning(Format("No orders exist for level {0}. Trying previous level...", level));
            candidates = OrderDatabase::GetAvailableOrders(level - 1);
            // The total tells a level whose orders are all used up from one that has no orders;
            // only the first is worth resetting.
            if (candidates.empty() && OrderDatabase::GetTotalOrderCountForLevel(level - 1) > 0) {
                Log::Info(Format("Resetting all orders for level {0}...", level - 1));
                OrderDatabase::ResetAllOrdersForLevel(level - 1);
                candidates = OrderDatabase::GetAvailableOrders(level - 1);
            }
        }
    }
    _activeOrders.clear();
    std::vector<std::pair<float, std::shared_ptr<Order>>> shuffled;
    // Each candidate gets a random key, and sorting by key shuffles the list. With keys 0.7, 0.1,
    // 0.4 and 0.9 for A, B, C and D and a limit of three, the active orders are B, C and A.
    for (const std::shared_ptr<Order>& order : candidates)
        shuffled.emplace_back(lumi::Random::Value(), order);
    std::stable_sort(shuffled.begin(), shuffled.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // The index is compared as a signed int, so a limit of zero or below yields no orders instead
    // of wrapping to a huge count.
    for (size_t i = 0; i < shuffled.size() && static_cast<int>(i) < maxActiveOrders; ++i)
        _activeOrders.push_back(shuffled[i].second);
    // The inventory manager gets the new list before the callback runs, so requirements are
    // already passed on when the listener reacts.
    UpdateRequirements();
    if (OnOrdersUpdated)
        OnOrdersUpdated(_activeOrders);
    Log::Info(Format("Refreshed orders for level {0}: {1} active orders", level, _activeOrders.size()));
}

void OrderManager::AddNewOrderIfAvailable() {
    // Draws nothing while the list is full, so a completed order must be erased before this is
    // called.
    if (static_cast<int>(_activeOrders.size()) >= maxActiveOrders)
        return;
    const int level = PlayerProgress::CurrentLevel();
    OrderList candidates = GetAvailableOrdersLayered(level);
    if (candidates.empty()) {
        Log::Info("No available orders at current level when adding new order");
        if (OrderDatabase::GetLevelStats(level).completedOrders > 0) {
            Log::Info(Format("All orders for level {0} completed. Resetting...", level));
            OrderDatabase::ResetAllOrdersForLevel(level);
            candidates = OrderDatabase::GetAvailableOrders(level);
        } else if (level > 1) {
            Log::Info("Trying previous level for new order...");
            candidates = OrderDatabase::GetAvailableOrders(level - 1);
            if (candidates.empty() && OrderDatabase::GetTotalOrderCountForLevel(level - 1) > 0) {
                OrderDatabase::ResetAllOrdersForLevel(level - 1);
                candidates = OrderDatabase::GetAvailableOrders(level - 1);
            }
        }
    }
    // An active order is still open in the database, so the draw would offer it again. If a level
    // has two open orders left and both are active, no candidate remains and the list simply stays
    // shorter; lower levels are not searched in that case.
    std::erase_if(candidates, [this](const std::shared_ptr<Order>& order) {
        return FindActiveOrder(order->orderId) != nullptr;
    });
    if (candidates.empty()) {
        Log::Warning("No more available orders to add");
        return;
    }
    // The check above leaves at least one candidate, so the range is never empty.
    const std::shared_ptr<Order> picked =
        candidates[lumi::Random::Range(0, static_cast<int>(candidates.size()))];
    _activeOrders.push_back(picked);
    OrdersChanged();
    Log::Info("Added new order: " + picked->orderId);
}

void OrderManager::OrdersChanged() {
    UpdateRequirements();
    if (OnOrdersUpdated)
        OnOrdersUpdated(_activeOrders);
}

void OrderManager::UpdateRequirements() {
    if (inventoryManager)
        inventoryManager->UpdateOrderRequirements(_activeOrders);
}

// ---- Completion

bool OrderManager::RemoveOrderItemsFromBoard(const Order& order) {
    if (!boardManager) {
        Log::Error("BoardManager reference is null!");
        return false;
    }
    return boardManager->RemoveItemsForOrder(&order);
}

// Callers must pass a pointer of their own, not a reference to an element of _activeOrders: the
// erase would destroy that element while the order is still needed below.
int OrderManager::CompleteState(const std::shared_ptr<Order>& order) {
    OrderDatabase::MarkOrderAsCompleted(order->orderId);
    _completedOrdersThisLevel.insert(order->orderId);
    std::erase(_activeOrders, order);
    // Worked out before AddXP, because the formula uses the current level and added XP may raise
    // it. The completion is recorded earlier for a similar reason: a level change clears the
    // completed set and draws a new list.
    const int xp = CalculateXPForOrder(*order);
    PlayerProgress::AddXP(xp);
    PlayerProgress::SaveOrderCompletion(order);
    return xp;
}

// Pays no coins; the reward is only logged. An id that is not active changes nothing and returns
// false, so a second call for the same order fails unless it has been drawn again.
bool OrderManager::CompleteOrderStateOnly(const std::string& orderId) {
    const std::shared_ptr<Order> order = FindActiveOrder(orderId);
    if (!order) {
        Log::Error("Order " + orderId + " not found in active orders!");
        return false;
    }
    const int xp = CompleteState(order);
    Log::Info(Format("Order state completed! XP gained: {0}, Coins: {1}", xp, order->reward));
    AddNewOrderIfAvailable();
    // AddNewOrderIfAvailable notifies only when it adds an order. This call makes sure the removal
    // is reported even if no replacement was found, so a listener may be called twice for one
    // completion.
    if (OnOrdersUpdated)
        OnOrdersUpdated(_activeOrders);
    UpdateRequirements();
    GiveSeasonPassStars(order, "Order Completion", true);
    Signals::Get<GameSignals::OrderCompletedSignal>().Dispatch(order);
    // Comes last because it can add XP and so start a level change, which replaces the whole
    // active list.
    CheckLevelProgression();
    Log::Info("Order " + orderId + " state completed successfully!");
    return true;
}

bool OrderManager::TryCompleteOrder(const std::string& orderId) {
    const std::shared_ptr<Order> order = FindActiveOrder(orderId);
    if (!order)
        return false;
    // The items go first: if the board cannot supply them, the order stays active and no XP or
    // completion is recorded.
    if (!RemoveOrderItemsFromBoard(*order)) {
        Log::Error("Failed to remove items for order " + orderId);
        return false;
    }
    // The board has just lost items, so the inventory is refreshed before the order's state moves
    // on.
    if (inventoryManager)
        inventoryManager->RefreshInventory();
    const int xp = CompleteState(order);
    Log::Info(Format("Order completed! XP gained: {0}, Coins: {1}", xp, order->reward));
    AddNewOrderIfAvailable();
    if (OnOrdersUpdated)
        OnOrdersUpdated(_activeOrders);
    UpdateRequirements();
    Log::Info("Order " + orderId + " completed successfully!");
    return true;
}

void OrderManager::ForceCompleteOrder(const std::string& orderId) {
    const std::shared_ptr<Order> order = FindActiveOrder(orderId);
    if (!order) {
        Log::Error("Order " + orderId + " not found in active orders!");
        return;
    }
    // Sets the flag on the shared order itself, so every holder of this pointer sees it as
    // completed.
    order->isCompleted = true;
    OrderDatabase::MarkOrderAsCompleted(orderId);
    _completedOrdersThisLevel.insert(orderId);
    std::erase(_activeOrders, order);
    // Coins are added here, unlike in CompleteState, which leaves them to its callers.
    PlayerProgress::AddCoins(order->reward);
    PlayerProgress::SaveOrderCompletion(order);
    PlayerProgress::AddXP(CalculateXPForOrder(*order));
    AddNewOrderIfAvailable();
    if (OnOrdersUpdated)
        OnOrdersUpdated(_activeOrders);
    GiveSeasonPassStars(order, "Debug Order Completion", false);
    Signals::Get<GameSignals::OrderCompletedSignal>().Dispatch(order);
    CheckLevelProgression();
    Log::Info("Order " + orderId + " force completed successfully!");
}

void OrderManager::CompleteFirstActiveOrder() {
    if (_activeOrders.empty()) {
        Log::Warning("No active orders to complete!");
        return;
    }
    // The id is copied because the completion takes this order off the front of the list.
    const std::string id = _activeOrders.front()->orderId;
    Log::Info("Force completing order: " + id + " for testing");
    ForceCompleteOrder(id);
}

// ---- Season pass

// The season's controller while the season runs; none when no event manager is there.
std::shared_ptr<Lumivale::Events::SeasonPassController> OrderManager::ActiveSeason() const {
    using Lumivale::Events::EventManager;
    const EventManager* events = lumi::Singleton<EventManager>::Instance();
    if (!events)
        return nullptr;
    auto season = events->GetEventController<Lumivale::Events::SeasonPassController>("season_pass");
    // A missing controller and a season that is not active both give null, so callers need only
    // one check.
    return season && season->State() == Lumivale::Events::EventState::Active ? season : nullptr;
}

bool OrderManager::IsSeasonPassActive() const {
    return ActiveSeason() != nullptr;
}

void OrderManager::GiveSeasonPassStars(const std::shared_ptr<Order>& order, const char* source, bool announce) {
    // The setting stops stars from being granted; IsSeasonPassActive does not look at it.
    if (!enableSeasonPassIntegration)
        return;
    const auto season = ActiveSeason();
    if (!season)
        return;
    season->AddStars(starsPerOrderCompletion, source);
    // Written with the order that earned them (the completion is one transaction).
    if (auto* events = lumi::Singleton<Lumivale::Events::EventManager>::Instance())
        events->SavePlayerProgress();
    if (announce)
        Signals::Get<GameSignals::SeasonPassStarsEarnedSignal>().Dispatch(starsPerOrderCompletion, order);
}

// ---- Queries

std::set<std::string> OrderManager::GetRequestedItemIds() const {
    // Without an inventory manager nothing counts as requested: the set is empty, and
    // IsItemInOrder answers false.
    return inventoryManager ? inventoryManager->GetRequestedItemIds() : std::set<std::string>{};
}

bool OrderManager::IsItemInOrder(const std::string& itemId) const {
    return inventoryManager && inventoryManager->IsItemInOrder(itemId);
}
