/*
 * Loads a room and its picture from an asset record, and checks that the picture places the
 * decorations the room lists. The small readers turn plain number lists into rectangles and
 * points, falling back to defaults when the count is wrong.
 */
#include "game/decoration/core/RoomDefinition.h"

#include <algorithm>

#include "game/board/assets/AssetReader.h"
#include "game/decoration/core/DecorationDefinition.h"

bool RoomDefinition::ValidateRoomPrefab(std::vector<std::string>& missingDecorations) const {
    // Clearing before the picture check lets a caller tell the failures apart: false with an empty
    // list means no picture, false with entries names what is missing.
    missingDecorations.clear();
    if (!roomPrefab)
        return false;
    for (const DecorationDefinition* decoration : defaultDecorations) {
        if (!decoration)
            continue;
        // Placements are matched by the definition's address, not by its id.
        const bool placed = std::any_of(
            roomPrefab->decorationObjects.begin(), roomPrefab->decorationObjects.end(),
            [decoration](const DecorationPlacement& entry) { return entry.definition == decoration; });
        if (!placed)
            missingDecorations.push_back(decoration->decorationId);
    }
    return missingDecorations.empty();
}

namespace {

lumi::Rect ReadRect(const std::vector<float>& values) {
    if (values.size() != 4)
        return {};
    return {values[0], values[1], values[2], values[3]};
}

void ReadPlacement(AssetReader& reader, DecorationPlacement& entry) {
    reader.Link("definition", entry.definition);
    std::vector<float> place, indicator;
    reader.Field("place", place);
    entry.place = ReadRect(place);
    reader.Field("indicatorPosition", indicator);
    // The flag is set only for exactly two numbers, so a position of {0, 0} stays distinct from
    // none given.
    if (indicator.size() == 2) {
        entry.indicatorPosition = {indicator[0], indicator[1]};
        entry.hasIndicatorPosition = true;
    }
    reader.Field("particleEffect", entry.particleEffect);
    reader.Field("paint", entry.paint);
    reader.Field("color", entry.color);
}

}  // namespace

void RoomDefinition::Read(AssetReader& reader) {
    reader.Field("roomId", roomId);
    reader.Field("roomName", roomName);
    reader.Field("unlockLevel", unlockLevel);
    reader.Field("thumbnail", thumbnail);
    reader.LinkList("defaultDecorations", defaultDecorations);
    reader.Record("roomPrefab", [this](AssetReader& picture) {
        // The picture comes into being only inside this callback, starting from the defaults of
        // RoomTemplateData; until it runs, roomPrefab stays empty.
        RoomTemplateData& data = roomPrefab.emplace();
        picture.Field("wallColor", data.wallColor);
        picture.Field("floorColor", data.floorColor);
        picture.Field("floorTop", data.floorTop);
        picture.List("decorationObjects", data.decorationObjects, ReadPlacement);
    });
}
