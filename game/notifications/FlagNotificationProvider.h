#pragma once

#include <string>
#include <utility>

#include "game/notifications/EventNotificationProvider.h"

// A badge that is a yes or no of its event's controller (Test: CanClaim unless the kind says
// otherwise): on with a count of 1, or off with 0; nothing is announced without the controller.
// Such badges are also announced once they have started.
template <class Controller>
class FlagNotificationProvider : public EventNotificationProvider {
protected:
    FlagNotificationProvider(std::string notificationId, NotificationEvents::EventType eventType,
                             std::string eventId)
        : EventNotificationProvider(std::move(notificationId), eventType, std::move(eventId)) {
        updateAtStart = true;
    }

    virtual bool Test(Controller& controller) const { return controller.CanClaim(); }

    std::optional<Badge> Query(Lumivale::Events::EventManager& events) override {
        auto controller = FindController<Controller>(events);
        if (!controller)
            return std::nullopt;
        const bool on = Test(*controller);
        return Badge{on, on ? 1 : 0};
    }
};
