/*
 * Keeps the room records in memory and their files in step. Changes go to the record first and are
 * then written through SaveRoomData, which takes its data from that record. Room lookups return
 * plain pointers to records this manager owns, while decoration lookups return a value that shows
 * the state at the time of the call. The current room is not held here but asked from
 * RoomSelectionManager, which in turn checks ids against these records.
 */
#include "game/decoration/manager/DecorationManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/DataFolder.h"
#include "engine/signal/Signal.h"
#include "engine/text/Format.h"
#include "game/board/GameSignals.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/decoration/manager/RoomSelectionManager.h"

using lumi::Log;

void DecorationManager::Initialize() {
    if (isInitialized)
        return;
    // The files come first because BuildRoomRecords only reads: a room without a readable file
    // gets no record.
    LoadOrCreateRoomFiles();
    BuildRoomRecords();
    // Registered under this object as the key, which OnDestroy uses to remove it again.
    lumi::Signals::Get<GameSignals::PlayerLevelUpSignal>().AddListener(
        this, [this](int level) { OnPlayerLevelUp(level); });
    isInitialized = true;
    Log::Info(lumi::Format("DecorationManager initialized with {0} rooms", roomRuntimeData.size()));
}

void DecorationManager::OnDestroy() {
    // The listener captures this manager, so it must be gone before the object is; otherwise a
    // level-up would call into a destroyed manager.
    lumi::Signals::Get<GameSignals::PlayerLevelUpSignal>().RemoveListener(this);
}

void DecorationManager::LoadOrCreateRoomFiles() {
    lumi::DataFolder::CreateFolder(SAVE_FOLDER);
    for (const RoomDefinition* definition : roomDefinitions) {
        // A room whose file loads needs nothing more. From here on the file is either missing or
        // unreadable.
        if (!definition || LoadRoomSaveData(definition->roomId))
            continue;
        // An unreadable file is kept for a look, never written over by the default.
        if (RoomFiles::Exists(definition->roomId)) {
            const std::string aside = RoomFiles::SetAside(definition->roomId);
            // An empty name means the file could not be moved. No default is written then, and
            // BuildRoomRecords, finding nothing readable, leaves the room without a record.
            if (aside.empty()) {
                Log::Error("Room file of " + definition->roomId + " could not be set aside; left as it is");
                continue;
            }
            Log::Warning("Unreadable room file of " + definition->roomId + " kept as " + aside);
        }
        SaveRoomData(definition->roomId, CreateDefaultSaveData(*definition));
    }
}

void DecorationManager::BuildRoomRecords() {
    roomRuntimeData.clear();
    // Handed over as a function rather than a number, so a record can ask for the level when it
    // needs it instead of keeping the one from start-up.
    const auto currentLevel = [] { return PlayerProgress::CurrentLevel(); };
    for (const RoomDefinition* definition : roomDefinitions) {
        if (!definition)
            continue;
        std::optional<RoomSaveData> saveData = LoadRoomSaveData(definition->roomId);
        if (!saveData)
            continue;
        auto record = std::make_unique<RoomRuntimeData>(*definition, *saveData, currentLevel);
        // A repeated id replaces the earlier record in its place.
        auto same = std::find_if(roomRuntimeData.begin(), roomRuntimeData.end(), [&](const auto& room) {
            return room->Definition->roomId == definition->roomId;
        });
        // For definitions A, B and a second A the list becomes second A, B. GetRoomDefinition also
        // lets the later definition win, so record and definition agree.
        if (same != roomRuntimeData.end())
            *same = std::move(record);
        else
            roomRuntimeData.push_back(std::move(record));
    }
}

bool DecorationManager::IsReady() const {
    // The flag is tested first so that asking early just answers false, without the error line
    // GetCurrentRoomData would log.
    return isInitialized && GetCurrentRoomData() != nullptr;
}

std::vector<RoomRuntimeData*> DecorationManager::GetAllRooms() const {
    std::vector<RoomRuntimeData*> rooms;
    for (const auto& room : roomRuntimeData)
        rooms.push_back(room.get());
    return rooms;
}

std::vector<RoomRuntimeData*> DecorationManager::GetUnlockedRooms() const {
    std::vector<RoomRuntimeData*> rooms = GetAllRooms();
    // Only the returned list is shortened; the records themselves stay with the manager.
    std::erase_if(rooms, [](const RoomRuntimeData* room) { return !room->IsUnlocked; });
    return rooms;
}

std::vector<RoomRuntimeData*> DecorationManager::GetRoomsByUnlockLevel() const {
    std::vector<RoomRuntimeData*> rooms = GetAllRooms();
    // The sort must be stable to keep equal levels in room order: A at 3, B at 1 and C at 3 become
    // B, A, C. UnlockNextRoom walks the rooms in this order.
    std::stable_sort(rooms.begin(), rooms.end(), [](const RoomRuntimeData* a, const RoomRuntimeData* b) {
        return a->Definition->unlockLevel < b->Definition->unlockLevel;
    });
    return rooms;
}

