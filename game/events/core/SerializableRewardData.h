#pragma once

#include <memory>
#include <string>

#include "engine/data/Json.h"
#include "game/orders/rewards/RewardData.h"

namespace Lumivale::Events {

// A reward as files write it: its type as the integer value of RewardData::RewardType, the
// amount, a description and, for an item reward, the item's id. Event progress and dialogue
// answers keep their rewards in this form and turn them into RewardData when they pay them.
struct SerializableRewardData {
    int type = 0;
    int amount = 0;
    std::string description;
    std::string itemId;

    // A new reward with the type, amount and description, and the item of that id when the id is
    // not empty (none when the item database has no such item); every other field as a new
    // RewardData has it.
    std::shared_ptr<RewardData> ToRewardData() const;
    // The saved form of a reward; the item id is its item's, or empty.
    static SerializableRewardData FromRewardData(const RewardData& reward);

    // An amount from 0 to RewardData::kMaxAmount (a type the game does not know pays nothing).
    void HoldWithinRanges();

    bool operator==(const SerializableRewardData&) const = default;
};

LUMI_JSON_RECORD(SerializableRewardData, type, amount, description, itemId)

}  // namespace Lumivale::Events
