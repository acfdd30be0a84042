#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"
#include "game/orders/rewards/RewardData.h"

namespace lumi {
class Object;
}  // namespace lumi

class ClaimRewardAnimator;
class RewardAnimator;
class RewardRegistry;

// The one place where every reward of the game is shown and credited. Payers hand it RewardData
// records; it gives each its look from the reward registry, shows it, and credits it by its type
// (ApplyReward): coins, gems and energy to the player's progress, items to the prize stack, the
// season-pass and ad-free flags to the settings. Three ways to show rewards:
//   fly-in   ShowRewardsBeforeContinue makes the icons appear and puts them in one shared list;
//            StartRewardAnimations later sends every icon in that list, whoever made it, 0.1 s
//            apart to its target, crediting each as it lands (RewardFlyIn.cpp);
//   claim    pops rise and fade where the reward was claimed and credit when they end;
//   spend    up to 8 icons leave the coin or gem counter for what is being bought and credit
//            nothing, the caller having paid already (both in RewardClaimFlows.cpp).
// Every call's callback runs exactly once, when each of its icons has ended or is found gone.
// Positions are screen points; icons are made under the parent the caller names.
class RewardManager : public lumi::Singleton<RewardManager> {
public:
    using Callback = std::function<void()>;
    using Rewards = std::vector<std::shared_ptr<RewardData>>;
    // Builds an icon under a parent and returns the icon's root object.
    using ObjectTemplate = std::function<lumi::Object*(lumi::Object& parent)>;

    const RewardRegistry* rewardRegistry = nullptr;
    ObjectTemplate _rewardAnimatorPrefab;
    // Animated templates by the name reward configs give them.
    std::map<std::string, ObjectTemplate> animatedTemplates;
    float _rewardSpawnDelay = 0.07f;
    float _rewardAppearDuration = 0.5f;
    lumi::Ease _appearEase = lumi::Ease::OutBack;
    ObjectTemplate _claimRewardAnimatorPrefab;
    float _claimRewardSpawnDelay = 0.1f;

    // Looks.
    void AutoConfigureRewardVisual(RewardData* rewardData) const;
    std::string GetRewardIcon(RewardData::RewardType rewardType) const;

    // Credits the reward by its type; a spend is never credited.
    void ApplyReward(const std::shared_ptr<RewardData>& rewardData) const;

    // Fly-in (RewardFlyIn.cpp).
    void ShowRewardsBeforeContinue(Rewards rewards, std::vector<lumi::Vec2> screenPositions,
                                   lumi::Object* parentTransform, Callback onAllRewardsSpawned);
    void StartRewardAnimations(Callback onAllComplete);
    void ShowAndAnimateRewardsWithPopup(Rewards starRewards, std::vector<lumi::Vec2> spawnPositions,
                                        lumi::Object* parentTransform, Callback onComplete);
    RewardAnimator* CreateRewardAnimatorAtScreenPosition(const std::shared_ptr<RewardData>& rewardData,
                                                         lumi::Vec2 screenPosition,
                                                         lumi::Object* parentTransform);
    void AnimateRewardAppearance(RewardAnimator& rewardAnimator) const;
    static void MoveRewardToTargetCanvas(RewardAnimator& rewardAnimator);
    static lumi::Object* GetRewardTarget(const RewardAnimator* rewardAnimator);
    // Icons spawned and not sent yet.
    int WaitingRewardCount() const { return static_cast<int>(_activeRewards.size()); }

    // Claim and spend (RewardClaimFlows.cpp).
    void ShowClaimRewards(Rewards rewards, lumi::Vec2 claimPosition, lumi::Object* parentTransform,
                          Callback onAllComplete);
    void ShowClaimRewards(Rewards rewards, const lumi::Object& claimButton, lumi::Object* parentTransform,
                          Callback onAllComplete);
    void ShowSingleClaimReward(std::shared_ptr<RewardData> reward, const lumi::Object& claimPosition,
                               lumi::Object* parentTransform, Callback onComplete);
    void ShowSpendAnimation(RewardData::RewardType currencyType, int amount, lumi::Object* targetTransform,
                            lumi::Object* parentTransform, Callback onComplete);
    ClaimRewardAnimator* CreateClaimRewardAtPosition(const std::shared_ptr<RewardData>& rewardData,
                                                     lumi::Vec2 screenPosition,
                                                     lumi::Object* parentTransform);
    static lumi::Vec2 GetSpreadOffset(int index, int total);

    void CancelAllRewards();
    void CancelAllClaimRewards();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Fills each record's look, and its icon by type when it still has none.
    void PrepareLooks(const Rewards& rewards) const;
    lumi::Routine SpawnRewards(Rewards rewards, std::vector<lumi::Vec2> screenPositions,
                               lumi::Ref<lumi::Object> parent, Callback onAllRewardsSpawned);
    lumi::Routine FlyOut(std::vector<lumi::Ref<RewardAnimator>> batch, Callback onAllComplete);
    lumi::Routine PopUpAndFly(Rewards starRewards, std::vector<lumi::Vec2> spawnPositions,
                              lumi::Ref<lumi::Object> parent, Callback onComplete);
    lumi::Routine SpawnClaimRewards(Rewards rewards, lumi::Vec2 point, lumi::Ref<lumi::Object> parent,
                                    Callback onAllComplete);
    lumi::Routine PlaySpend(Rewards records, std::vector<lumi::Vec2> positions,
                            lumi::Ref<lumi::Object> parent, Callback onComplete);

    std::vector<lumi::Ref<ClaimRewardAnimator>> _activeClaimRewards;
    // The shared list: spawned icons no fly-out has taken yet, in spawn order.
    std::vector<lumi::Ref<RewardAnimator>> _activeRewards;
    // Icons a fly-out has taken and not sent yet.
    std::vector<lumi::Ref<RewardAnimator>> sending_;
};
