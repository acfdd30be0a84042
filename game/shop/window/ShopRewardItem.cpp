/*
 * Keeps the reward it is given and copies its icon and amount into the slot; a null reward is
 * stored but leaves the old picture and text in place.
 */
#include "game/shop/window/ShopRewardItem.h"

#include <string>
#include <utility>

#include "engine/ui/Image.h"
#include "engine/ui/RtlText.h"
#include "game/orders/rewards/RewardData.h"

void ShopRewardItem::Initialize(std::shared_ptr<RewardData> reward) {
    currentReward = std::move(reward);
    if (!currentReward)
        return;
    if (rewardIcon)
        rewardIcon->SetSprite(currentReward->icon);
    if (amountText)
        amountText->SetText(std::to_string(currentReward->amount));
}
