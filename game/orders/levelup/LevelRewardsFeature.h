#pragma once

// Level rewards: the level reward config as a data-asset kind, and the level reward manager's
// scene object with the config of assets/Data/Rewards.
struct LevelRewardsFeature {
    static void Register();
};
