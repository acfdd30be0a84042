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
// season-pass and ad-free flags to the settings. A reward is paid whole and at once, in a
// transaction (Pay, saved before it returns); its icon only shows it, the counter it flies to
// catching up as it lands (ShownBalances). Three ways to show rewards:
//   fly-in   ShowRewardsBeforeContinue makes one batch of icons appear and wait; its
//            StartRewardAnimations later pays the batch's rewards not paid yet and sends the
//            batch's icons, and only them, 0.1 s apart to their targets (RewardFlyIn.cpp);
//   claim    pays at once; pops rise and fade where the reward was claimed;
//   spend    up to 8 icons leave the coin or gem counter for what is being bought and credit
//            nothing, the caller having paid already (both in RewardClaimFlows.cpp).
// A payer whose step also writes a record (an order, a room, a claim) runs it in its own
// Transaction, so that the record and the payment are saved together.
// Every call's callback runs exactly once, when each of its icons has ended or is found gone.
// Positions are screen points; icons are made under the parent the caller names.
class RewardManager : public lumi::Singleton<RewardManager> {
public:
    using Callback = std::function<void()>;
    using Rewards = std::vector<std::shared_ptr<RewardData>>;
    // One call's waiting icons; 0 is none.
    using RewardBatch = int;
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

    // Credits the reward by its type, with its sound; a spend, or a reward paid already, is never
    // credited. For a reward no icon shows.
    void ApplyReward(const std::shared_ptr<RewardData>& rewardData) const;
    // Pays every reward not paid yet at once, in a transaction, holding it back from its counter
    // until its icon lands.
    void Pay(const Rewards& rewards) const;
    // An icon of a paid reward landed (with the reward's sound) or went: its counter catches up.
    static void Land(RewardData& reward);

    // Fly-in (RewardFlyIn.cpp).
    RewardBatch ShowRewardsBeforeContinue(Rewards rewards, std::vector<lumi::Vec2> screenPositions,
                                          lumi::Object* parentTransform, Callback onAllRewardsSpawned);
    // Pays the batch and flies its icons; one asked for while the batch still spawns flies once
    // its last icon is there. An unknown or empty batch calls back at once.
    void StartRewardAnimations(RewardBatch batch, Callback onAllComplete);
    // Pays the rewards at once, shows them and flies them as soon as they have appeared.
    void PayAndFly(Rewards rewards, std::vector<lumi::Vec2> screenPositions, lumi::Object* parentTransform,
                   Callback onAllComplete);
    void ShowAndAnimateRewardsWithPopup(Rewards starRewards, std::vector<lumi::Vec2> spawnPositions,
                                        lumi::Object* parentTransform, Callback onComplete);
    RewardAnimator* CreateRewardAnimatorAtScreenPosition(const std::shared_ptr<RewardData>& rewardData,
                                                         lumi::Vec2 screenPosition,
                                                         lumi::Object* parentTransform);
    void AnimateRewardAppearance(RewardAnimator& rewardAnimator) const;
    static void MoveRewardToTargetCanvas(RewardAnimator& rewardAnimator);
    static lumi::Object* GetRewardTarget(const RewardAnimator* rewardAnimator);
    // Icons spawned and not sent yet.
    int WaitingRewardCount() const;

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
    // Removes a batch that waits to fly, its icons with it; nothing of it is paid.
    void CancelRewards(RewardBatch batch);
    void CancelAllClaimRewards();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // One call's icons waiting for their fly-out.
    struct WaitingBatch {
        Rewards rewards;
        std::vector<lumi::Ref<RewardAnimator>> icons;
        bool spawning = true;
        bool flyAsked = false;
        Callback onFlown;
    };

    // Fills each record's look, and its icon by type when it still has none.
    void PrepareLooks(const Rewards& rewards) const;
    // The balance change of a reward, logged, without a sound.
    void Credit(RewardData& reward) const;
    lumi::Routine SpawnRewards(RewardBatch batch, std::vector<lumi::Vec2> screenPositions,
                               lumi::Ref<lumi::Object> parent, Callback onAllRewardsSpawned);
    void Send(RewardBatch batch);
    lumi::Routine FlyOut(std::vector<lumi::Ref<RewardAnimator>> batch, Callback onAllComplete);
    lumi::Routine PopUpAndFly(Rewards starRewards, std::vector<lumi::Vec2> spawnPositions,
                              lumi::Ref<lumi::Object> parent, Callback onComplete);
    lumi::Routine SpawnClaimRewards(Rewards rewards, lumi::Vec2 point, lumi::Ref<lumi::Object> parent,
                                    Callback onAllComplete);
    lumi::Routine PlaySpend(Rewards records, std::vector<lumi::Vec2> positions,
                            lumi::Ref<lumi::Object> parent, Callback onComplete);

    std::vector<lumi::Ref<ClaimRewardAnimator>> _activeClaimRewards;
    // Spawned icons no fly-out has taken yet, by batch.
    std::map<RewardBatch, WaitingBatch> waiting_;
    RewardBatch lastBatch_ = 0;
    // Icons a fly-out has taken and not sent yet.
    std::vector<lumi::Ref<RewardAnimator>> sending_;
};
