#pragma once

#include "game/notifications/EventNotificationProvider.h"

// The badge "relationship_gifts": hearts wait, counted as they have piled up.
class RelationshipGiftsNotificationProvider : public EventNotificationProvider {
public:
    RelationshipGiftsNotificationProvider()
        : EventNotificationProvider("relationship_gifts", NotificationEvents::EventType::RelationshipGift,
                                    "relationship_gift") {}

protected:
    std::optional<Badge> Query(Lumivale::Events::EventManager& events) override;
};
