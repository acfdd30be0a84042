/*
 * Ties the gift definition type to its controller and the window's screen id to its builder, so
 * both can be made on demand.
 */
#include "game/events/gifts/RelationshipGiftFeature.h"

#include "game/events/gifts/RelationshipGiftController.h"
#include "game/events/gifts/RelationshipGiftWindowTemplate.h"
#include "game/events/managers/EventControllers.h"
#include "game/scene/GameWindowTemplates.h"
#include "game/screens/windows/ScreenIds.h"

void RelationshipGiftFeature::Register() {
    // The template pair decides which controller class serves this definition class.
    Lumivale::Events::EventControllers::Register<Lumivale::Events::RelationshipGiftDefinition,
                                                 Lumivale::Events::RelationshipGiftController>();
    GameWindowTemplates::Add(ScreenIds::RelationshipGiftWindow, BuildRelationshipGiftWindow);
}
