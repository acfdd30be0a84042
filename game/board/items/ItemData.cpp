/*
 * Fills the fields common to the item kinds: plain values through Field, references to other
 * definitions through Link. The subclasses' Read methods call this one first and then read their
 * own fields, so a field added here reaches them as well.
 */
#include "game/board/items/ItemData.h"

#include "game/board/assets/AssetReader.h"

void ItemData::Read(AssetReader& reader) {
    reader.Field("itemName", itemName);
    reader.Field("itemId", itemId);
    reader.Field("description", description);
    reader.Field("icon", icon);
    reader.Field("level", level);
    reader.Link("nextLevelItem", nextLevelItem);
    reader.Link("rootItem", rootItem);
    reader.Link("generator", generator);
    reader.Field("isGenerator", isGenerator);
    reader.Field("sellPrice", sellPrice);
    reader.Field("canBeSold", canBeSold);
    reader.Field("canBeGift", canBeGift);
    reader.Field("coinSpawnProbability", coinSpawnProbability);
}
