#pragma once

// Rewards: the reward configs and registry as data-asset kinds, and the reward manager's scene
// object.
struct RewardsFeature {
    static void Register();
};
