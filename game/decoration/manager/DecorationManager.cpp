#include "game/decoration/manager/DecorationManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/DataFolder.h"
#include "engine/data/Json.h"
#include "engine/text/Format.h"
#include "game/decoration/manager/RoomSelectionManager.h"

using lumi::Log;

void DecorationManager::Initialize() {
    if (isInitialized)
        return;
    lumi::DataFolder::CreateFolder(SAVE_FOLDER);
    for (const RoomDefinition& definition : roomDefinitions) {
        if (!LoadRoomSaveData(definition.roomId))
            SaveRoomData(definition.roomId, CreateDefaultSaveData(definition));
    }
    for (const RoomDefinition& definition : roomDefinitions) {
        std::optional<RoomSaveData> saveData = LoadRoomSaveData(definition.roomId);
        if (!saveData)
            continue;
        auto record = std::make_unique<RoomRuntimeData>(definition, *saveData);
        // A repeated id replaces the earlier record in its place.
        auto same = std::find_if(roomRuntimeData.begin(), roomRuntimeData.end(), [&](const auto& room) {
            return room->Definition->roomId == definition.roomId;
        });
        if (same != roomRuntimeData.end())
            *same = std::move(record);
        else
            roomRuntimeData.push_back(std::move(record));
    }
    isInitialized = true;
    Log::Info(lumi::Format("DecorationManager initialized with {0} rooms", roomRuntimeData.size()));
}

bool DecorationManager::IsReady() const {
    return isInitialized && GetRoomData(RoomSelectionManager::GetSelectedRoomId()) != nullptr;
}

std::vector<RoomRuntimeData*> DecorationManager::GetAllRooms() const {
    std::vector<RoomRuntimeData*> rooms;
    for (const auto& room : roomRuntimeData)
        rooms.push_back(room.get());
    return rooms;
}

RoomRuntimeData* DecorationManager::GetRoomData(const std::string& roomId) const {
    for (const auto& room : roomRuntimeData) {
        if (room->Definition->roomId == roomId)
            return room.get();
    }
    return nullptr;
}

void DecorationManager::SaveAllRoomData() const {
    for (const auto& room : roomRuntimeData)
        SaveRoomData(room->Definition->roomId, room->ToSaveData());
}

std::string DecorationManager::FileOf(const std::string& roomId) {
    return std::string(SAVE_FOLDER) + "/" + SAVE_FILE_PREFIX + roomId + SAVE_FILE_EXTENSION;
}

std::optional<RoomSaveData> DecorationManager::LoadRoomSaveData(const std::string& roomId) const {
    const std::string file = FileOf(roomId);
    if (!lumi::DataFolder::Exists(file))
        return std::nullopt;
    std::optional<std::string> text = lumi::DataFolder::ReadText(file);
    RoomSaveData saveData;
    std::string error = "cannot read " + file;
    if (!text || !lumi::Json::Parse(*text, saveData, error)) {
        Log::Error("Failed to load save data for " + roomId + ": " + error);
        return std::nullopt;
    }
    return saveData;
}

void DecorationManager::SaveRoomData(const std::string& roomId, const RoomSaveData& saveData) const {
    if (lumi::DataFolder::WriteText(FileOf(roomId), lumi::Json::Dump(saveData, lumi::JsonStyle::Pretty)))
        Log::Info("Saved room data for " + roomId);
    else
        Log::Error("Failed to save room data for " + roomId + ": cannot write " + FileOf(roomId));
}

RoomSaveData DecorationManager::CreateDefaultSaveData(const RoomDefinition& definition) {
    const bool unlocked = definition.roomId == "Room01" || definition.unlockLevel == 1;
    return {definition.roomId, unlocked, {}};
}
