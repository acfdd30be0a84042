/*
 * Adds the currency fields to the base item's. The asset names its currency as text, and the table
 * of names below turns "Gems", for example, into CurrencyType::Gems.
 */
#include "game/board/items/CurrencyItemData.h"

#include "game/board/assets/AssetReader.h"

void CurrencyItemData::Read(AssetReader& reader) {
    ItemData::Read(reader);
    reader.Enum(
        "currencyType", currencyType,
        {{"Coins", CurrencyType::Coins}, {"Gems", CurrencyType::Gems}, {"Energy", CurrencyType::Energy}});
    reader.Field("currencyValue", currencyValue);
    reader.Field("highlightColor", highlightColor);
    reader.Field("showParticleEffectOnCollect", showParticleEffectOnCollect);
}
