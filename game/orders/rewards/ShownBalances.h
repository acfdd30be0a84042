#pragma once

#include "engine/signal/Signal.h"
#include "game/orders/rewards/RewardData.h"

// What the counters show while paid rewards are still on their way: a reward is paid at once
// (the real balance, which is saved and which every check reads), and its icon then flies to its
// counter; until it lands the counter shows the balance less what is still flying. Coins, gems
// and energy are held; other rewards show at once.
class ShownBalances {
public:
    // A held amount was released: the counter of that type catches up.
    struct ChangedSignal : lumi::Signal<RewardData::RewardType> {};

    // The reward is paid and an icon is to show it; once per reward.
    static void Hold(RewardData& reward);
    // Its icon landed or went; once per reward, nothing for a reward not held.
    static void Release(RewardData& reward);
    // The balance a counter of the type shows for the real balance.
    static int Shown(RewardData::RewardType type, int real);

    // Nothing is flying any more (the reward manager went): every counter shows its balance.
    // Nothing is flying any more (the reward manager went): every counter shows its balance.
    static void Clear();

private:
    // The held amount of a counted type; none for the others.
    static int* HeldOf(RewardData::RewardType type);

    static inline int coins_ = 0;
    static inline int gems_ = 0;
    static inline int energy_ = 0;
};
