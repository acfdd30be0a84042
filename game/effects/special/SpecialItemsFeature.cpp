#include "game/effects/special/SpecialItemsFeature.h"

#include "game/board/assets/DataAssetKinds.h"
#include "game/effects/special/GarbageItemData.h"
#include "game/effects/special/HomeItemData.h"
#include "game/effects/special/MarketItemData.h"
#include "game/effects/special/TransmuterItemData.h"
#include "game/effects/special/TreasureChestItemData.h"

void SpecialItemsFeature::Register() {
    DataAssetKinds::Register<TransmuterItemData>("TransmuterItemData");
    DataAssetKinds::Register<GarbageItemData>("GarbageItemData");
    DataAssetKinds::Register<MarketItemData>("MarketItemData");
    DataAssetKinds::Register<HomeItemData>("HomeItemData");
    DataAssetKinds::Register<TreasureChestItemData>("TreasureChestItemData");
}
