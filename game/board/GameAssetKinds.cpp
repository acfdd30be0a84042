/*
 * Ties the kind names written in data assets to the C++ classes that hold them, in one function
 * that goes through the list once. Name and class are given separately, so the compiler does not
 * check that they agree: when a class is renamed, its string has to stay as the assets spell it. A
 * new kind needs its header above and its own line in the list.
 */
#include "game/board/CurrencyItemData.h"
#include "game/board/DataAssetKinds.h"
#include "game/board/FirstBoardConfig.h"
#include "game/board/GarbageItemData.h"
#include "game/board/GeneratorItemData.h"
#include "game/board/HomeItemData.h"
#include "game/board/LimitedGeneratorItemData.h"
#include "game/board/LockedSlotItemData.h"
#include "game/board/MarketItemData.h"
#include "game/board/ObstacleItemData.h"
#include "game/board/TransmuterItemData.h"
#include "game/board/TreasureChestItemData.h"
#include "game/effects/DustCoverEffectConfig.h"
#include "game/effects/DustEffectConfig.h"
#include "game/effects/EffectConfig.h"
#include "game/effects/EffectDatabase.h"
#include "game/effects/FrozenEffectConfig.h"
#include "game/effects/GeneratorCooldownEffectConfig.h"
#include "game/effects/GeneratorLimitedUseEffectConfig.h"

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
    // From here on the kinds are no longer items but configs and a database.
    Register<EffectDatabase>("EffectDatabase");
    Register<FirstBoardConfig>("FirstBoardConfig");
    // EffectConfig goes in through RegisterBase, unlike the concrete effect configs after it,
    // which are kinds of their own.
    RegisterBase<EffectConfig>("EffectConfig");
    Register<GeneratorCooldownEffectConfig>("GeneratorCooldownEffectConfig");
    Register<GeneratorLimitedUseEffectConfig>("GeneratorLimitedUseEffectConfig");
    Register<DustEffectConfig>("DustEffectConfig");
    Register<DustCoverEffectConfig>("DustCoverEffectConfig");
    Register<FrozenEffectConfig>("FrozenEffectConfig");
}
