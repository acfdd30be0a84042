#include "game/storage/save/EffectStateRecords.h"

#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "game/board/generators/LimitedGeneratorItemController.h"
#include "game/board/views/ItemControllerBase.h"
#include "game/effects/EffectConfig.h"
#include "game/effects/EffectDatabase.h"
#include "game/effects/dust/DustEffect.h"
#include "game/effects/frozen/FrozenEffect.h"
#include "game/effects/generator/GeneratorCooldownEffect.h"
#include "game/effects/generator/GeneratorLimitedUseEffect.h"
#include "game/storage/save/EffectStateData.h"

namespace {

using Outcome = EffectStateRecords::Outcome;

// One effect class and its state record. Each record type below names the class (Effect), its
// record (State) and the two steps between them.
struct Row {
    bool (*matches)(const ItemEffect& effect);
    std::string (*capture)(const ItemEffect& effect);
    Outcome (*restore)(ItemControllerBase& item, std::unique_ptr<ItemEffect> effect,
                       const EffectSaveData& record, int64_t timePassed);
};

template <class Record>
Row RowOf() {
    using Effect = typename Record::Effect;
    using State = typename Record::State;
    return {
        [](const ItemEffect& effect) { return dynamic_cast<const Effect*>(&effect) != nullptr; },
        [](const ItemEffect& effect) {
            return lumi::Json::Dump(Record::Capture(static_cast<const Effect&>(effect)));
        },
        [](ItemControllerBase& item, std::unique_ptr<ItemEffect> effect, const EffectSaveData& record,
           int64_t timePassed) {
            State state;
            if (!record.ReadState(state))
                return Outcome::Kept;
            std::unique_ptr<Effect> typed(static_cast<Effect*>(effect.release()));
            return Record::Restore(item, std::move(typed), state, timePassed);
        },
    };
}

// A limited generator keeps the effect its view made and takes the saved uses into it.
struct LimitedUseRecord {
    using Effect = GeneratorLimitedUseEffect;
    using State = GeneratorLimitedUseEffectData;
    static State Capture(const Effect& effect) { return effect.CaptureState(); }
    static Outcome Restore(ItemControllerBase& item, std::unique_ptr<Effect> effect, const State& state,
                           int64_t) {
        auto* generator = dynamic_cast<LimitedGeneratorItemController*>(&item);
        if (!generator)
            return Outcome::Kept;
        if (auto* existing = item.GetEffect<GeneratorLimitedUseEffect>()) {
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
struct CooldownRecord {
    using Effect = GeneratorCooldownEffect;
    using State = GeneratorCooldownEffectData;
    static State Capture(const Effect& effect) { return effect.CaptureState(); }
    static Outcome Restore(ItemControllerBase& item, std::unique_ptr<Effect> effect, const State& state,
                           int64_t timePassed) {
        effect->RestoreState(state);
        if (timePassed > 0)
            effect->AdjustCooldownForTimePassed(timePassed);
        item.AddEffect(std::move(effect));
        return Outcome::Kept;
    }
};

// Ice counts merges, not time: the turns come back as saved.
struct FrozenRecord {
    using Effect = FrozenEffect;
    using State = FrozenEffectData;
    static State Capture(const Effect& effect) { return effect.CaptureState(); }
    static Outcome Restore(ItemControllerBase& item, std::unique_ptr<Effect> effect, const State& state,
                           int64_t) {
        effect->SetTurns(state.turnsRemaining);
        item.AddEffect(std::move(effect));
        return Outcome::Kept;
    }
};

struct DustRecord {
    using Effect = DustEffect;
    using State = DustEffectData;
    static State Capture(const Effect& effect) { return effect.CaptureState(); }
    static Outcome Restore(ItemControllerBase& item, std::unique_ptr<Effect> effect, const State& state,
                           int64_t) {
        effect->RestoreState(state);
        item.AddEffect(std::move(effect));
        return Outcome::Kept;
    }
};

// In the order the classes are tried: a derived class before its base.
const Row kRows[] = {
    RowOf<LimitedUseRecord>(),
    RowOf<CooldownRecord>(),
    RowOf<FrozenRecord>(),
    RowOf<DustRecord>(),
};

const Row* RowFor(const ItemEffect& effect) {
    for (const Row& row : kRows) {
        if (row.matches(effect))
            return &row;
    }
    return nullptr;
}

}  // namespace

std::string EffectStateRecords::Capture(const ItemEffect& effect) {
    const Row* row = RowFor(effect);
    return row ? row->capture(effect) : std::string();
}

EffectStateRecords::Outcome EffectStateRecords::Restore(ItemControllerBase& item,
                                                        std::unique_ptr<ItemEffect> effect,
                                                        const EffectSaveData& record, int64_t timePassed) {
    const Row* row = effect ? RowFor(*effect) : nullptr;
    return row ? row->restore(item, std::move(effect), record, timePassed) : Outcome::Kept;
}

std::vector<EffectSaveData> EffectStateRecords::SaveItemEffects(const ItemControllerBase& itemController) {
    std::vector<EffectSaveData> effects;
    for (const ItemEffect* effect : itemController.GetAllEffects()) {
        EffectSaveData& saved = effects.emplace_back();
        saved.effectType = effect->TypeName();
        saved.effectName = effect->effectName;
        saved.isActive = effect->isActive;
        saved.serializedData = Capture(*effect);
    }
    return effects;
}

void EffectStateRecords::LoadItemEffects(EffectDatabase* database, ItemControllerBase& itemController,
                                         const std::vector<EffectSaveData>& effectDataList,
                                         int64_t timePassed) {
    for (const EffectSaveData& record : effectDataList) {
        try {
            EffectConfig* config =
                database ? database->GetEffect(record.effectType, record.effectName) : nullptr;
            if (!config) {
                lumi::Log::Warning("Could not find effect config for " + record.effectType + " - " +
                                   record.effectName);
                continue;
            }
            std::unique_ptr<ItemEffect> effect = config->CreateEffectInstance();
            if (!effect)
                continue;
            effect->isActive = record.isActive;
            if (record.serializedData.empty()) {
                itemController.AddEffect(std::move(effect));
                continue;
            }
            // An effect may end its item (a bubble that burst while the game was closed).
            if (Restore(itemController, std::move(effect), record, timePassed) == Outcome::ItemRemoved)
                return;
        } catch (const std::exception& e) {
            lumi::Log::Error("Error loading effect " + record.effectName + ": " + e.what());
        }
    }
}
