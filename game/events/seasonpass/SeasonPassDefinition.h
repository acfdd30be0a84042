#pragma once

#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "game/events/core/EventDefinition.h"
#include "game/events/seasonpass/SeasonPassReward.h"

namespace Lumivale::Events {

// The monthly season pass: from day startDayOfMonth for durationDays, orders give stars, every
// starsPerLevel stars raise the level, and each of the totalLevels levels has a free and a
// premium reward. rewards[i] belongs to level i; the file keeps serializedRewards.
class SeasonPassDefinition : public EventDefinition {
public:
    const char* ClassName() const override { return "SeasonPassDefinition"; }
    // An id, and one saved row per level.
    bool IsValid() const override;
    // The monthly window, logged as the season's; other schedule types as the base does.
    void CalculateSchedule(const lumi::LocalDateTime& now) override;

    void ReconstructRewards();
    void PrepareForSerialization();
    // From 1 to kMaxLevels levels of 1 to kMaxStarsPerLevel stars, no more saved rows than
    // levels can take, a price from 0 to RewardData::kMaxAmount.
    void HoldWithinRanges();
    static constexpr int kMaxLevels = 100;
    static constexpr int kMaxStarsPerLevel = 1000;
    // The row of a level, or none outside the rows.
    const SeasonPassReward* GetRewardForLevel(int level) const;
    std::shared_ptr<RewardData> GetFreeRewardForLevel(int level) const;
    std::shared_ptr<RewardData> GetPremiumRewardForLevel(int level) const;

    int totalLevels = 50;
    int starsPerLevel = 10;
    int seasonDurationDays = 25;  // kept in the file; the season's length is durationDays
    std::string premiumProductId;
    int premiumPrice = 0;
    std::vector<SerializableSeasonPassReward> serializedRewards;
    std::vector<SeasonPassReward> rewards;
};

LUMI_JSON_RECORD(SeasonPassDefinition, LUMI_EVENT_DEFINITION_MEMBERS, totalLevels, starsPerLevel,
                 seasonDurationDays, premiumProductId, premiumPrice, serializedRewards)

}  // namespace Lumivale::Events
