#pragma once

#include "game/notifications/EventNotificationProvider.h"

// The badge "daily_rewards": today's weekly login reward waits. Also refreshed every minute and
// on every resume.
class DailyRewardNotificationProvider : public EventNotificationProvider {
public:
    DailyRewardNotificationProvider()
        : EventNotificationProvider("daily_rewards", NotificationEvents::EventType::DailyReward,
                                    "weekly_daily_reward") {}

protected:
    std::optional<Badge> Query(Lumivale::Events::EventManager& events) override;
    void AddMoreTriggers(TimeManager* time) override;
    void RemoveMoreTriggers(TimeManager* time) override;
};
