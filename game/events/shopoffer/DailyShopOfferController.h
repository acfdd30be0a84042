#pragma once

#include <memory>

#include "game/events/core/EventControllerOf.h"
#include "game/events/shopoffer/DailyShopOfferDefinition.h"
#include "game/events/shopoffer/DailyShopOfferProgress.h"

namespace Lumivale::Events {

// The once-a-local-day flag behind the shop's daily offer. The flag clears at the first check of
// a later day (an update, the load, a claim); a claim returns a zero-coin reward that only marks
// it, so the event manager's claim records it. The times come from the clock as they are asked.
class DailyShopOfferController : public EventControllerOf<DailyShopOfferDefinition> {
public:
    void UpdateEvent(const lumi::LocalDateTime& now) override;
    bool CanClaim() override;
    std::shared_ptr<RewardData> ClaimReward() override;
    std::any GetProgressInfo() override;
    void OnEventStart() override {}
    void OnEventEnd() override {}
    void OnEventExpired() override {}
    void ResetProgress() override;

    void CheckDailyReset();
    void Save();

protected:
    const char* ControllerName() const override { return "DailyShopOfferController"; }
    void OnInitialized() override;

private:
    lumi::LocalDateTime Today() const;

    DailyShopOfferProgress offerProgress;
};

}  // namespace Lumivale::Events
