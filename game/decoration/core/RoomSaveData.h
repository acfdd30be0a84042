#pragma once

#include <string>
#include <vector>

#include "engine/data/Json.h"

// One room's file, "RoomSaves/roomsave_<roomId>.json": whether the room is unlocked and the
// decorations bought in it, in the order they were bought. Missing members keep these defaults.
struct RoomSaveData {
    std::string roomId;
    bool isUnlocked = false;
    std::vector<std::string> purchasedDecorationIds;
};
LUMI_JSON_RECORD(RoomSaveData, roomId, isUnlocked, purchasedDecorationIds)
