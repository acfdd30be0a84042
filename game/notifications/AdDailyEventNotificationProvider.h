#pragma once

#include "game/notifications/EventNotificationProvider.h"

// The badge "daily_ad_reward": today's energy gift for an ad waits. Also announced once it has
// started.
class AdDailyEventNotificationProvider : public EventNotificationProvider {
public:
    AdDailyEventNotificationProvider()
        : EventNotificationProvider("daily_ad_reward", NotificationEvents::EventType::SpecialEvent,
                                    "daily_ad_reward") {
        updateAtStart = true;
    }

protected:
    std::optional<Badge> Query(Lumivale::Events::EventManager& events) override;
};
