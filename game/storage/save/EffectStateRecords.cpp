/*
 * Turns an item's effects into save records and back, through a table of rows that each know one
 * effect class. Saving walks the item's effects, finds the first row that matches each and stores
 * the text it captures, or empty text when no row matches. Loading goes the other way: the config
 * found by type and name makes a fresh effect, and its row puts the saved state onto the item. The
 * table is the shared state, reached through Rows(), which has the features registered first.
 */
#include "game/storage/save/EffectStateRecords.h"

#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "game/board/views/ItemControllerBase.h"
#include "game/effects/EffectConfig.h"
#include "game/effects/EffectDatabase.h"
#include "game/effects/ItemEffect.h"
#include "game/scene/Features.h"

namespace {

std::vector<EffectStateRecords::Row>& Rows() {
    static std::vector<EffectStateRecords::Row> rows;
    Features::EnsureRegistered();
    return rows;
}

const EffectStateRecords::Row* RowFor(const ItemEffect& effect) {
    for (const EffectStateRecords::Row& row : Rows()) {
        if (row.matches(effect))
            return &row;
    }
    return nullptr;
}

}  // namespace

void EffectStateRecords::Add(Row row) {
    Rows().push_back(row);
}

std::string EffectStateRecords::Capture(const ItemEffect& effect) {
    const Row* row = RowFor(effect);
    return row ? row->capture(effect) : std::string();
}

EffectStateRecords::Outcome EffectStateRecords::Restore(ItemControllerBase& item,
                                                        std::unique_ptr<ItemEffect> effect,
                                                        const EffectSaveData& record, int64_t timePassed) {
    // With no effect or no row the answer is Kept and `effect` is destroyed without reaching the
    // item. The row is looked up before the move, while the effect can still be inspected.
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
        // The try sits inside the loop, so an exception costs one effect and the records after it
        // are still read.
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
            // Empty text means there was no state to save. The effect is added as created, since
            // Restore would drop one whose class has no row.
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
