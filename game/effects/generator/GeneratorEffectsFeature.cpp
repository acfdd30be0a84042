/*
 * Ties the two generator effects to asset loading and to the save file. Register names the config
 * kinds and adds one record type per effect. Each record's Restore receives an item, an effect
 * object and the saved state, and decides how they are joined: the limited uses go into an effect
 * the item may already carry, while a cooldown is always added as a new one. Both return
 * Outcome::Kept on every path.
 */
#include "game/effects/generator/GeneratorEffectsFeature.h"

#include <memory>
#include <utility>

#include "game/board/assets/DataAssetKinds.h"
#include "game/board/generators/LimitedGeneratorItemController.h"
#include "game/effects/generator/GeneratorCooldownEffect.h"
#include "game/effects/generator/GeneratorCooldownEffectConfig.h"
#include "game/effects/generator/GeneratorLimitedUseEffect.h"
#include "game/effects/generator/GeneratorLimitedUseEffectConfig.h"
#include "game/storage/save/EffectStateData.h"
#include "game/storage/save/EffectStateRecords.h"

namespace {

// A limited generator keeps the effect its view made and takes the saved uses into it.
struct LimitedUseRecord : EffectStateRecord<GeneratorLimitedUseEffect, GeneratorLimitedUseEffectData> {
    static Outcome Restore(ItemControllerBase& item, std::unique_ptr<Effect> effect, const State& state,
                           int64_t) {
        // The saved uses only make sense on a limited generator. For another controller the passed
        // effect is dropped with its unique_ptr and the item stays as it was.
        auto* generator = dynamic_cast<LimitedGeneratorItemController*>(&item);
        if (!generator)
            return Outcome::Kept;
        if (auto* existing = item.GetEffect<GeneratorLimitedUseEffect>()) {
            // SetState clamps to the effect's own maximum, so a saved 9 on a generator that starts
            // with 5 becomes 5.
            existing->SetState(state.generationsRemaining);
        } else {
            effect->SetState(state.generationsRemaining);
            item.AddEffect(std::move(effect));
        }
        generator->SetLimitedGeneratorStateFromLoad(state.generationsRemaining);
        return Outcome::Kept;
    }
};

// A rest that ran out while the game was closed is over before the generator takes the effect.
struct CooldownRecord : EffectStateRecord<GeneratorCooldownEffect, GeneratorCooldownEffectData> {
    static Outcome Restore(ItemControllerBase& item, std::unique_ptr<Effect> effect, const State& state,
                           int64_t timePassed) {
        effect->RestoreState(state);
        // The saved state has to be in the effect before the elapsed time is applied to it. Zero
        // or negative time, as after a clock set back, leaves the saved rest unchanged.
        if (timePassed > 0)
            effect->AdjustCooldownForTimePassed(timePassed);
        item.AddEffect(std::move(effect));
        return Outcome::Kept;
    }
};

}  // namespace

void GeneratorEffectsFeature::Register() {
    DataAssetKinds::Register<GeneratorCooldownEffectConfig>("GeneratorCooldownEffectConfig");
    DataAssetKinds::Register<GeneratorLimitedUseEffectConfig>("GeneratorLimitedUseEffectConfig");
    EffectStateRecords::Add<LimitedUseRecord>();
    EffectStateRecords::Add<CooldownRecord>();
}
