#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/signal/Signal.h"

class BoardManager;
class InventoryManager;
namespace Lumivale::Events {
class SeasonPassController;
}  // namespace Lumivale::Events
struct Order;

// Progression was forced (the level, the level after it, the XP added).
struct ForcedLevelProgressionSignal : lumi::Signal<int, int, int> {};

// The orders the player works on: at most three active orders drawn at random from the order
// store, always from the highest level up to the player's own that still has open orders. It
// completes an order's state once the completion sequence has taken the items and flown the
// coins: the order file is written, XP by the order formula is granted, a replacement is drawn
// and the level is checked. When every order of the level is done and XP is still short, it adds
// the missing XP so that the level-up starts; when the level changes, the orders of every lower
// level are reopened and a fresh set is drawn. It keeps no state of its own on disk.
//
// A component of the main window, which calls Initialize; no static instance. Others find it as
// the component of the UI target "OrderManager".
class OrderManager : public lumi::Component {
public:
    using OrdersUpdated = std::function<void(const std::vector<std::shared_ptr<Order>>&)>;
    static constexpr int TOTAL_LEVELS = 20;

    int maxActiveOrders = 3;
    float orderRefreshTime = 300;  // kept for the scene; nothing reads it
    int baseXPPerOrder = 10;
    float xpMultiplierPerLevel = 1.2f;
    bool forceProgressionOnAllOrdersComplete = true;
    int minimumOrdersForProgression = 3;  // kept for the scene; nothing reads it
    int starsPerOrderCompletion = 3;
    bool enableSeasonPassIntegration = true;
    lumi::Ref<BoardManager> boardManager;
    lumi::Ref<InventoryManager> inventoryManager;
    // Called with the manager's own active list whenever the active orders may have changed.
    OrdersUpdated OnOrdersUpdated;

    void Initialize();
    bool IsInitialized() const { return initialized_; }

    std::vector<std::shared_ptr<Order>> GetActiveOrders() const { return _activeOrders; }
    // The active order with that id, or none.
    std::shared_ptr<Order> FindActiveOrder(const std::string& orderId) const;
    // Takes the order's effect-free items off the board; false, removing nothing, when it is short.
    bool RemoveOrderItemsFromBoard(const Order& order);
    // The order's state after its items have left the board and its coins have flown.
    bool CompleteOrderStateOnly(const std::string& orderId);
    // Removal and state in one step, without coins, stars, signal or progression check.
    bool TryCompleteOrder(const std::string& orderId);
    // For testing: completes and pays the order, its items left on the board.
    void ForceCompleteOrder(const std::string& orderId);
    void CompleteFirstActiveOrder();

    int CalculateXPForOrder(const Order& order) const;
    int GetXPForOrder(const Order& order) const { return CalculateXPForOrder(order); }
    int GetBaseXPPerOrderForCurrentLevel() const;
    static int GetTotalOrdersForLevel(int level);
    int GetOrdersNeededForCurrentLevel() const { return GetTotalOrdersForLevel(_currentPlayerLevel); }
    int GetRemainingOrdersForLevel() const;
    int GetCompletedOrdersThisLevel() const { return static_cast<int>(_completedOrdersThisLevel.size()); }
    bool CanCompleteLevel() const;
    int CalculateRequiredXPPerOrderForGuaranteedProgression() const;
    int CurrentLevel() const { return _currentPlayerLevel; }

    std::set<std::string> GetRequestedItemIds() const;
    bool IsItemInOrder(const std::string& itemId) const;
    int GetStarsPerOrder() const { return starsPerOrderCompletion; }
    bool IsSeasonPassActive() const;

    void ShowCurrentLevelInfo() const;

protected:
    void OnDestroy() override;

private:
    // Open orders of the highest level from `playerLevel` down that has any.
    static std::vector<std::shared_ptr<Order>> GetAvailableOrdersLayered(int playerLevel);
    void LoadCompletedOrdersForCurrentLevel();
    void RefreshOrders();
    void AddNewOrderIfAvailable();
    // Marks the order completed, grants its XP and takes it off the active list.
    int CompleteState(const std::shared_ptr<Order>& order);
    void OrdersChanged();
    void UpdateRequirements();
    // The season pass's controller while its season runs, else none.
    std::shared_ptr<Lumivale::Events::SeasonPassController> ActiveSeason() const;
    // The order's stars, added to the running season (and announced, unless forced).
    void GiveSeasonPassStars(const std::shared_ptr<Order>& order, const char* source, bool announce);
    void CheckLevelProgression();
    void OnPlayerLevelChanged(int newLevel, int currentXP);

    std::vector<std::shared_ptr<Order>> _activeOrders;
    std::set<std::string> _completedOrdersThisLevel;
    int _currentPlayerLevel = 0;
    double _lastRefreshTime = 0;
    bool initialized_ = false;
    bool listening_ = false;
};
