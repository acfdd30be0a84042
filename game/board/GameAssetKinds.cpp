#include "game/board/CurrencyItemData.h"
#include "game/board/DataAssetKinds.h"
#include "game/board/GarbageItemData.h"
#include "game/board/GeneratorItemData.h"
#include "game/board/HomeItemData.h"
#include "game/board/LimitedGeneratorItemData.h"
#include "game/board/LockedSlotItemData.h"
#include "game/board/MarketItemData.h"
#include "game/board/ObstacleItemData.h"
#include "game/board/TransmuterItemData.h"
#include "game/board/TreasureChestItemData.h"
#include "game/effects/EffectConfig.h"
#include "game/effects/EffectDatabase.h"

// Every kind of data asset in assets/Data, by the name its "kind" member gives. Kinds of other
// parts of the game (effect configs, customers, rooms, rewards) are registered here as well.
void DataAssetKinds::RegisterGameKinds() {
    Register<ItemData>("ItemData");
    Register<GeneratorItemData>("GeneratorItemData");
    Register<LimitedGeneratorItemData>("LimitedGeneratorItemData");
    Register<CurrencyItemData>("CurrencyItemData");
    Register<LockedSlotItemData>("LockedSlotItemData");
    Register<ObstacleItemData>("ObstacleItemData");
    Register<TransmuterItemData>("TransmuterItemData");
    Register<GarbageItemData>("GarbageItemData");
    Register<MarketItemData>("MarketItemData");
    Register<HomeItemData>("HomeItemData");
    Register<TreasureChestItemData>("TreasureChestItemData");
    Register<EffectDatabase>("EffectDatabase");
    RegisterBase<EffectConfig>("EffectConfig");
}
