#pragma once

// Level-ups: the level reward config as a data-asset kind, the level reward manager's scene object
// with the config of assets/Data/Rewards, and the level-up window.
struct LevelRewardsFeature {
    static void Register();
};
