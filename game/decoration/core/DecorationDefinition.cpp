/*
 * Fills a decoration from its asset record; the keys are spelled like the members, and changing
 * one here cuts off the values in existing asset files.
 */
#include "game/decoration/core/DecorationDefinition.h"

#include "game/board/assets/AssetReader.h"

void DecorationDefinition::Read(AssetReader& reader) {
    reader.Field("decorationId", decorationId);
    reader.Field("displayName", displayName);
    reader.Field("goldCost", goldCost);
    reader.Field("unlockLevel", unlockLevel);
    reader.Field("icon", icon);
    reader.Field("dialogueFile", dialogueFile);
    reader.Field("progressValue", progressValue);
}
