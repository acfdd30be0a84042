#pragma once

#include <memory>
#include <vector>

#include "engine/core/Singleton.h"
#include "game/orders/levelup/LevelRewardConfig.h"

struct RewardData;

// Turns the level reward config into the reward records a level-up pays; the player's progress
// asks it for them while it exists. Without a config a level pays nothing (logged). A reward flies
// to the screen element its entry names, or, without a name, to where rewards of its type go.
class LevelRewardManager : public lumi::Singleton<LevelRewardManager> {
public:
    const LevelRewardConfig* _rewardConfig = nullptr;

    std::vector<std::shared_ptr<RewardData>> GetRewardsForLevel(int level) const;
    std::shared_ptr<RewardData> CreateRewardData(const LevelRewardConfig::LevelRewardData& levelReward,
                                                 int level) const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool ownsSource_ = false;
};
