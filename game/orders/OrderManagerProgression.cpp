// XP per order, forced progression, the level change and the manager's diagnostic listing.
#include <cmath>

#include "engine/clock/Rounding.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "game/board/GameSignals.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/orders/Order.h"
#include "game/orders/OrderDatabase.h"
#include "game/orders/OrderManager.h"

using lumi::Format;
using lumi::Log;
using lumi::Signals;

// Base XP grows by a fixed factor for each level above the first. With the default 10 and 1.2,
// level 1 gives 10, level 3 gives 14.4 rounded to 14, and level 5 gives 20.736 rounded to 21.
int OrderManager::GetBaseXPPerOrderForCurrentLevel() const {
    // In single precision, as the XP curve of the player's progress.
    const auto power = static_cast<float>(std::pow(xpMultiplierPerLevel, _currentPlayerLevel - 1));
    const float product = static_cast<float>(baseXPPerOrder) * power;
    return static_cast<int>(lumi::RoundHalfToEven(product));
}

// Adds a bonus for larger orders, capped at half the base. At a base of 21 the cap is 10: two rows
// with three items in all give 6 + 6 - 5 = 7, so 28 XP, while three rows with five items give 14,
// cut to 10, so 31 XP. One row with a single item gives no bonus.
int OrderManager::CalculateXPForOrder(const Order& order) const {
    const int base = GetBaseXPPerOrderForCurrentLevel();
    int bonus = 0;
    const std::vector<Order::OrderItem> rows = order.Requirements();
    if (!rows.empty()) {
        int items = 0;
        for (const Order::OrderItem& row : rows)
            items += row.quantity;
        bonus = std::min(3 * static_cast<int>(rows.size()) + 2 * items - 5, base / 2);
    }
    const int xp = base + bonus;
    Log::Info(Format("XP Calculation - Level: {0}, Base XP: {1}, Complexity Bonus: {2}, Final XP: {3}",
                     _currentPlayerLevel, base, bonus, xp));
    return xp;
}

int OrderManager::GetTotalOrdersForLevel(int level) {
    return OrderDatabase::GetTotalOrderCountForLevel(level);
}

int OrderManager::GetRemainingOrdersForLevel() const {
    return static_cast<int>(OrderDatabase::GetAvailableOrders(_currentPlayerLevel).size());
}

// A level without orders counts as complete, since 0 >= 0.
bool OrderManager::CanCompleteLevel() const {
    return GetCompletedOrdersThisLevel() >= GetTotalOrdersForLevel(_currentPlayerLevel);
}

int OrderManager::CalculateRequiredXPPerOrderForGuaranteedProgression() const {
    const int orders = GetTotalOrdersForLevel(_currentPlayerLevel);
    // Returns early so that the division below never has a zero divisor.
    if (orders <= 0)
        return 0;
    const int needed = PlayerProgress::XPRequiredForNextLevel() - PlayerProgress::CurrentXP();
    // Rounded up so that the orders together reach the target: 100 XP over 3 orders gives 34 each,
    // 102 in all. The casts matter, as integer division would drop the fraction before ceil sees
    // it.
    return static_cast<int>(std::ceil(static_cast<float>(needed) / static_cast<float>(orders)));
}

