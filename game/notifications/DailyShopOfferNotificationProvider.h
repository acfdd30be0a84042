#pragma once

#include "game/notifications/EventNotificationProvider.h"

// The badge "daily_shop_offer": today's shop offer has not been taken. Also announced once it has
// started.
class DailyShopOfferNotificationProvider : public EventNotificationProvider {
public:
    DailyShopOfferNotificationProvider()
        : EventNotificationProvider("daily_shop_offer", NotificationEvents::EventType::SpecialEvent,
                                    "daily_shop_offer") {
        updateAtStart = true;
    }

protected:
    std::optional<Badge> Query(Lumivale::Events::EventManager& events) override;
};
