#pragma once

#include <string>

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
};
