#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "game/decoration/core/RoomDefinition.h"
#include "game/decoration/core/RoomSaveData.h"

// A room as the game runs it: its definition, whether it is unlocked and the ids of the
// decorations bought in it, each once, in the order they were first recorded.
struct RoomRuntimeData {
    RoomRuntimeData(const RoomDefinition& definition, const RoomSaveData& saveData)
        : Definition(&definition), IsUnlocked(saveData.isUnlocked) {
        for (const std::string& id : saveData.purchasedDecorationIds) {
            if (std::find(PurchasedDecorationIds.begin(), PurchasedDecorationIds.end(), id) ==
                PurchasedDecorationIds.end())
                PurchasedDecorationIds.push_back(id);
        }
    }

    RoomSaveData ToSaveData() const { return {Definition->roomId, IsUnlocked, PurchasedDecorationIds}; }

    const RoomDefinition* Definition;
    bool IsUnlocked;
    std::vector<std::string> PurchasedDecorationIds;
};
