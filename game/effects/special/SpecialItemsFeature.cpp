#include "game/effects/special/SpecialItemsFeature.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "game/board/assets/DataAssetKinds.h"
#include "game/board/items/ItemData.h"
#include "game/effects/special/garbagebin/GarbageEffect.h"
#include "game/effects/special/garbagebin/GarbageEffectConfig.h"
#include "game/effects/special/garbagebin/GarbageItemController.h"
#include "game/effects/special/garbagebin/GarbageItemData.h"
#include "game/effects/special/home/HomeEffect.h"
#include "game/effects/special/home/HomeEffectConfig.h"
#include "game/effects/special/home/HomeItemController.h"
#include "game/effects/special/home/HomeItemData.h"
#include "game/effects/special/marketstall/MarketEffect.h"
#include "game/effects/special/marketstall/MarketEffectConfig.h"
#include "game/effects/special/marketstall/MarketItemController.h"
#include "game/effects/special/marketstall/MarketItemData.h"
#include "game/effects/special/SpecialItemStates.h"
#include "game/effects/special/transmuter/TransmuterCooldownEffect.h"
#include "game/effects/special/transmuter/TransmuterCooldownEffectConfig.h"
#include "game/effects/special/transmuter/TransmuterItemController.h"
#include "game/effects/special/transmuter/TransmuterItemData.h"
#include "game/effects/special/treasurechest/TreasureChestItemController.h"
#include "game/effects/special/treasurechest/TreasureChestItemData.h"
#include "game/effects/special/treasurechest/TreasureChestStateEffect.h"
#include "game/effects/special/treasurechest/TreasureChestStateEffectConfig.h"
#include "game/storage/save/EffectStateRecords.h"

using lumi::Log;

