#pragma once

#include "game/events/adreward/DailyAdRewardController.h"
#include "game/notifications/FlagNotificationProvider.h"

// The badge "daily_ad_reward": today's energy gift for an ad waits.
class AdDailyEventNotificationProvider
    : public FlagNotificationProvider<Lumivale::Events::DailyAdRewardController> {
public:
    AdDailyEventNotificationProvider()
        : FlagNotificationProvider("daily_ad_reward", NotificationEvents::EventType::SpecialEvent,
                                   "daily_ad_reward") {}
};
