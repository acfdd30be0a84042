/*
 * Reads a garbage item: the base item's part, then retention time and config.
 */
#include "game/board/GarbageItemData.h"

#include "game/board/AssetReader.h"

void GarbageItemData::Read(AssetReader& reader) {
    ItemData::Read(reader);
    reader.Field("itemRetentionDuration", itemRetentionDuration);
    reader.Link("garbageConfig", garbageConfig);
}
