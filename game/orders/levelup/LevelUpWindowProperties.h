#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/window/WindowProperties.h"
#include "game/orders/rewards/RewardData.h"

// What the level-up window is opened with: the levels, the XP before the gain, the level's
// rewards and the callback that commits the new level once the rewards have landed.
class LevelUpWindowProperties : public lumi::WindowProperties {
public:
    LevelUpWindowProperties(int newLevel, int previousLevel, int currentXP,
                            std::vector<std::shared_ptr<RewardData>> rewards,
                            std::function<void()> onLevelUpComplete)
        : _newLevel(newLevel),
          _previousLevel(previousLevel),
          _currentXP(currentXP),
          _rewards(std::move(rewards)),
          _onLevelUpComplete(std::move(onLevelUpComplete)) {}

    int NewLevel() const { return _newLevel; }
    int PreviousLevel() const { return _previousLevel; }
    int CurrentXP() const { return _currentXP; }
    const std::vector<std::shared_ptr<RewardData>>& Rewards() const { return _rewards; }
    const std::function<void()>& OnLevelUpComplete() const { return _onLevelUpComplete; }

private:
    int _newLevel;
    int _previousLevel;
    int _currentXP;  // the XP total before the gain
    std::vector<std::shared_ptr<RewardData>> _rewards;
    std::function<void()> _onLevelUpComplete;
};
