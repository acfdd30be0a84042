/*
 * Reads the garbage bin's retention time and effect config from its asset, after the base item
 * fields.
 */
#include "game/effects/special/garbagebin/GarbageItemData.h"

#include "game/board/assets/AssetReader.h"

void GarbageItemData::Read(AssetReader& reader) {
    ItemData::Read(reader);
    reader.Field("itemRetentionDuration", itemRetentionDuration);
    reader.Link("garbageConfig", garbageConfig);
}
