#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/decoration/core/DecorationRuntimeData.h"
#include "game/decoration/core/RoomDefinition.h"
#include "game/decoration/core/RoomSaveData.h"

// A room as the game runs it: its definition, whether it is unlocked and the ids of the
// decorations bought in it, each once, in the order they were first recorded. The player's
// level is read through `getCurrentLevel` whenever a decoration record is built.
struct RoomRuntimeData {
    RoomRuntimeData(const RoomDefinition& definition, const RoomSaveData& saveData,
                    std::function<int()> getCurrentLevel);

    // A record for every listed decoration, in list order.
    std::vector<DecorationRuntimeData> GetDecorations() const;
    // The record of the first listed decoration with that id; none when the room has none.
    std::optional<DecorationRuntimeData> GetDecoration(const std::string& decorationId) const;
    bool IsPurchased(const std::string& decorationId) const;
    // Adds a purchase once; false when it was already recorded.
    bool AddPurchase(const std::string& decorationId);
    // Listed decorations, and how many of them are bought.
    int DecorationCount() const;
    int PurchasedCount() const;

    RoomSaveData ToSaveData() const { return {Definition->roomId, IsUnlocked, PurchasedDecorationIds}; }

    const RoomDefinition* Definition;
    bool IsUnlocked;
    std::vector<std::string> PurchasedDecorationIds;
    std::function<int()> getCurrentLevel;

private:
    DecorationRuntimeData RecordOf(const DecorationDefinition& definition) const;
};
