/*
 * Keeps the chosen room's id in the settings and lets the decoration manager decide which ids
 * exist. No state is held here, so each question reads the settings again. Setting or correcting
 * the choice needs the manager's room records, so both belong after its Initialize.
 */
#include "game/decoration/manager/RoomSelectionManager.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/data/Settings.h"
#include "game/decoration/manager/DecorationManager.h"

using lumi::Log;
using lumi::Settings;

std::string RoomSelectionManager::GetSelectedRoomId() {
    // If the manager cannot confirm the default room, SetSelectedRoomId stores nothing, and the
    // next read tries again.
    if (!Settings::Has(SELECTED_ROOM_KEY))
        SetSelectedRoomId(DEFAULT_ROOM_ID);
    return Settings::GetString(SELECTED_ROOM_KEY, DEFAULT_ROOM_ID);
}

void RoomSelectionManager::SetSelectedRoomId(const std::string& roomId) {
    if (roomId.empty()) {
        Log::Error("Cannot set empty room ID");
        return;
    }
    DecorationManager* decorations = DecorationManager::Instance();
    if (!decorations || !decorations->GetRoomData(roomId)) {
        Log::Error("Room with ID " + roomId + " not found!");
        return;
    }
    Settings::SetString(SELECTED_ROOM_KEY, roomId);
    Settings::Save();
    Log::Info("Room selection saved: " + roomId);
}

void RoomSelectionManager::ValidateRoomSelection() {
    // Kept as a copy because the log line at the end names the old id after the setting has been
    // replaced.
    const std::string selected = GetSelectedRoomId();
    DecorationManager* decorations = DecorationManager::Instance();
    if (!decorations)
        return;
    if (const RoomRuntimeData* room = decorations->GetRoomData(selected); room && room->IsUnlocked)
        return;
    const std::vector<RoomRuntimeData*> rooms = decorations->GetAllRooms();
    if (rooms.empty())
        return;
    // The first room is the fallback. With Room03 selected but locked, Room01 locked and Room02
    // open, the loop replaces it with Room02.
    const RoomRuntimeData* chosen = rooms.front();
    for (const RoomRuntimeData* room : rooms) {
        if (room->IsUnlocked) {
            chosen = room;
            break;
        }
    }
    const std::string& chosenId = chosen->Definition->roomId;
    SetSelectedRoomId(chosenId);
    Log::Info("Room selection corrected from " + selected + " to " + chosenId);
}

RoomRuntimeData* RoomSelectionManager::GetSelectedRoomData() {
    const DecorationManager* decorations = DecorationManager::Instance();
    return decorations ? decorations->GetRoomData(GetSelectedRoomId()) : nullptr;
}

bool RoomSelectionManager::IsRoomSelected(const std::string& roomId) {
    // Goes through GetSelectedRoomId, so even this question can store the default on the first
    // read.
    return GetSelectedRoomId() == roomId;
}

void RoomSelectionManager::ClearSelection() {
    Settings::Delete(SELECTED_ROOM_KEY);
    Settings::Save();
}
