#pragma once

#include <map>
#include <memory>
#include <string>

struct Order;

// The player's balances and standing; a new record is a new player's.
struct PlayerProgressData {
    int coins = 0;
    int gems = 30;
    int xp = 0;           // total XP since the start
    int level = 1;        // the stored level; a pending level-up does not change it
    int energy = 100;     // may exceed maxEnergy (rewards), up to the hard cap
    int maxEnergy = 100;  // regeneration stops here
    std::map<std::string, std::shared_ptr<Order>> completedOrders;  // this run's, by order id
};