RoomRuntimeData* DecorationManager::GetRoomData(const std::string& roomId) const {
    for (const auto& room : roomRuntimeData) {
        if (room->Definition->roomId == roomId)
            return room.get();
    }
    return nullptr;
}

const RoomDefinition* DecorationManager::GetRoomDefinition(const std::string& roomId) const {
    const RoomDefinition* found = nullptr;
    for (const RoomDefinition* definition : roomDefinitions) {
        if (definition && !definition->roomId.empty() && definition->roomId == roomId)
            found = definition;  // a later definition of the same id wins
    }
    return found;
}

RoomRuntimeData* DecorationManager::GetCurrentRoomData() const {
    if (!isInitialized) {
        Log::Error("DecorationManager not initialized yet!");
        return nullptr;
    }
    // Reading the selection can itself store the default room, which calls back into GetRoomData,
    // so the records have to exist by now.
    return GetRoomData(RoomSelectionManager::GetSelectedRoomId());
}

RoomRuntimeData* DecorationManager::GetRoomOf(const DecorationDefinition* definition) const {
    if (!definition)
        return nullptr;
    for (const auto& room : roomRuntimeData) {
        const auto& listed = room->Definition->defaultDecorations;
        // Compares the asset pointers, not the ids: another asset with the same decoration id does
        // not match.
        if (std::find(listed.begin(), listed.end(), definition) != listed.end())
            return room.get();
    }
    return nullptr;
}

std::optional<DecorationRuntimeData> DecorationManager::GetDecoration(const std::string& decorationId) const {
    for (const auto& room : roomRuntimeData) {
        if (std::optional<DecorationRuntimeData> decoration = room->GetDecoration(decorationId))
            return decoration;
    }
    return std::nullopt;
}

bool DecorationManager::CanPurchaseDecoration(const std::string& decorationId) const {
    const std::optional<DecorationRuntimeData> decoration = GetDecoration(decorationId);
    return decoration && decoration->IsUnlocked && !decoration->IsPurchased;
}

bool DecorationManager::PurchaseDecoration(const std::string& decorationId) {
    const std::optional<DecorationRuntimeData> decoration = GetDecoration(decorationId);
    if (!decoration || !decoration->IsUnlocked || decoration->IsPurchased)
        return false;
    // GetDecoration does not tell which room its record came from, so the rooms are walked again
    // in the same order. The first one that knows the id is the one checked above.
    for (const auto& room : roomRuntimeData) {
        const std::optional<DecorationRuntimeData> own = room->GetDecoration(decorationId);
        if (!own || !own->IsUnlocked || own->IsPurchased)
            continue;
        // Record, file, event, in this order: whoever listens finds the purchase already in the
        // room's record, while the value passed along still says not purchased.
        room->AddPurchase(decorationId);
        SaveRoomData(room->Definition->roomId);
        OnDecorationPurchased.Invoke(*decoration);
        return true;
    }
    return false;
}

void DecorationManager::SaveRoomData(const std::string& roomId) const {
    // Without a record for the id nothing is written.
    if (const RoomRuntimeData* room = GetRoomData(roomId))
        SaveRoomData(roomId, room->ToSaveData());
}

void DecorationManager::SaveRoomData(const std::string& roomId, const RoomSaveData& saveData) const {
    std::string error;
    if (RoomFiles::Write(roomId, saveData, error))
        Log::Info("Saved room data for " + roomId);
    else
        Log::Error("Failed to save room data for " + roomId + ": " + error);
}

void DecorationManager::SaveAllRoomData() const {
    for (const auto& room : roomRuntimeData)
        SaveRoomData(room->Definition->roomId);
}

std::string DecorationManager::GetSaveDataPath() {
    const auto path = lumi::DataFolder::PathOf(SAVE_FOLDER);
    // Falls back to the bare folder name when the data folder gives no path.
    return path ? path->string() : SAVE_FOLDER;
}

std::optional<RoomSaveData> DecorationManager::LoadRoomSaveData(const std::string& roomId) const {
    if (!RoomFiles::Exists(roomId))
        return std::nullopt;
    std::string error;
    std::optional<RoomSaveData> saveData = RoomFiles::Read(roomId, error);
    if (!saveData)
        Log::Error("Failed to load save data for " + roomId + ": " + error);
    return saveData;
}

RoomSaveData DecorationManager::CreateDefaultSaveData(const RoomDefinition& definition) {
    // Room01 is open whatever its level, other rooms only at level 1. A different room at level 2
    // starts locked even if the player is already at level 5; it opens through one of the unlock
    // methods.
    const bool unlocked = definition.roomId == "Room01" || definition.unlockLevel == 1;
    return {definition.roomId, unlocked, {}};
}
