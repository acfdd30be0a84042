#pragma once

#include <memory>

#include "engine/clock/TimeSpan.h"
#include "game/events/adreward/DailyAdRewardDefinition.h"
#include "game/events/adreward/DailyAdRewardProgress.h"
#include "game/events/core/EventControllerOf.h"

namespace Lumivale::Events {

// The daily ad reward's rules: one energy gift a local day, claimed after a rewarded ad. The
// claim-today flag clears at the first check of a later local day (an update, a load, or the
// claim itself). A claim is dated with the clock at that moment, so a claim just after midnight
// counts for the new day and a clock set back never opens a second claim. The claim returns the
// reward without crediting it; the window has it credited by the reward manager.
class DailyAdRewardController : public EventControllerOf<DailyAdRewardDefinition> {
public:
    void UpdateEvent(const lumi::LocalDateTime& now) override;
    bool CanClaim() override;
    std::shared_ptr<RewardData> ClaimReward() override;
    std::any GetProgressInfo() override { return BuildProgressInfo(); }
    void OnEventStart() override;
    void OnEventEnd() override;
    void OnEventExpired() override;
    void ResetProgress() override;

    DailyAdRewardProgressInfo BuildProgressInfo() const;
    lumi::TimeSpan GetTimeUntilNextClaim() const;
    void CheckDailyReset();
    void SaveCustomData();

protected:
    const char* ControllerName() const override { return "DailyAdRewardController"; }
    void OnInitialized() override;

private:
    void CreateFresh();
    lumi::LocalDateTime Today() const;

    DailyAdRewardProgress adProgress;
};

}  // namespace Lumivale::Events
