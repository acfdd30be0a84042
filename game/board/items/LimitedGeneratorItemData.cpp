/*
 * Reads the generator's fields, then the link to its limited-use config.
 */
#include "game/board/items/LimitedGeneratorItemData.h"

#include "game/board/assets/AssetReader.h"

void LimitedGeneratorItemData::Read(AssetReader& reader) {
    GeneratorItemData::Read(reader);
    reader.Link("limitedUseConfig", limitedUseConfig);
}
