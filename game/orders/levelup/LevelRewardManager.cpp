/*
 * Registers itself with the player's progress as the source of level rewards and converts config
 * entries into new RewardData records on request. The claimed singleton instance alone registers,
 * and it withdraws the callback when destroyed.
 */
#include "game/orders/levelup/LevelRewardManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/orders/rewards/RewardData.h"
#include "game/orders/rewards/RewardManager.h"
#include "game/screens/ui/UITargetRegistry.h"

namespace {

constexpr const char* kNoConfig = "LevelRewardManager: No reward configuration assigned!";

}  // namespace

void LevelRewardManager::Awake() {
    // A second instance stops here with ownsSource_ still false, so destroying it leaves the first
    // one's callback in place.
    if (!ClaimInstance())
        return;
    ownsSource_ = true;
    // The callback captures this, so it must not outlive the component; OnDestroy clears it.
    PlayerProgress::SetLevelRewardSource([this](int level) { return GetRewardsForLevel(level); });
}

// The scene sets the config after the component is made.
void LevelRewardManager::Start() {
    if (!_rewardConfig)
        lumi::Log::Error(kNoConfig);
}

void LevelRewardManager::OnDestroy() {
    if (ownsSource_)
        PlayerProgress::SetLevelRewardSource(nullptr);
}

std::vector<std::shared_ptr<RewardData>> LevelRewardManager::GetRewardsForLevel(int level) const {
    std::vector<std::shared_ptr<RewardData>> rewards;
    if (!_rewardConfig) {
        lumi::Log::Error(kNoConfig);
        return rewards;
    }
    for (const LevelRewardConfig::LevelRewardData& reward : _rewardConfig->GetRewardsForLevel(level))
        rewards.push_back(CreateRewardData(reward, level));
    return rewards;
}

std::shared_ptr<RewardData> LevelRewardManager::CreateRewardData(
    const LevelRewardConfig::LevelRewardData& levelReward, int level) const {
    auto reward = std::make_shared<RewardData>();
    reward->type = levelReward.type;
    reward->amount = levelReward.amount;
    reward->itemData = levelReward.itemData;
    reward->source = lumi::Format("Level {0} Reward", level);
    if (const UITargetRegistry* targets = UITargetRegistry::Instance()) {
        // Without a key of its own a reward flies where rewards of its type go.
        if (!levelReward.targetUIKey.empty()) {
            reward->targetUI = targets->GetTarget(levelReward.targetUIKey);
        } else if (const std::string key = UITargetRegistry::KeyFor(levelReward.type); !key.empty()) {
            // Starts null and the lookup's result is not tested, so a type without a registered
            // target is no error here.
            lumi::Object* target = nullptr;
            targets->TryGetTarget(key, target);
            reward->targetUI = target;
        }
    }
    // Runs last, when the record's type, amount, item and target are already filled in.
    if (const RewardManager* rewards = RewardManager::Instance())
        rewards->AutoConfigureRewardVisual(reward.get());
    return reward;
}
