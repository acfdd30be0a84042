#include "game/events/seasonpass/SeasonPassReward.h"

namespace Lumivale::Events {

namespace {

// A row written without one of its rewards reads back as an empty reward: nothing to give.
std::shared_ptr<RewardData> Rebuilt(const SerializableRewardData& saved) {
    if (saved.amount == 0 && saved.itemId.empty())
        return nullptr;
    return saved.ToRewardData();
}

}  // namespace

SeasonPassReward SerializableSeasonPassReward::ToSeasonPassReward() const {
    return SeasonPassReward{level, Rebuilt(freeReward), Rebuilt(premiumReward), isBigReward};
}

SerializableSeasonPassReward SerializableSeasonPassReward::FromSeasonPassReward(const SeasonPassReward& row) {
    SerializableSeasonPassReward saved;
    saved.level = row.level;
    saved.isBigReward = row.isBigReward;
    if (row.freeReward)
        saved.freeReward = SerializableRewardData::FromRewardData(*row.freeReward);
    if (row.premiumReward)
        saved.premiumReward = SerializableRewardData::FromRewardData(*row.premiumReward);
    return saved;
}

}  // namespace Lumivale::Events