void OrderManager::CheckLevelProgression() {
    // A local copy, because adding XP below can change _currentPlayerLevel through the level
    // listener. The signal then still names the level that was left.
    const int level = _currentPlayerLevel;
    const int total = GetTotalOrdersForLevel(level);
    const int done = GetCompletedOrdersThisLevel();
    Log::Info(
        Format("Level Progression Check - Level: {0}, Orders Completed: {1}, Total Orders for Level: {2}",
               level, done, total));
    const int missing = PlayerProgress::XPRequiredForNextLevel() - PlayerProgress::CurrentXP();
    if (done < total) {
        // Orders of the level are still to be done, so it goes on normally. Past this point the
        // count is short but the database offers nothing more.
        if (GetRemainingOrdersForLevel() > 0)
            return;
        Log::Warning("No more orders available but level not completed. Check order database.");
        if (!forceProgressionOnAllOrdersComplete)
            return;
        Log::Info("Forcing progression due to no available orders and minimum orders met.");
        // With enough XP already there is nothing to add, and no forced-progression signal is
        // sent.
        if (missing <= 0)
            return;
        PlayerProgress::AddXP(missing);
        Signals::Get<ForcedLevelProgressionSignal>().Dispatch(level, level + 1, missing);
        return;
    }
    Log::Info(Format("Player has completed all {0} orders for level {1}!", total, level));
    // The last level returns before any XP is added, as there is no next level to push towards.
    if (level >= TOTAL_LEVELS) {
        Log::Info("Last level - not forcing progression");
        return;
    }
    if (missing <= 0) {
        Log::Info("Player has enough XP and will level up naturally!");
        return;
    }
    // In this branch the setting only picks the wording of the log; the missing XP is added either
    // way. In the branch without available orders above, it decides whether XP is added.
    if (forceProgressionOnAllOrdersComplete)
        Log::Info(
            Format("Player completed all orders but needs {0} more XP. Forcing progression...", missing));
    else
        Log::Warning("Player completed all orders but doesn't have enough XP! Forcing progression anyway.");
    PlayerProgress::AddXP(missing);
    Signals::Get<ForcedLevelProgressionSignal>().Dispatch(level, level + 1, missing);
    Log::Info(Format(forceProgressionOnAllOrdersComplete
                         ? "Forced progression: Added {0} XP to complete level {1}"
                         : "Auto-progression triggered: Added {0} XP to level up from level {1}",
                     missing, level));
}

void OrderManager::OnPlayerLevelChanged(int newLevel, int /*currentXP*/) {
    // Signals for the same or a lower level are ignored, so a repeated signal does not redraw the
    // orders.
    if (newLevel <= _currentPlayerLevel)
        return;
    Log::Info(Format("Player leveled up from {0} to {1}!", _currentPlayerLevel, newLevel));
    _currentPlayerLevel = newLevel;
    _completedOrdersThisLevel.clear();
    // On reaching level 4, levels 1, 2 and 3 are reopened. This happens before the refresh, since
    // the draw falls back to lower levels when the new one has no open orders.
    for (int level = 1; level < newLevel; ++level)
        OrderDatabase::ResetAllOrdersForLevel(level);
    RefreshOrders();
    // Sent after the refresh, so receivers get the newly drawn list.
    Signals::Get<GameSignals::OrdersRefreshedForNewLevelSignal>().Dispatch(_activeOrders);
}

void OrderManager::ShowCurrentLevelInfo() const {
    const int required = PlayerProgress::XPRequiredForNextLevel();
    const int xp = PlayerProgress::CurrentXP();
    Log::Info("=== CURRENT LEVEL INFO ===");
    Log::Info(Format("Current Level: {0}", _currentPlayerLevel));
    Log::Info(Format("Current XP: {0}", xp));
    Log::Info(Format("XP Required for Next Level: {0}", required));
    Log::Info(Format("XP Needed: {0}", required - xp));
    Log::Info(Format("Active Orders: {0}", _activeOrders.size()));
    Log::Info(Format("Completed Orders This Level: {0}", GetCompletedOrdersThisLevel()));
    Log::Info(Format("Total Orders For This Level: {0}", GetOrdersNeededForCurrentLevel()));
    Log::Info(Format("Available Orders Remaining: {0}", GetRemainingOrdersForLevel()));
    Log::Info(Format("Can Complete Level: {0}", CanCompleteLevel()));
    Log::Info("Active Orders:");
    for (size_t i = 0; i < _activeOrders.size(); ++i) {
        const Order& order = *_activeOrders[i];
        std::string rows;
        for (const Order::OrderItem& row : order.requiredItems)
            rows += (rows.empty() ? "" : ", ") + Format("{0}x{1}", row.itemId, row.quantity);
        // The XP is calculated while the arguments are built, and CalculateXPForOrder logs a line
        // of its own, so that line appears before each order's entry. Numbering starts at 1.
        Log::Info(Format("  {0}. {1} - Requires: [{2}] - Reward: {3} - XP: {4}", i + 1, order.orderId, rows,
                         order.reward, CalculateXPForOrder(order)));
    }
    Log::Info("========================");
}
