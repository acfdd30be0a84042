#include "game/orders/levelup/LevelRewardManager.h"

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
    if (!ClaimInstance())
        return;
    ownsSource_ = true;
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
    UITargetRegistry* targets = UITargetRegistry::Instance();
    if (!levelReward.targetUIKey.empty() && targets)
        reward->targetUI = targets->GetTarget(levelReward.targetUIKey);
    if (const RewardManager* rewards = RewardManager::Instance())
        rewards->AutoConfigureRewardVisual(reward.get());
    return reward;
}
