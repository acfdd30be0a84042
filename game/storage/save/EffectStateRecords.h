#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/storage/save/EffectSaveData.h"

class EffectDatabase;
class ItemControllerBase;
class ItemEffect;

// The state record of each effect class, as the save file and the inventory keep it in an
// EffectSaveData: how an effect's state is written, and how a saved state is put back onto an
// item together with the new effect its config made. The classes are tried in a fixed order and
// the first one the effect is (or derives from) decides. A class without a record (a dust
// cover) is saved with empty state text. Each new effect class with state adds its row in
// EffectStateRecords.cpp.
class EffectStateRecords {
public:
    // What restoring one saved effect left of its item.
    enum class Outcome {
        Kept,         // the item stays; its next saved effects follow
        ItemRemoved,  // the effect ended the item (its view is gone); the item's records stop
    };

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
