#pragma once

#include "game/events/shopoffer/DailyShopOfferController.h"
#include "game/notifications/FlagNotificationProvider.h"

// The badge "daily_shop_offer": today's shop offer has not been taken.
class DailyShopOfferNotificationProvider
    : public FlagNotificationProvider<Lumivale::Events::DailyShopOfferController> {
public:
    DailyShopOfferNotificationProvider()
        : FlagNotificationProvider("daily_shop_offer", NotificationEvents::EventType::SpecialEvent,
                                   "daily_shop_offer") {}
};
