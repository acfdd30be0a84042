#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Singleton.h"
#include "game/decoration/core/RoomDefinition.h"
#include "game/decoration/core/RoomRuntimeData.h"

// The owner of the home's rooms. Initialize reads each room's file from "RoomSaves" (writing a
// default one for a room without a readable file) and builds the room records, in the order of
// the room definitions.
class DecorationManager : public lumi::Singleton<DecorationManager> {
public:
    static constexpr const char* SAVE_FOLDER = "RoomSaves";
    static constexpr const char* SAVE_FILE_PREFIX = "roomsave_";
    static constexpr const char* SAVE_FILE_EXTENSION = ".json";

    explicit DecorationManager(std::vector<RoomDefinition> roomDefinitions = {})
        : roomDefinitions(std::move(roomDefinitions)) {}

    // Sets everything up once; later calls do nothing.
    void Initialize();
    bool IsInitialized() const { return isInitialized; }
    // Initialised, and the selected room has a record.
    bool IsReady() const;

    // The room records, in room order.
    std::vector<RoomRuntimeData*> GetAllRooms() const;
    // The record of a room; none for an unknown id.
    RoomRuntimeData* GetRoomData(const std::string& roomId) const;

    // Writes every room's file, in room order.
    void SaveAllRoomData() const;

protected:
    void Awake() override { ClaimInstance(); }

private:
    static std::string FileOf(const std::string& roomId);
    std::optional<RoomSaveData> LoadRoomSaveData(const std::string& roomId) const;
    void SaveRoomData(const std::string& roomId, const RoomSaveData& saveData) const;
    static RoomSaveData CreateDefaultSaveData(const RoomDefinition& definition);

    std::vector<RoomDefinition> roomDefinitions;
    std::vector<std::unique_ptr<RoomRuntimeData>> roomRuntimeData;  // room order
    bool isInitialized = false;
};
