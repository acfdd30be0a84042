#pragma once

#include <any>
#include <memory>
#include <string>

#include "engine/clock/LocalDateTime.h"
#include "engine/core/Ref.h"
#include "game/events/core/EventState.h"

struct RewardData;
class TimeManager;

namespace Lumivale::Events {

class EventDefinition;
class EventProgress;

// What the event manager asks of every kind's controller. A controller joins one definition with
// the player's progress record in it; it writes its kind's record into the progress record's
// customData itself, and the manager writes the file. Claims return the reward without crediting
// it: whoever claims credits it (the manager's claim, or a window through the reward manager).
class IEventController {
public:
    virtual ~IEventController() = default;

    // The definition's id; empty without a definition.
    virtual std::string EventId() const = 0;
    // The progress record's state; NotStarted without a record.
    virtual EventState State() const = 0;
    virtual std::shared_ptr<EventDefinition> Definition() const = 0;
    virtual std::shared_ptr<EventProgress> Progress() const = 0;

    // Keeps the three when the definition is of the controller's kind (else logs and keeps
    // nothing), and reads the kind's record from customData, or starts a fresh one.
    virtual void Initialize(std::shared_ptr<EventDefinition> definition,
                            std::shared_ptr<EventProgress> progress, lumi::Ref<TimeManager> timeManager) = 0;
    // Brings the event up to the local time: its state from the window, the kind's own periods,
    // the update stamps.
    virtual void UpdateEvent(const lumi::LocalDateTime& currentTime) = 0;
    virtual bool CanClaim() = 0;
    // Records the claim and returns what it gives, or none when nothing can be claimed.
    virtual std::shared_ptr<RewardData> ClaimReward() = 0;
    // A new view record of the kind (DailyRewardProgressInfo, ...), for windows and badges.
    virtual std::any GetProgressInfo() = 0;
    virtual void OnEventStart() = 0;
    virtual void OnEventEnd() = 0;
    virtual void OnEventExpired() = 0;
    // A fresh record of the kind, written into customData.
    virtual void ResetProgress() = 0;
};

}  // namespace Lumivale::Events
