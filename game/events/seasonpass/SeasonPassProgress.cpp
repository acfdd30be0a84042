/*
 * Resets the season record, bounds its values and looks up reward rows for the progress info. The
 * bounds use the largest season allowed, since the record does not know its own season's level
 * count; the controller's FitArrays then narrows the level.
 */
#include "game/events/seasonpass/SeasonPassProgress.h"

#include <algorithm>

#include "engine/data/ReadLimits.h"
#include "game/events/seasonpass/SeasonPassDefinition.h"

namespace Lumivale::Events {

void SeasonPassProgress::Reset() {
    currentLevel = 0;
    currentStars = 0;
    totalStarsEarned = 0;
    hasPremiumPass = false;
    // Overwrites the flags in place, which keeps one entry a level.
    std::fill(claimedFreeRewards.begin(), claimedFreeRewards.end(), false);
    std::fill(claimedPremiumRewards.begin(), claimedPremiumRewards.end(), false);
    // Back to 0, meaning no season yet; the controller writes the new start at its next Active
    // update.
    seasonStartTimeStamp = 0;
    premiumPurchaseDate = lumi::LocalDateTime::MinValue();
}

void SeasonPassProgress::HoldWithinRanges() {
    lumi::ReadLimits::Hold(currentLevel, 0, SeasonPassDefinition::kMaxLevels - 1);
    lumi::ReadLimits::HoldCount(currentStars);
    lumi::ReadLimits::HoldCount(totalStarsEarned);
    for (std::vector<bool>* claimed : {&claimedFreeRewards, &claimedPremiumRewards}) {
        // Drops flags from the end: of 130, the first 100 stay.
        if (claimed->size() > static_cast<size_t>(SeasonPassDefinition::kMaxLevels))
            claimed->resize(SeasonPassDefinition::kMaxLevels);
    }
    lumi::ReadLimits::Hold(seasonStartTimeStamp, 0, lumi::ReadLimits::kLatestTime);
}

const SeasonPassReward* SeasonPassProgressInfo::GetRewardForLevel(int level) const {
    // The info may have been built without a definition, which leaves rewards null.
    if (!rewards || level < 0 || level >= static_cast<int>(rewards->size()))
        return nullptr;
    return &(*rewards)[static_cast<size_t>(level)];
}

std::shared_ptr<RewardData> SeasonPassProgressInfo::GetFreeRewardForLevel(int level) const {
    const SeasonPassReward* row = GetRewardForLevel(level);
    return row ? row->freeReward : nullptr;
}

std::shared_ptr<RewardData> SeasonPassProgressInfo::GetPremiumRewardForLevel(int level) const {
    const SeasonPassReward* row = GetRewardForLevel(level);
    return row ? row->premiumReward : nullptr;
}

}  // namespace Lumivale::Events
