#pragma once

#include <memory>
#include <string>

#include "engine/clock/Clock.h"
#include "engine/clock/LocalDateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/text/Format.h"
#include "game/board/time/TimeManager.h"
#include "game/events/core/EventDefinition.h"
#include "game/events/core/EventProgress.h"
#include "game/events/core/IEventController.h"

namespace Lumivale::Events {

// The part every kind's controller shares: it keeps the definition (of its own class), the
// progress record and the time service, answers the id, state, definition and progress, and
// refuses a definition of another kind with "[<controller>] Invalid definition type: <class>".
// A kind derives from EventControllerOf<ItsDefinition>, names itself in ControllerName and reads
// its own record in OnInitialized.
template <class KindDefinition>
class EventControllerOf : public IEventController {
public:
    std::string EventId() const override { return definition ? definition->eventId : std::string(); }
    EventState State() const override { return progress ? progress->state : EventState::NotStarted; }
    std::shared_ptr<EventDefinition> Definition() const override { return definition; }
    std::shared_ptr<EventProgress> Progress() const override { return progress; }

    void Initialize(std::shared_ptr<EventDefinition> eventDefinition, std::shared_ptr<EventProgress> eventProgress,
                    lumi::Ref<TimeManager> time) override {
        auto typed = std::dynamic_pointer_cast<KindDefinition>(eventDefinition);
        if (!typed || !eventProgress) {
            lumi::Log::Error(lumi::Format("[{0}] Invalid definition type: {1}", ControllerName(),
                                          eventDefinition ? eventDefinition->ClassName() : "none"));
            return;
        }
        definition = std::move(typed);
        progress = std::move(eventProgress);
        timeManager = time;
        currentTime = time ? time->GetCurrentTime() : lumi::Clock::LocalNow();
        OnInitialized();
    }

protected:
    virtual const char* ControllerName() const = 0;
    // Reads the kind's record from the progress record's customData, or starts a fresh one.
    virtual void OnInitialized() = 0;

    // The clock at this moment; the time of the last update without a time service.
    lumi::LocalDateTime Now() const {
        if (TimeManager* time = timeManager.Get())
            return time->GetCurrentTime();
        return currentTime;
    }

    // The state by the window: NotStarted before it, Expired (with OnEventExpired) at or after
    // its end, else Active.
    EventState SetStateFromWindow(const lumi::LocalDateTime& now) {
        if (now < definition->calculatedStartTime) {
            progress->state = EventState::NotStarted;
        } else if (now >= definition->calculatedEndTime) {
            progress->state = EventState::Expired;
            OnEventExpired();
        } else {
            progress->state = EventState::Active;
        }
        return progress->state;
    }

    lumi::LocalDateTime currentTime;  // of the last Initialize or UpdateEvent
    std::shared_ptr<KindDefinition> definition;
    std::shared_ptr<EventProgress> progress;
    lumi::Ref<TimeManager> timeManager;
};

}  // namespace Lumivale::Events
