#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "game/events/managers/EventManager.h"
#include "game/notifications/NotificationEvents.h"

class TimeManager;

// One badge made from one event: as soon as it is built it registers its badge id with its kind
// and listens to the event manager's claims and state changes of its event (so it hears the
// state of every event the manager announces when it starts), and to each new local day; each of
// those announces the badge anew, the state first, then the count. A kind's provider says what
// the badge is (Query) and which further moments refresh it.
class EventNotificationProvider : public lumi::Component {
public:
    void UpdateNotification();

protected:
    struct Badge {
        bool hasNewContent = false;
        int count = 0;
    };

    EventNotificationProvider(std::string notificationId, NotificationEvents::EventType eventType,
                              std::string eventId)
        : notificationId_(std::move(notificationId)), eventType_(eventType), eventId_(std::move(eventId)) {}

    const std::string& EventId() const { return eventId_; }
    // The controller of the event, of the kind; logs the error `missing`, when given, without one.
    template <class Controller>
    std::shared_ptr<Controller> FindController(Lumivale::Events::EventManager& events,
                                               const char* missing = nullptr) const {
        std::shared_ptr<Controller> controller = events.GetEventController<Controller>(eventId_);
        if (!controller && missing)
            lumi::Log::Error(missing);
        return controller;
    }
    // The badge from the event's controller; none (nothing announced) without one.
    virtual std::optional<Badge> Query(Lumivale::Events::EventManager& events) = 0;
    // The kind's own triggers, added with the others and removed when destroyed.
    virtual void AddMoreTriggers(TimeManager*) {}
    virtual void RemoveMoreTriggers(TimeManager*) {}
    // The kind's provider announces once at the end of its start.
    bool updateAtStart = false;

    void AddListeners() override;
    void Start() override;
    void RemoveListeners() override;

private:
    std::string notificationId_;
    NotificationEvents::EventType eventType_;
    std::string eventId_;
    lumi::Ref<Lumivale::Events::EventManager> events_;
    lumi::Ref<TimeManager> time_;
};
