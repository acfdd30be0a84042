#include "game/effects/special/SpecialItemsFeature.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "game/board/assets/DataAssetKinds.h"
#include "game/board/items/ItemData.h"
#include "game/effects/special/GarbageEffect.h"
#include "game/effects/special/GarbageEffectConfig.h"
#include "game/effects/special/GarbageItemController.h"
#include "game/effects/special/GarbageItemData.h"
#include "game/effects/special/HomeItemData.h"
#include "game/effects/special/MarketItemData.h"
#include "game/effects/special/SpecialItemStates.h"
#include "game/effects/special/TransmuterCooldownEffect.h"
#include "game/effects/special/TransmuterCooldownEffectConfig.h"
#include "game/effects/special/TransmuterItemController.h"
#include "game/effects/special/TransmuterItemData.h"
#include "game/effects/special/TreasureChestItemController.h"
#include "game/effects/special/TreasureChestItemData.h"
#include "game/effects/special/TreasureChestStateEffect.h"
#include "game/effects/special/TreasureChestStateEffectConfig.h"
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
    EffectStateRecords::Add<TransmuterRecord>();
    EffectStateRecords::Add<GarbageRecord>();
    EffectStateRecords::Add<TreasureChestRecord>();
}
