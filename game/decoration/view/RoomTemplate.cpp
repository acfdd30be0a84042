/*
 * Turns a room definition into the object tree that shows it. Build makes the sized object, gives
 * it the grey sprite, hands the grey, colour and mask sprite names to the colour fill, then lists
 * the decorations with their positions passed through ToView.
 */
#include "game/decoration/view/RoomTemplate.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/decoration/core/RoomDefinition.h"
#include "game/decoration/view/DecorationRoom2D.h"
#include "game/decoration/view/RoomColorFill.h"
#include "game/decoration/view/RoomPicture.h"

// Shares run right and down from the top left, view coordinates right and up from the centre, so y
// is flipped: (0, 0) becomes (-315, 420) and (0.5, 0.5) becomes (0, 0).
lumi::Vec2 RoomTemplate::ToView(lumi::Vec2 share) {
    return {(share.x - 0.5f) * kViewSize.x, (0.5f - share.y) * kViewSize.y};
}

lumi::Object* RoomTemplate::Build(lumi::Object& container, const RoomDefinition& room) {
    lumi::Object* object = container.CreateChild("Room_" + room.roomId);
    object->Rect().Place({0.5f, 0.5f}, {}, kViewSize);
    const RoomPicture::Sprites sprites = RoomPicture::For(room);
    auto* image = object->AddComponent<lumi::Image>();
    image->SetSprite(sprites.gray);
    image->SetRaycastTarget(false);

    auto* fill = object->AddComponent<RoomColorFill>();
    fill->whiteRoomTexture = sprites.gray;
    fill->colorRoomTexture = sprites.color;
    fill->maskTexture = sprites.mask;
    fill->colorizeEffect = "RoomColorize";

    auto* picture = object->AddComponent<DecorationRoom2D>();
    picture->roomId = room.roomId;
    picture->roomName = room.roomName;
    // A room without a prefab keeps an empty decoration list.
    if (room.roomPrefab) {
        for (const DecorationPlacement& placement : room.roomPrefab->decorationObjects) {
            DecorationObject2D entry;
            entry.definition = placement.definition;
            entry.indicatorPosition = ToView(placement.indicatorPosition);
            entry.hasIndicatorPosition = placement.hasIndicatorPosition;
            entry.center = ToView(placement.place.Center());
            entry.particleEffect = placement.particleEffect;
            picture->decorationObjects.push_back(entry);
        }
    }
    // Comes after the loop, so that every entry is already in the list.
    picture->BuildDecorationDictionary();
    return object;
}
