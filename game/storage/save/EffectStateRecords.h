#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "game/storage/save/EffectSaveData.h"

class EffectDatabase;
class ItemControllerBase;
class ItemEffect;

// The state record of each effect class, as the save file and the inventory keep it in an
// EffectSaveData: how an effect's state is written, and how a saved state is put back onto an
// item together with the new effect its config made. Each effect class with state adds its row
// from its feature's Register, as a record class:
//
//   struct FrozenRecord : EffectStateRecord<FrozenEffect, FrozenEffectData> {
//       static Outcome Restore(ItemControllerBase& item, std::unique_ptr<FrozenEffect> effect,
//                              const FrozenEffectData& state, int64_t timePassed);
//   };
//   EffectStateRecords::Add<FrozenRecord>();
//
// (the state, declared with LUMI_JSON_RECORD, is what the effect's CaptureState gives, unless the
// record class has a Capture of its own).
//
// The rows are tried in the order they were added and the first class the effect is (or derives
// from) decides, so a derived class's row goes before its base's. A class without a row (a dust
// cover) is saved with empty state text.
class EffectStateRecords {
public:
    // What restoring one saved effect left of its item.
    enum class Outcome {
        Kept,         // the item stays; its next saved effects follow
        ItemRemoved,  // the effect ended the item (its view is gone); the item's records stop
    };

    // One effect class and its state record, type-erased.
    struct Row {
        bool (*matches)(const ItemEffect& effect);
        std::string (*capture)(const ItemEffect& effect);
        Outcome (*restore)(ItemControllerBase& item, std::unique_ptr<ItemEffect> effect,
                           const EffectSaveData& record, int64_t timePassed);
    };

    template <class Record>
    static void Add() {
        using Effect = typename Record::Effect;
        using State = typename Record::State;
        Add(Row{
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
        });
    }
    static void Add(Row row);

    // The effect's state record as compact JSON; empty for a class without one.
    static std::string Capture(const ItemEffect& effect);

    // Puts a saved state onto the item, with `timePassed` seconds away (aged only when above 0).
    // A record whose class has no row, or that does not fit the item's kind, is dropped without a
    // message; text that does not hold the record is logged and dropped.
    static Outcome Restore(ItemControllerBase& item, std::unique_ptr<ItemEffect> effect,
                           const EffectSaveData& record, int64_t timePassed);

    // One record per effect of the item, in its effect-list order, as the save file and the
    // inventory keep them.
    static std::vector<EffectSaveData> SaveItemEffects(const ItemControllerBase& itemController);
    // Makes each saved effect afresh from its config in the database and puts its state back,
    // `timePassed` seconds later. A record without a config is logged and skipped; an effect that
    // ends its item stops the list.
    static void LoadItemEffects(EffectDatabase* database, ItemControllerBase& itemController,
                                const std::vector<EffectSaveData>& effectDataList, int64_t timePassed);
};

// The base of a record class: names the effect class and its state record, and captures the
// state with the effect's CaptureState.
template <class EffectClass, class StateRecord>
struct EffectStateRecord {
    using Effect = EffectClass;
    using State = StateRecord;
    using Outcome = EffectStateRecords::Outcome;
    static State Capture(const Effect& effect) { return effect.CaptureState(); }
};
