/*
 * Reads the base item members, then the clearing cost, and queues the reward reference for
 * linking.
 */
#include "game/board/ObstacleItemData.h"

#include "game/board/AssetReader.h"

void ObstacleItemData::Read(AssetReader& reader) {
    ItemData::Read(reader);
    reader.Field("requiredEnergyToClear", requiredEnergyToClear);
    reader.Link("rewardWhenCleared", rewardWhenCleared);
}
