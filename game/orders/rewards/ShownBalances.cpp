/*
 * Keeps one running total per counted currency of what is still flying, and subtracts it from the
 * real balance on display.
 */
#include "game/orders/rewards/ShownBalances.h"

#include <algorithm>

using Type = RewardData::RewardType;

int* ShownBalances::HeldOf(Type type) {
    switch (type) {
        case Type::Coins:
        case Type::Currency:
            return &coins_;
        case Type::Gems:
            return &gems_;
        case Type::Energy:
            return &energy_;
        default:
            return nullptr;
    }
}

void ShownBalances::Hold(RewardData& reward) {
    int* held = HeldOf(reward.type);
    if (!held || reward.shownHeld || reward.isSpend || reward.amount <= 0)
        return;
    reward.shownHeld = true;
    *held += reward.amount;
}

// The floor at zero covers a reward released after Clear, whose flag is still set. The signal goes
// out last, so a listener that calls Shown reads the lowered total.
void ShownBalances::Release(RewardData& reward) {
    int* held = HeldOf(reward.type);
    if (!held || !reward.shownHeld)
        return;
    reward.shownHeld = false;
    *held = std::max(0, *held - reward.amount);
    lumi::Signals::Get<ChangedSignal>().Dispatch(reward.type);
}

// With a balance of 120 and 50 held, the counter shows 70.
int ShownBalances::Shown(Type type, int real) {
    const int* held = HeldOf(type);
    return held ? std::max(0, real - *held) : real;
}

void ShownBalances::Clear() {
    coins_ = gems_ = energy_ = 0;
}
