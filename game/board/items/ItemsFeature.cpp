/*
 * Registers the item definition classes as data-asset kinds, the plain item and its specialised
 * forms alike. Each name is a separate string, so renaming a class does not change the name its
 * kind is registered under.
 */
#include "game/board/items/ItemsFeature.h"

#include "game/board/assets/DataAssetKinds.h"
#include "game/board/items/CurrencyItemData.h"
#include "game/board/items/GeneratorItemData.h"
#include "game/board/items/ItemData.h"
#include "game/board/items/LimitedGeneratorItemData.h"
#include "game/board/items/LockedSlotItemData.h"
#include "game/board/items/ObstacleItemData.h"

void ItemsFeature::Register() {
    DataAssetKinds::Register<ItemData>("ItemData");
    DataAssetKinds::Register<GeneratorItemData>("GeneratorItemData");
    DataAssetKinds::Register<LimitedGeneratorItemData>("LimitedGeneratorItemData");
    DataAssetKinds::Register<CurrencyItemData>("CurrencyItemData");
    DataAssetKinds::Register<LockedSlotItemData>("LockedSlotItemData");
    DataAssetKinds::Register<ObstacleItemData>("ObstacleItemData");
}
