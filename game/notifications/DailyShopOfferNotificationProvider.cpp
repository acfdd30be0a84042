/*
 * Turns the shop offer's CanClaim into a badge of count 1 or 0; without a controller it returns no
 * badge, so the base class announces nothing.
 */
#include "game/notifications/DailyShopOfferNotificationProvider.h"

#include "game/events/managers/EventManager.h"
#include "game/events/shopoffer/DailyShopOfferController.h"

std::optional<EventNotificationProvider::Badge> DailyShopOfferNotificationProvider::Query(
    Lumivale::Events::EventManager& events) {
    auto offer = events.GetEventController<Lumivale::Events::DailyShopOfferController>("daily_shop_offer");
    if (!offer)
        return std::nullopt;
    const bool canClaim = offer->CanClaim();
    return Badge{canClaim, canClaim ? 1 : 0};
}
