#pragma once

#include <memory>

#include "engine/clock/LocalDateTime.h"
#include "game/events/core/EventControllerOf.h"
#include "game/events/gifts/RelationshipGiftDefinition.h"
#include "game/events/gifts/RelationshipGiftProgress.h"

namespace Lumivale::Events {

// Relationship gifts: one gift every cooldownHours, up to maxStacks waiting, claimed one at a
// time. During play an update adds at most one due gift; at start-up the gifts that fell due
// while the game was closed are added on the cooldown grid of the last gift. A claim that empties
// the stack restarts the clock from now. A record that cannot be read starts again with an empty
// stack and the next gift one cooldown away, so a broken file never hands out a full stack; a
// saved stack holds at most the event's most. A clock set back never lengthens the wait: no gift
// time stays later than now, and the next gift is never more than one cooldown away. The event is
// always running.
class RelationshipGiftController : public EventControllerOf<RelationshipGiftDefinition> {
public:
    void UpdateEvent(const lumi::LocalDateTime& now) override;
    bool CanClaim() override { return giftProgress.currentStacks > 0; }
    std::shared_ptr<RewardData> ClaimReward() override;
    std::any GetProgressInfo() override { return BuildProgressInfo(); }
    void OnEventStart() override;
    void OnEventEnd() override;
    void OnEventExpired() override;
    void ResetProgress() override;

    RelationshipGiftProgressInfo BuildProgressInfo() const;
    int GetAvailableGiftCount() const { return giftProgress.currentStacks; }
    lumi::LocalDateTime CalculateNextGenerationTime(const lumi::LocalDateTime& from) const;
    void GenerateGift(const lumi::LocalDateTime& time);
    void ProcessOfflineGeneration(const lumi::LocalDateTime& now);
    void SaveCustomData();
    const RelationshipGiftProgress& Record() const { return giftProgress; }

protected:
    const char* ControllerName() const override { return "RelationshipGiftController"; }
    void OnInitialized() override;

private:
    // A new player's record: one gift waiting.
    void StartFresh(const lumi::LocalDateTime& time);
    // After an unreadable record: nothing waiting, the next gift one cooldown away.
    void StartEmpty(const lumi::LocalDateTime& time);
    void LogStacks() const;
    // The clock as it reads now, set back or not: the last gift no later than now and the next
    // one no later than a cooldown from now; saved when that changes the record.
    void HoldTimesWithin(const lumi::LocalDateTime& now);

    RelationshipGiftProgress giftProgress;
};

}  // namespace Lumivale::Events
