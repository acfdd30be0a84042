#pragma once

#include "game/notifications/EventNotificationProvider.h"

// The badge "season_pass": season rewards wait, counted over the reached levels (free ones, and
// premium ones with the pass). Also refreshed after every completed order, whose stars the
// order side has added by then.
class SeasonPassNotificationProvider : public EventNotificationProvider {
public:
    SeasonPassNotificationProvider()
        : EventNotificationProvider("season_pass", NotificationEvents::EventType::SeasonPass, "season_pass") {
    }

protected:
    std::optional<Badge> Query(Lumivale::Events::EventManager& events) override;
    void AddMoreTriggers(TimeManager* time) override;
    void RemoveMoreTriggers(TimeManager* time) override;
};
