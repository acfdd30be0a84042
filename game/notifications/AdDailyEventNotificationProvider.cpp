/*
 * Turns the ad gift's CanClaim into a badge of count 1 or 0; without a controller it returns no
 * badge, so the base class announces nothing.
 */
#include "game/notifications/AdDailyEventNotificationProvider.h"

#include "game/events/adreward/DailyAdRewardController.h"
#include "game/events/managers/EventManager.h"

std::optional<EventNotificationProvider::Badge> AdDailyEventNotificationProvider::Query(
    Lumivale::Events::EventManager& events) {
    auto gift = events.GetEventController<Lumivale::Events::DailyAdRewardController>("daily_ad_reward");
    if (!gift)
        return std::nullopt;
    const bool canClaim = gift->CanClaim();
    return Badge{canClaim, canClaim ? 1 : 0};
}
