/*
 * Reads the base item fields, then the energy needed and the reward link.
 */
#include "game/board/items/ObstacleItemData.h"

#include "game/board/assets/AssetReader.h"

void ObstacleItemData::Read(AssetReader& reader) {
    ItemData::Read(reader);
    reader.Field("requiredEnergyToClear", requiredEnergyToClear);
    reader.Link("rewardWhenCleared", rewardWhenCleared);
}