namespace {

std::string NameOf(const ItemControllerBase& item) {
    return item.GetItemData() ? item.GetItemData()->itemName : "(no item)";
}

// The saved state goes onto the effect the transmuter made for itself; the work goes on from
// its start time, so time away (or in the inventory) counts. A state saved without its start
// time restarts the full working time less the time away.
struct TransmuterRecord : EffectStateRecord<TransmuterCooldownEffect, TransmuterSaveState> {
    static Outcome Restore(ItemControllerBase& item, std::unique_ptr<Effect>, const State& state,
                           int64_t timePassed) {
        auto* transmuter = dynamic_cast<TransmuterItemController*>(&item);
        TransmuterCooldownEffect* effect = transmuter ? transmuter->CooldownEffect() : nullptr;
        if (!effect) {
            Log::Error("No existing transmuter effect found to update on " + NameOf(item));
            return Outcome::Kept;
        }
        effect->SetState(state.inputItemId, state.outputItemId, state.isTransmuting, state.hasOutputReady,
                         state.transmutationStartTimestamp);
        if (state.transmutationStartTimestamp == 0 && timePassed > 0)
            effect->AdjustCooldownForTimePassed(timePassed);
        transmuter->RefreshVisualsAfterLoad();
        Log::Info(lumi::Format("Transmuter effect state updated - Ready: {0}, Remaining: {1:F1}s",
                               effect->HasOutputReady(), effect->RemainingCooldown()));
        return Outcome::Kept;
    }
};

// The saved uses go onto the chest's own state effect; a chest saved with none left leaves the
// board.
struct TreasureChestRecord : EffectStateRecord<TreasureChestStateEffect, TreasureChestEffectData> {
    static Outcome Restore(ItemControllerBase& item, std::unique_ptr<Effect>, const State& state, int64_t) {
        auto* chest = dynamic_cast<TreasureChestItemController*>(&item);
        if (!chest || !chest->StateEffect())
            return Outcome::Kept;
        chest->SetTreasureChestState(state.generationsRemaining, state.isOpened);
        return Outcome::Kept;
    }
};

// The held item goes back into the bin's own effect; the time it went in decides whether it is
// still there after the time away (or in the inventory).
struct GarbageRecord : EffectStateRecord<GarbageEffect, GarbageEffectData> {
    static Outcome Restore(ItemControllerBase& item, std::unique_ptr<Effect>, const State& state,
                           int64_t timePassed) {
        auto* bin = dynamic_cast<GarbageItemController*>(&item);
        GarbageEffect* effect = bin ? bin->Effect() : nullptr;
        if (!effect)
            return Outcome::Kept;
        effect->SetGarbageState(state.hasStoredItem, state.storageStartTimestamp, state.storedItemId);
        if (timePassed > 0)
            effect->AdjustForTimePassed(timePassed, effect->RetentionDuration());
        effect->ApplyEffect(item);
        bin->RefreshVisualsAfterLoad();
        return Outcome::Kept;
    }
};

// The sale goes back onto the stall's own effect: a hold still running goes on with the time it
// has left, one that ran out while away ends once.
struct MarketRecord : EffectStateRecord<MarketEffect, MarketEffectData> {
    static Outcome Restore(ItemControllerBase& item, std::unique_ptr<Effect>, const State& state,
                           int64_t timePassed) {
        auto* stall = dynamic_cast<MarketItemController*>(&item);
        MarketEffect* effect = stall ? stall->Effect() : nullptr;
        if (!effect)
            return Outcome::Kept;
        effect->SetMarketState(state.hasItemForSale, state.saleStartTimestamp, state.itemIdForSale,
                               state.sellPrice);
        effect->ApplyEffect(item);
        if (timePassed > 0 && effect->hasItemForSale)
            effect->AdjustForTimePassed(timePassed, effect->SellCooldown());
        stall->RefreshVisualsAfterLoad();
        return Outcome::Kept;
    }
};

// The start of the home's interval goes back onto its own effect; every interval missed while
// away freezes an item, chosen once the whole board is back (the cells after the home's hold
// nothing yet while it is restored).
struct HomeRecord : EffectStateRecord<HomeEffect, HomeEffectData> {
    static Outcome Restore(ItemControllerBase& item, std::unique_ptr<Effect>, const State& state,
                           int64_t timePassed) {
        auto* home = dynamic_cast<HomeItemController*>(&item);
        HomeEffect* effect = home ? home->Effect() : nullptr;
        if (!effect)
            return Outcome::Kept;
        effect->SetHomeState(state.lastInteractionTimestamp);
        effect->ApplyEffect(item);
        if (timePassed > 0)
            home->HandleOfflineTimeOnceBoardPlaced(timePassed);
        home->RefreshVisualsAfterLoad();
        return Outcome::Kept;
    }
};

}  // namespace

void SpecialItemsFeature::Register() {
    DataAssetKinds::Register<TransmuterItemData>("TransmuterItemData");
    DataAssetKinds::Register<GarbageItemData>("GarbageItemData");
    DataAssetKinds::Register<MarketItemData>("MarketItemData");
    DataAssetKinds::Register<HomeItemData>("HomeItemData");
    DataAssetKinds::Register<TreasureChestItemData>("TreasureChestItemData");
    DataAssetKinds::Register<TransmuterCooldownEffectConfig>("TransmuterCooldownEffectConfig");
    DataAssetKinds::Register<TreasureChestStateEffectConfig>("TreasureChestStateEffectConfig");
    DataAssetKinds::Register<GarbageEffectConfig>("GarbageEffectConfig");
    DataAssetKinds::Register<MarketEffectConfig>("MarketEffectConfig");
    DataAssetKinds::Register<HomeEffectConfig>("HomeEffectConfig");
    EffectStateRecords::Add<TransmuterRecord>();
    EffectStateRecords::Add<MarketRecord>();
    EffectStateRecords::Add<HomeRecord>();
    EffectStateRecords::Add<GarbageRecord>();
    EffectStateRecords::Add<TreasureChestRecord>();
}
