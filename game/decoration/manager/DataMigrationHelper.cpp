/*
 * Carries purchases and unlocked rooms over from the old room files, one file at a time. Each file
 * is read, parsed, checked for a usable room id, converted, merged with a room file already there
 * and written. A file that fails is logged and counted without stopping the rest, and the finished
 * run is then recorded in the settings.
 */
#include "game/decoration/manager/DataMigrationHelper.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/data/DataFolder.h"
#include "engine/data/Settings.h"
#include "engine/text/Format.h"
#include "game/decoration/core/RoomFiles.h"

using lumi::DataFolder;
using lumi::Log;
using lumi::Settings;

void DataMigrationHelper::Start() {
    if (runMigrationOnStart)
        MigrateAllRoomData();
}

void DataMigrationHelper::MigrateAllRoomData() {
    // Any stored value but 0 counts as done and ends the call.
    if (Settings::GetInt(MIGRATED_KEY, 0) != 0)
        return;
    Log::Info("Starting room data migration...");
    // Without the old folder the setting is not written, so the next start looks again.
    if (!DataFolder::Exists(OLD_ROOM_FOLDER)) {
        Log::Warning("No old room data found to migrate.");
        return;
    }
    int successful = 0, errors = 0;
    for (const std::string& name : DataFolder::List(OLD_ROOM_FOLDER, ".json")) {
        // Other JSON files in the folder are passed over and count neither as successful nor as
        // errors.
        if (!name.starts_with(OLD_ROOM_FILE_PREFIX))
            continue;
        if (MigrateSingleRoomFile(std::string(OLD_ROOM_FOLDER) + "/" + name))
            ++successful;
        else
            ++errors;
    }
    // Written after the loop, whatever the error count. A run cut short before this line starts
    // over next time, which Merged allows for by adding only ids that are not there yet.
    Settings::SetInt(MIGRATED_KEY, 1);
    Settings::Save();
    Log::Info(lumi::Format("Migration complete: {0} successful, {1} errors", successful, errors));
}

bool DataMigrationHelper::MigrateSingleRoomFile(const std::string& oldFilePath) {
    const std::string fileName = std::filesystem::path(oldFilePath).filename().string();
    const std::optional<std::string> text = DataFolder::ReadText(oldFilePath);
    if (!text) {
        Log::Error("Failed to migrate " + fileName + ": cannot read the file");
        return false;
    }
    OldRoomData oldData;
    std::string error;
    if (!lumi::Json::Parse(*text, oldData, error)) {
        Log::Error("Failed to parse old room data: " + fileName);
        return false;
    }
    // The id comes from the file's content, not from its name, and becomes part of the new file's
    // name, so it is checked before anything is written.
    if (!RoomFiles::IsValidRoomId(oldData.roomId)) {
        Log::Error("Failed to migrate " + fileName + ": room id '" + oldData.roomId +
                   "' is not a valid file name");
        return false;
    }
    // Created here as well, because the migration can run before the decoration manager has made
    // the folder.
    DataFolder::CreateFolder(RoomFiles::SAVE_FOLDER);
    RoomSaveData record = ConvertToNewFormat(oldData);
    // A room file already there is newer than the old one (the migration ran before and its
    // setting was lost): what was bought since stays, the old file only adds to it.
    std::string existingError;
    if (const std::optional<RoomSaveData> existing =
            RoomFiles::Exists(oldData.roomId) ? RoomFiles::Read(oldData.roomId, existingError) : std::nullopt)
        record = Merged(*existing, record);
    if (!RoomFiles::Write(oldData.roomId, record, error)) {
        Log::Error("Failed to migrate " + fileName + ": " + error);
        return false;
    }
    Log::Info("Migrated: " + oldData.roomId + " -> " +
              std::filesystem::path(RoomFiles::FileOf(oldData.roomId)).filename().string());
    return true;
}

RoomSaveData DataMigrationHelper::ConvertToNewFormat(const OldRoomData& oldData) {
    RoomSaveData record{oldData.roomId, oldData.isUnlocked, {}};
    // Only the ids of bought items are kept: with A and C bought and B not, the record lists A, C.
    // Names, costs and levels of the old items are dropped.
    for (const OldDecorationItem& item : oldData.decorationItems) {
        if (item.isPurchased)
            record.purchasedDecorationIds.push_back(item.id);
    }
    return record;
}

RoomSaveData DataMigrationHelper::Merged(RoomSaveData newer, const RoomSaveData& older) {
    newer.isUnlocked = newer.isUnlocked || older.isUnlocked;
    // The newer file's ids keep their order and missing ones go to the end: newer {a, b} with
    // older {b, c} gives {a, b, c}.
    for (const std::string& id : older.purchasedDecorationIds) {
        if (std::find(newer.purchasedDecorationIds.begin(), newer.purchasedDecorationIds.end(), id) ==
            newer.purchasedDecorationIds.end())
            newer.purchasedDecorationIds.push_back(id);
    }
    return newer;
}

std::string DataMigrationHelper::GetNewFilePath(const std::string& roomId) {
    const std::string file = RoomFiles::FileOf(roomId);
    // The result is an empty string when the room has no file name or the data folder gives no
    // path for it.
    const auto path = file.empty() ? std::nullopt : DataFolder::PathOf(file);
    return path ? path->string() : "";
}
