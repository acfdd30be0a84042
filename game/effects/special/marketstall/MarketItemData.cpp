/*
 * Loads the stall's hold time, price multiplier and linked effect config after the base item
 * fields.
 */
#include "game/effects/special/marketstall/MarketItemData.h"

#include "game/board/assets/AssetReader.h"

void MarketItemData::Read(AssetReader& reader) {
    ItemData::Read(reader);
    reader.Field("sellCooldown", sellCooldown);
    reader.Field("priceMultiplier", priceMultiplier);
    reader.Link("marketConfig", marketConfig);
}
