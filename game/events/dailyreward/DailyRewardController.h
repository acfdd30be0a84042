#pragma once

#include <memory>

#include "engine/clock/LocalDateTime.h"
#include "game/events/core/EventControllerOf.h"
#include "game/events/dailyreward/DailyRewardDefinition.h"
#include "game/events/dailyreward/DailyRewardProgress.h"

namespace Lumivale::Events {

// The weekly login reward's rules. Each claim takes the first unclaimed slot, at most one a local
// day (00:00 to 00:00), so a missed day is not lost: the row goes on at the next claim. The row
// starts afresh when an update finds its last update in an earlier week, and a full row from an
// earlier week when it is next looked at. Claims and countdowns are measured from the clock at
// the moment they are asked, and a claim stamped later than now (a clock set back) still counts
// as today's, so setting the clock back never opens a second claim.
class DailyRewardController : public EventControllerOf<DailyRewardDefinition> {
public:
    static constexpr int DAILY_RESET_HOUR = 0;

    void UpdateEvent(const lumi::LocalDateTime& now) override;
    bool CanClaim() override;
    std::shared_ptr<RewardData> ClaimReward() override;
    std::any GetProgressInfo() override;
    void OnEventStart() override;
    void OnEventEnd() override;
    void OnEventExpired() override;
    void ResetProgress() override;

    DailyRewardProgressInfo BuildProgressInfo();
    int GetClaimedCount() const;
    bool IsFullyCompleted() const;
    int GetConsecutiveDays() const { return dailyProgress.consecutiveDays; }
    int GetNextClaimableDay() const;
    static lumi::LocalDateTime GetCurrentClaimDay(const lumi::LocalDateTime& time) { return time.Date(); }
    static lumi::LocalDateTime GetNextClaimPeriodStart(const lumi::LocalDateTime& time) {
        return time.Date().AddDays(1);
    }
    bool HasClaimedInCurrentPeriod(const lumi::LocalDateTime& time) const;

protected:
    const char* ControllerName() const override { return "DailyRewardController"; }
    void OnInitialized() override;

private:
    void SaveCustomData();
    int TotalDays() const;

    DailyRewardProgress dailyProgress;
};

}  // namespace Lumivale::Events
