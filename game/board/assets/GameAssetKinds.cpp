/*
 * Fills the asset kind registry with the board's items, configs and effects, pairing each C++ type
 * with the text its entries carry as "kind". An entry whose kind has no match in the registry is
 * left out by the loader, so a new asset class needs a line here or in another registration. Each
 * call writes its own entries, so their order does not matter.
 */
#include "game/board/assets/DataAssetKinds.h"
#include "game/board/firstboard/FirstBoardConfig.h"
#include "game/board/items/CurrencyItemData.h"
#include "game/board/items/GeneratorItemData.h"
#include "game/board/items/LimitedGeneratorItemData.h"
#include "game/board/items/LockedSlotItemData.h"
#include "game/board/items/ObstacleItemData.h"
#include "game/effects/EffectConfig.h"
#include "game/effects/EffectDatabase.h"
#include "game/effects/dust/DustCoverEffectConfig.h"
#include "game/effects/dust/DustEffectConfig.h"
#include "game/effects/frozen/FrozenEffectConfig.h"
#include "game/effects/generator/GeneratorCooldownEffectConfig.h"
#include "game/effects/generator/GeneratorLimitedUseEffectConfig.h"
#include "game/effects/special/GarbageItemData.h"
#include "game/effects/special/HomeItemData.h"
#include "game/effects/special/MarketItemData.h"
#include "game/effects/special/TransmuterItemData.h"
#include "game/effects/special/TreasureChestItemData.h"

// Every kind of data asset in assets/Data, by the name its "kind" member gives. Kinds of other
// parts of the game (effect configs, customers, rooms, rewards) are registered here as well.
void DataAssetKinds::RegisterGameKinds() {
    // The text must match the data exactly, including case. Registering also makes the type a link
    // target, and a subclass fits as well: a reference to ItemData accepts an ObstacleItemData.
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
    Register<FirstBoardConfig>("FirstBoardConfig");
    // Adds a link target but no factory: members typed EffectConfig can refer to the concrete
    // configs derived from it, while this call does not make "EffectConfig" a kind that entries
    // can use.
    RegisterBase<EffectConfig>("EffectConfig");
    Register<GeneratorCooldownEffectConfig>("GeneratorCooldownEffectConfig");
    Register<GeneratorLimitedUseEffectConfig>("GeneratorLimitedUseEffectConfig");
    Register<DustEffectConfig>("DustEffectConfig");
    Register<DustCoverEffectConfig>("DustCoverEffectConfig");
    Register<FrozenEffectConfig>("FrozenEffectConfig");
}
