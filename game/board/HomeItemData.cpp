/*
 * Reads a home item: the base item's part, then its config.
 */
#include "game/board/HomeItemData.h"

#include "game/board/AssetReader.h"

void HomeItemData::Read(AssetReader& reader) {
    ItemData::Read(reader);
    reader.Link("homeConfig", homeConfig);
}
