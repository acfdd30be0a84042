#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/decoration/core/RoomSaveData.h"

// The room files in the data folder: "RoomSaves/roomsave_<roomId>.json", pretty-printed JSON,
// each written whole through a temporary file. A room id names a file, so only ids of letters,
// digits, "_" and "-" are taken: an id read from a file can never reach outside the folder.
class RoomFiles {
public:
    static constexpr const char* SAVE_FOLDER = "RoomSaves";
    static constexpr const char* SAVE_FILE_PREFIX = "roomsave_";
    static constexpr const char* SAVE_FILE_EXTENSION = ".json";

    static bool IsValidRoomId(std::string_view roomId);
    // The file of a room, relative to the data folder; "" for an id that is not valid.
    static std::string FileOf(const std::string& roomId);
    static bool Exists(const std::string& roomId);

    // The room's record; none when the file cannot be read, with the reason in `error`.
    static std::optional<RoomSaveData> Read(const std::string& roomId, std::string& error);
    // Replaces the room's file with the record; false with the reason in `error`.
    static bool Write(const std::string& roomId, const RoomSaveData& record, std::string& error);
    // Moves an unreadable file out of the way under a new name that says when
    // ("roomsave_Room01_unreadable_1767000000.json"), so a default can take its place without
    // losing it; answers the name it was kept under, or "" when it could not be moved.
    static std::string SetAside(const std::string& roomId);
};
