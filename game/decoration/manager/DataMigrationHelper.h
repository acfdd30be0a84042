#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/data/Json.h"
#include "game/decoration/core/RoomSaveData.h"

// Converts room files of the older layout ("RoomData/room_*.json", one room each with its
// decoration items) into the room files of "RoomSaves". Run when it starts (before the start-up
// sequence reads the room files) if `runMigrationOnStart` is set, and only once per data folder:
// a finished run is remembered under "RoomDataMigrated", so later purchases are never written
// over by the old files, which are left as they are.
class DataMigrationHelper : public lumi::Component {
public:
    static constexpr const char* OLD_ROOM_FOLDER = "RoomData";
    static constexpr const char* OLD_ROOM_FILE_PREFIX = "room_";
    static constexpr const char* MIGRATED_KEY = "RoomDataMigrated";

    struct OldDecorationItem {
        std::string id;
        std::string name;
        int goldCost = 0;
        int unlockLevel = 0;
        std::string roomId;
        bool isUnlocked = false;
        bool isPurchased = false;
    };
    struct OldRoomData {
        std::string roomId;
        std::string roomName;
        int unlockLevel = 0;
        bool isUnlocked = false;
        std::vector<OldDecorationItem> decorationItems;
    };

    bool runMigrationOnStart = false;

    // Converts every old file, once; later calls log that it was done and change nothing.
    void MigrateAllRoomData();
    // One old file (relative to the data folder) into its new file; false when it cannot be read
    // or names a room id that is not a valid file name.
    bool MigrateSingleRoomFile(const std::string& oldFilePath);
    static RoomSaveData ConvertToNewFormat(const OldRoomData& oldData);
    // A room file with the purchases of an older one added and unlocked when either is.
    static RoomSaveData Merged(RoomSaveData newer, const RoomSaveData& older);
    // The new file of a room, in full.
    static std::string GetNewFilePath(const std::string& roomId);

protected:
    void Start() override;
};

LUMI_JSON_RECORD(DataMigrationHelper::OldDecorationItem, id, name, goldCost, unlockLevel, roomId, isUnlocked,
                 isPurchased)
LUMI_JSON_RECORD(DataMigrationHelper::OldRoomData, roomId, roomName, unlockLevel, isUnlocked, decorationItems)
