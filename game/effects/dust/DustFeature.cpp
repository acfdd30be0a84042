/*
 * Registers both dust config kinds and the record that puts a saved dust state back on an item.
 */
#include "game/effects/dust/DustFeature.h"

#include <memory>
#include <utility>

#include "game/board/assets/DataAssetKinds.h"
#include "game/board/views/ItemControllerBase.h"
#include "game/effects/dust/DustCoverEffectConfig.h"
#include "game/effects/dust/DustEffect.h"
#include "game/effects/dust/DustEffectConfig.h"
#include "game/storage/save/EffectStateData.h"
#include "game/storage/save/EffectStateRecords.h"

namespace {

struct DustRecord : EffectStateRecord<DustEffect, DustEffectData> {
    static Outcome Restore(ItemControllerBase& item, std::unique_ptr<Effect> effect, const State& state,
                           int64_t) {
        // The state goes in before AddEffect: the move leaves this pointer null, so nothing can be
        // restored through it afterwards. The time argument goes unused, as dust has no clock.
        effect->RestoreState(state);
        item.AddEffect(std::move(effect));
        return Outcome::Kept;
    }
};

}  // namespace

void DustFeature::Register() {
    DataAssetKinds::Register<DustEffectConfig>("DustEffectConfig");
    DataAssetKinds::Register<DustCoverEffectConfig>("DustCoverEffectConfig");
    EffectStateRecords::Add<DustRecord>();
}
