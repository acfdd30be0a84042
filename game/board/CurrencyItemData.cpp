/*
 * Fills a currency item's definition from its data asset: the base item's part first, then the
 * currency, its amount and how collecting it looks.
 */
#include "game/board/CurrencyItemData.h"

#include "game/board/AssetReader.h"

void CurrencyItemData::Read(AssetReader& reader) {
    ItemData::Read(reader);
    reader.Enum(
        "currencyType", currencyType,
        {{"Coins", CurrencyType::Coins}, {"Gems", CurrencyType::Gems}, {"Energy", CurrencyType::Energy}});
    reader.Field("currencyValue", currencyValue);
    reader.Field("highlightColor", highlightColor);
    reader.Field("showParticleEffectOnCollect", showParticleEffectOnCollect);
}
