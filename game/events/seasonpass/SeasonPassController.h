#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/clock/LocalDateTime.h"
#include "game/events/core/EventControllerOf.h"
#include "game/events/seasonpass/SeasonPassDefinition.h"
#include "game/events/seasonpass/SeasonPassProgress.h"

namespace Lumivale::Events {

// The season pass's rules. While the season is Active, completed orders add stars (AddStars);
// every starsPerLevel stars raise the level, up to the last. A level reached opens its free
// reward, and with the premium pass its premium reward, each claimed once. The record is reset
// whenever an update finds it from before the season's start or from another season. Claims
// return the row's reward without crediting it: the caller credits it.
class SeasonPassController : public EventControllerOf<SeasonPassDefinition> {
public:
    void UpdateEvent(const lumi::LocalDateTime& now) override;
    // Some reached level has a free reward, or with the pass a premium reward, to claim.
    bool CanClaim() override;
    // The first claimable reward in level order, the free one first at each level.
    std::shared_ptr<RewardData> ClaimReward() override;
    std::any GetProgressInfo() override { return BuildProgressInfo(); }
    void OnEventStart() override;
    void OnEventEnd() override;
    void OnEventExpired() override;
    void ResetProgress() override;

    SeasonPassProgressInfo BuildProgressInfo() const;
    void AddStars(int stars, const std::string& source);
    bool CanClaimFreeReward(int level) const;
    bool CanClaimPremiumReward(int level) const;
    std::shared_ptr<RewardData> ClaimFreeReward(int level);
    std::shared_ptr<RewardData> ClaimPremiumReward(int level);
    std::vector<std::shared_ptr<RewardData>> ClaimAllRewards(int level);
    void PurchasePremiumPass();
    int GetAvailableRewardCount() const;
    int GetClaimedFreeRewardsCount() const;
    int GetClaimedPremiumRewardsCount() const;
    void OnLevelUp(int newLevel);
    void OnPremiumPurchased();
    void SaveCustomData();

    const SeasonPassProgress& Record() const { return seasonProgress; }
    const SeasonPassDefinition* SeasonDefinition() const { return definition.get(); }

protected:
    const char* ControllerName() const override { return "SeasonPassController"; }
    void OnInitialized() override;

private:
    void ReadRecord();
    // The claim arrays hold one entry a level whatever the record was saved with.
    void FitArrays();
    bool CanClaim(int level, bool premium) const;
    std::shared_ptr<RewardData> Claim(int level, bool premium);
    int TotalLevels() const;

    SeasonPassProgress seasonProgress;
};

}  // namespace Lumivale::Events
