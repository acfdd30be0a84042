/*
 * Converts rewards between the form files keep and the RewardData the game pays out. Only type,
 * amount, description and item id make the round trip; visuals such as the icon have to be filled
 * in again afterwards.
 */
#include "game/events/core/SerializableRewardData.h"

#include "engine/data/ReadLimits.h"
#include "game/board/items/ItemData.h"
#include "game/board/items/ItemDatabase.h"

namespace Lumivale::Events {

std::shared_ptr<RewardData> SerializableRewardData::ToRewardData() const {
    auto reward = std::make_shared<RewardData>();
    // The number is cast unchecked, so a type the game does not know passes through as it is.
    reward->type = static_cast<RewardData::RewardType>(type);
    reward->amount = amount;
    reward->description = description;
    if (!itemId.empty())
        reward->itemData = ItemDatabase::GetItem(itemId);
    return reward;
}

void SerializableRewardData::HoldWithinRanges() {
    lumi::ReadLimits::Hold(amount, 0, RewardData::kMaxAmount);
}

SerializableRewardData SerializableRewardData::FromRewardData(const RewardData& reward) {
    SerializableRewardData saved;
    saved.type = static_cast<int>(reward.type);
    saved.amount = reward.amount;
    saved.description = reward.description;
    // A reward without an item leaves the id empty, which ToRewardData takes as no lookup.
    if (reward.itemData)
        saved.itemId = reward.itemData->itemId;
    return saved;
}

}  // namespace Lumivale::Events
