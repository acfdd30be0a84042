#pragma once

namespace lumi {
class Object;
class Scene;
}  // namespace lumi

class PopupRewardTarget;
class RewardManager;

// The looks of rewards on screen, built in code: the fly-in icon, the claim pop and the season-pass
// button that star icons fly to.
class RewardTemplates {
public:
    // The reward's picture with an amount badge; it never takes pointer hits.
    static lumi::Object* FlyIcon(lumi::Object& parent);
    // The same, a little larger, as a claim pop.
    static lumi::Object* ClaimPop(lumi::Object& parent);
    // A round button under the right end of the status bar that slides out while stars fly to it.
    // It stays hidden until the season pass runs.
    static PopupRewardTarget* SeasonPassButton(lumi::Object& window);
};

// The scene's reward manager with the reward registry of assets/Data/Rewards and the templates
// above.
RewardManager* BuildRewardManager(lumi::Scene& scene);
