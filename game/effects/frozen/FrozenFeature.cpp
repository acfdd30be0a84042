/*
 * Registers the ice's config kind and the record that puts saved ice back on an item.
 */
#include "game/effects/frozen/FrozenFeature.h"

#include <memory>
#include <utility>

#include "game/board/assets/DataAssetKinds.h"
#include "game/board/views/ItemControllerBase.h"
#include "game/effects/frozen/FrozenEffect.h"
#include "game/effects/frozen/FrozenEffectConfig.h"
#include "game/storage/save/EffectStateData.h"
#include "game/storage/save/EffectStateRecords.h"

namespace {

// Ice counts merges, not time: the turns come back as saved.
struct FrozenRecord : EffectStateRecord<FrozenEffect, FrozenEffectData> {
    static Outcome Restore(ItemControllerBase& item, std::unique_ptr<Effect> effect, const State& state,
                           int64_t) {
        // SetTurns clamps where RestoreState would take the number as it is: with a full count of
        // 3, a saved 5 becomes 3 and a saved 2 stays 2.
        effect->SetTurns(state.turnsRemaining);
        item.AddEffect(std::move(effect));
        return Outcome::Kept;
    }
};

}  // namespace

void FrozenFeature::Register() {
    DataAssetKinds::Register<FrozenEffectConfig>("FrozenEffectConfig");
    EffectStateRecords::Add<FrozenRecord>();
}
