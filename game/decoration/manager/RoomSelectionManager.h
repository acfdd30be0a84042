#pragma once

#include <string>

struct RoomRuntimeData;

// Which room the home shows, kept in the settings under "SelectedRoomId". At start-up the
// choice is corrected when it names a room that is missing or locked.
class RoomSelectionManager {
public:
    static constexpr const char* SELECTED_ROOM_KEY = "SelectedRoomId";
    static constexpr const char* DEFAULT_ROOM_ID = "Room01";

    // The stored id; on the first read "Room01" is stored (when the decoration manager knows
    // that room) and answered in any case.
    static std::string GetSelectedRoomId();
    // Stores an id the decoration manager knows, locked or not.
    static void SetSelectedRoomId(const std::string& roomId);
    // Selects the first unlocked room (or, with none unlocked, the first room) when the
    // selection is not an unlocked room.
    static void ValidateRoomSelection();

    // The selected room's record; none without a decoration manager or such a room.
    static RoomRuntimeData* GetSelectedRoomData();
    static bool IsRoomSelected(const std::string& roomId);
    // Forgets the selection (the next read stores "Room01" again).
    static void ClearSelection();
};
