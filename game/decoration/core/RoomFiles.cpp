/*
 * Maps room ids to save files and moves room records between those files and memory. Every
 * operation gets its path from FileOf, which answers an empty string for a refused id, so the id
 * check cannot be skipped. Failures come back as return values, with a reason where the caller
 * passes `error`.
 */
#include "game/decoration/core/RoomFiles.h"

#include <algorithm>
#include <cctype>

#include "engine/data/DataFolder.h"

using lumi::DataFolder;

bool RoomFiles::IsValidRoomId(std::string_view roomId) {
    constexpr size_t kLongestId = 64;
    return !roomId.empty() && roomId.size() <= kLongestId &&
           std::all_of(roomId.begin(), roomId.end(), [](char c) {
               // The cast matters: isalnum is undefined for negative values, which a plain char
               // can hold. Dots and slashes fail the test, so "../x" is refused.
               return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
           });
}

std::string RoomFiles::FileOf(const std::string& roomId) {
    if (!IsValidRoomId(roomId))
        return "";
    // For example, "Room01" gives "RoomSaves/roomsave_Room01.json".
    return std::string(SAVE_FOLDER) + "/" + SAVE_FILE_PREFIX + roomId + SAVE_FILE_EXTENSION;
}

bool RoomFiles::Exists(const std::string& roomId) {
    const std::string file = FileOf(roomId);
    return !file.empty() && DataFolder::Exists(file);
}

std::optional<RoomSaveData> RoomFiles::Read(const std::string& roomId, std::string& error) {
    const std::string file = FileOf(roomId);
    if (file.empty()) {
        error = "the room id is not a valid file name";
        return std::nullopt;
    }
    std::optional<std::string> text = DataFolder::ReadText(file);
    if (!text) {
        error = "cannot read " + file;
        return std::nullopt;
    }
    RoomSaveData record;
    // The parser writes its own reason into `error`; a partly filled record is dropped, not
    // returned.
    if (!lumi::Json::Parse(*text, record, error))
        return std::nullopt;
    return record;
}

bool RoomFiles::Write(const std::string& roomId, const RoomSaveData& record, std::string& error) {
    const std::string file = FileOf(roomId);
    if (file.empty()) {
        error = "the room id is not a valid file name";
        return false;
    }
    if (!DataFolder::WriteText(file, lumi::Json::Dump(record, lumi::JsonStyle::Pretty))) {
        error = "cannot write " + file;
        return false;
    }
    return true;
}

std::string RoomFiles::SetAside(const std::string& roomId) {
    const std::string file = FileOf(roomId);
    if (file.empty())
        return "";
    // The stem carries no extension, because the extension is passed separately for the new name.
    const std::string stem = std::string(SAVE_FOLDER) + "/" + SAVE_FILE_PREFIX + roomId + "_unreadable";
    return DataFolder::SetAside(file, stem, SAVE_FILE_EXTENSION).value_or("");
}
