/*
 * Reads the generator's own members first, then queues limitedUseConfig for linking.
 */
#include "game/board/LimitedGeneratorItemData.h"

#include "game/board/AssetReader.h"

void LimitedGeneratorItemData::Read(AssetReader& reader) {
    GeneratorItemData::Read(reader);
    reader.Link("limitedUseConfig", limitedUseConfig);
}
