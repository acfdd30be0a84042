/*
 * Reads the link to the home's config after the base fields.
 */
#include "game/effects/special/home/HomeItemData.h"

#include "game/board/assets/AssetReader.h"

void HomeItemData::Read(AssetReader& reader) {
    ItemData::Read(reader);
    reader.Link("homeConfig", homeConfig);
}
