/*
 * Reads the gift controller for the badge; the state and the count come from two separate calls,
 * and without a controller there is no badge to announce.
 */
#include "game/notifications/RelationshipGiftsNotificationProvider.h"

#include "game/events/gifts/RelationshipGiftController.h"

std::optional<EventNotificationProvider::Badge> RelationshipGiftsNotificationProvider::Query(
    Lumivale::Events::EventManager& events) {
    auto gifts = FindController<Lumivale::Events::RelationshipGiftController>(
        events, "[RelationshipGiftsNotificationProvider] Relationship gift controller not found!");
    if (!gifts)
        return std::nullopt;
    return Badge{gifts->CanClaim(), gifts->GetAvailableGiftCount()};
}
