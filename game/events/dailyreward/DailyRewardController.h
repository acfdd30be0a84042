#pragma once

#include <memory>

#include "engine/clock/LocalDateTime.h"
#include "engine/core/Ref.h"
#include "game/events/core/IEventController.h"
#include "game/events/dailyreward/DailyRewardProgress.h"

namespace Lumivale::Events {

class DailyRewardDefinition;

// The weekly login reward's rules. Each claim takes the first unclaimed slot, at most one a local
// day (00:00 to 00:00), so a missed day is not lost: the row goes on at the next claim. The row
// starts afresh when an update finds its last update in an earlier week, and a full row from an
// earlier week when it is next looked at. Claims and countdowns are measured from the clock at
// the moment they are asked, and a claim stamped later than now (a clock set back) still counts
// as today's, so setting the clock back never opens a second claim.
class DailyRewardController : public IEventController {
public:
    static constexpr int DAILY_RESET_HOUR = 0;

    std::string EventId() const override;
    EventState State() const override;
    std::shared_ptr<EventDefinition> Definition() const override;
    std::shared_ptr<EventProgress> Progress() const override { return progress; }

    void Initialize(std::shared_ptr<EventDefinition> definition, std::shared_ptr<EventProgress> progress,
                    lumi::Ref<TimeManager> timeManager) override;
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

private:
    void ReadRecord();
    void SaveCustomData();
    int TotalDays() const;
    // The clock now; the time of the last update when there is no time service.
    lumi::LocalDateTime Now() const;

    lumi::LocalDateTime currentTime;
    std::shared_ptr<DailyRewardDefinition> definition;
    std::shared_ptr<EventProgress> progress;
    DailyRewardProgress dailyProgress;
    lumi::Ref<TimeManager> timeManager;
};

}  // namespace Lumivale::Events
