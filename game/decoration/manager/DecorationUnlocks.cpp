/*
 * Opens rooms and announces decorations as the player's level rises. A room's unlocked state is
 * stored in its record and file, whereas a decoration is only announced here and its record is not
 * changed. UnlockRoom and UnlockNextRoom open a single room; the ByLevel methods go through all
 * records and write the files once at the end.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/decoration/manager/DecorationManager.h"

// The manager's unlocking by level, and the level-up that drives it.

using lumi::Log;

void DecorationManager::OnPlayerLevelUp(int level) {
    Log::Info(lumi::Format("Auto-unlocking rooms/decorations for level {0}", level));
    // Rooms go first: decorations in locked rooms are skipped, so a room opened by this level must
    // be open before its decorations are looked at.
    UnlockRoomsByLevel(level);
    UnlockDecorationsByLevel(level);
}

void DecorationManager::UnlockRoom(const std::string& roomId) {
    RoomRuntimeData* room = GetRoomData(roomId);
    // An open room is left alone, so its event is not raised again and its file is not rewritten.
    if (!room || room->IsUnlocked)
        return;
    room->IsUnlocked = true;
    SaveRoomData(roomId);
    OnRoomUnlocked.Invoke(room);
    Log::Info("Room unlocked: " + roomId);
}

void DecorationManager::UnlockNextRoom(const std::string& currentRoomId) {
    // An unknown id stops here, so the search below is sure to find the room and current + 1 is a
    // valid position.
    if (!GetRoomData(currentRoomId))
        return;
    const std::vector<RoomRuntimeData*> rooms = GetRoomsByUnlockLevel();
    auto current = std::find_if(rooms.begin(), rooms.end(), [&](const RoomRuntimeData* room) {
        return room->Definition->roomId == currentRoomId;
    });
    // With rooms at levels 1, 3 and 5 and the player at 4, starting from the first opens the
    // second; starting from the second opens nothing.
    for (auto it = current + 1; it < rooms.end(); ++it) {
        if ((*it)->IsUnlocked || (*it)->Definition->unlockLevel > PlayerProgress::CurrentLevel())
            continue;
        UnlockRoom((*it)->Definition->roomId);
        return;
    }
}

void DecorationManager::UnlockRoomsByLevel(int level) {
    bool unlockedAny = false;
    for (const auto& room : roomRuntimeData) {
        if (room->IsUnlocked || room->Definition->unlockLevel > level)
            continue;
        room->IsUnlocked = true;
        unlockedAny = true;
        OnRoomUnlocked.Invoke(room.get());
    }
    if (unlockedAny)
        SaveAllRoomData();
}

void DecorationManager::UnlockDecorationsByLevel(int level) {
    bool foundAny = false;
    for (const auto& room : roomRuntimeData) {
        if (!room->IsUnlocked)
            continue;
        for (const DecorationDefinition* definition : room->Definition->defaultDecorations) {
            if (!definition || definition->unlockLevel > level || room->IsPurchased(definition->decorationId))
                continue;
            foundAny = true;
            // Built with the level stored now: during a level-up that is still the previous one.
            const std::optional<DecorationRuntimeData> decoration =
                room->GetDecoration(definition->decorationId);
            // Picks out what this level-up has just reached: going from 4 to 5, a level 5
            // decoration still reads as locked and is announced, a level 3 one is not. Once the
            // stored level has caught up, the same call announces nothing.
            if (decoration && !decoration->IsUnlocked)
                OnDecorationUnlocked.Invoke(*decoration);
        }
    }
    if (foundAny)
        SaveAllRoomData();
}
