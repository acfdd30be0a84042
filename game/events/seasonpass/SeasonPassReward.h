#pragma once

#include <memory>

#include "engine/data/Json.h"
#include "game/events/core/SerializableRewardData.h"

struct RewardData;

namespace Lumivale::Events {

// One level of the season: its free and premium rewards (either may be missing). Every tenth
// shown level is a big one.
struct SeasonPassReward {
    int level = 0;  // 0-based
    std::shared_ptr<RewardData> freeReward;
    std::shared_ptr<RewardData> premiumReward;
    bool isBigReward = false;
};

// A level as the config file keeps it.
struct SerializableSeasonPassReward {
    int level = 0;
    SerializableRewardData freeReward;
    SerializableRewardData premiumReward;
    bool isBigReward = false;

    SeasonPassReward ToSeasonPassReward() const;
    static SerializableSeasonPassReward FromSeasonPassReward(const SeasonPassReward& row);
};

LUMI_JSON_RECORD(SerializableSeasonPassReward, level, freeReward, premiumReward, isBigReward)

}  // namespace Lumivale::Events
