#include "game/notifications/RelationshipGiftsNotificationProvider.h"

#include "engine/core/Log.h"
#include "game/events/gifts/RelationshipGiftController.h"
#include "game/events/managers/EventManager.h"

std::optional<EventNotificationProvider::Badge> RelationshipGiftsNotificationProvider::Query(
    Lumivale::Events::EventManager& events) {
    auto gifts = events.GetEventController<Lumivale::Events::RelationshipGiftController>("relationship_gift");
    if (!gifts) {
        lumi::Log::Error("[RelationshipGiftsNotificationProvider] Relationship gift controller not found!");
        return std::nullopt;
    }
    return Badge{gifts->CanClaim(), gifts->GetAvailableGiftCount()};
}
