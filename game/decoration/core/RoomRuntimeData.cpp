/*
 * Combines a room's fixed definition with its saved state and answers queries about its
 * decorations. Records are put together on demand by RecordOf, so a change of level or a new
 * purchase shows up in the next query without any refresh. The definition is held by pointer and
 * must outlive this object.
 */
#include "game/decoration/core/RoomRuntimeData.h"

#include <algorithm>

RoomRuntimeData::RoomRuntimeData(const RoomDefinition& definition, const RoomSaveData& saveData,
                                 std::function<int()> getCurrentLevel)
    : Definition(&definition), IsUnlocked(saveData.isUnlocked), getCurrentLevel(std::move(getCurrentLevel)) {
    // Going through AddPurchase drops repeats in the file: "a", "b", "a" becomes "a", "b".
    for (const std::string& id : saveData.purchasedDecorationIds)
        AddPurchase(id);
}

DecorationRuntimeData RoomRuntimeData::RecordOf(const DecorationDefinition& definition) const {
    // Without a level source the level counts as 0, so decorations that need level 1 or more stay
    // locked.
    const int level = getCurrentLevel ? getCurrentLevel() : 0;
    // With unlockLevel 3 in an unlocked room, level 2 gives locked and level 3 unlocked. The
    // purchase is looked up independently, so a bought decoration can still be reported as locked.
    return {&definition, IsUnlocked && level >= definition.unlockLevel, IsPurchased(definition.decorationId)};
}

std::vector<DecorationRuntimeData> RoomRuntimeData::GetDecorations() const {
    std::vector<DecorationRuntimeData> records;
    for (const DecorationDefinition* definition : Definition->defaultDecorations) {
        if (definition)
            records.push_back(RecordOf(*definition));
    }
    return records;
}

std::optional<DecorationRuntimeData> RoomRuntimeData::GetDecoration(const std::string& decorationId) const {
    for (const DecorationDefinition* definition : Definition->defaultDecorations) {
        if (definition && definition->decorationId == decorationId)
            return RecordOf(*definition);
    }
    return std::nullopt;
}

bool RoomRuntimeData::IsPurchased(const std::string& decorationId) const {
    return std::find(PurchasedDecorationIds.begin(), PurchasedDecorationIds.end(), decorationId) !=
           PurchasedDecorationIds.end();
}

bool RoomRuntimeData::AddPurchase(const std::string& decorationId) {
    if (IsPurchased(decorationId))
        return false;
    PurchasedDecorationIds.push_back(decorationId);
    return true;
}

int RoomRuntimeData::DecorationCount() const {
    return static_cast<int>(std::count_if(Definition->defaultDecorations.begin(),
                                          Definition->defaultDecorations.end(),
                                          [](const DecorationDefinition* d) { return d != nullptr; }));
}

int RoomRuntimeData::PurchasedCount() const {
    // Counts over the listed decorations, not the stored ids: with "a" and "b" listed and "a" and
    // "x" bought, the answer is 1, so it never exceeds DecorationCount.
    const std::vector<DecorationRuntimeData> records = GetDecorations();
    return static_cast<int>(std::count_if(records.begin(), records.end(),
                                          [](const DecorationRuntimeData& d) { return d.IsPurchased; }));
}
