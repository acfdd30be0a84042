#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/clock/LocalDateTime.h"
#include "engine/clock/TimeSpan.h"
#include "engine/data/Json.h"
#include "game/events/seasonpass/SeasonPassReward.h"

namespace Lumivale::Events {

// The player's record of one season, kept as compact JSON in the event's customData.
// seasonStartTimeStamp (Unix seconds of the season's start) ties the record to its season, so
// it never carries into the next one; 0 in records written before it was kept.
struct SeasonPassProgress {
    SeasonPassProgress() = default;
    explicit SeasonPassProgress(int levels)
        : claimedFreeRewards(static_cast<size_t>(std::max(levels, 0)), false),
          claimedPremiumRewards(static_cast<size_t>(std::max(levels, 0)), false) {}

    // Level 0, no stars, no pass, nothing claimed; the arrays keep their lengths.
    void Reset();
    // A level below the most a season has (the season's own levels are held by its controller),
    // stars within ReadLimits::kMaxCount, no more claim flags than levels, a start within the
    // saved times.
    void HoldWithinRanges();

    int currentLevel = 0;  // 0-based; every level up to it is reached
    int currentStars = 0;  // towards the next level; grows on at the last level
    int totalStarsEarned = 0;
    bool hasPremiumPass = false;
    std::vector<bool> claimedFreeRewards;
    std::vector<bool> claimedPremiumRewards;
    int64_t seasonStartTimeStamp = 0;
    lumi::LocalDateTime premiumPurchaseDate;  // not saved
};

LUMI_JSON_RECORD(SeasonPassProgress, currentLevel, currentStars, totalStarsEarned, hasPremiumPass,
                 claimedFreeRewards, claimedPremiumRewards, seasonStartTimeStamp)

// What the window and the badge read of the season, made on request. The claim arrays and the
// rows are the record's and the definition's own.
struct SeasonPassProgressInfo {
    int currentLevel = 0;
    int currentStars = 0;
    int starsPerLevel = 0;
    int totalLevels = 0;
    int totalStarsEarned = 0;
    bool hasPremiumPass = false;
    const std::vector<bool>* claimedFreeRewards = nullptr;
    const std::vector<bool>* claimedPremiumRewards = nullptr;
    const std::vector<SeasonPassReward>* rewards = nullptr;
    lumi::TimeSpan timeUntilEnd;
    float progressPercentage = 0;       // currentLevel / totalLevels; 0 without levels
    float starsProgressPercentage = 0;  // currentStars / starsPerLevel; 0 without a level size

    const SeasonPassReward* GetRewardForLevel(int level) const;
    std::shared_ptr<RewardData> GetFreeRewardForLevel(int level) const;
    std::shared_ptr<RewardData> GetPremiumRewardForLevel(int level) const;
};

}  // namespace Lumivale::Events
