#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Singleton.h"
#include "engine/signal/Event.h"
#include "game/decoration/core/DecorationRuntimeData.h"
#include "game/decoration/core/RoomDefinition.h"
#include "game/decoration/core/RoomFiles.h"
#include "game/decoration/core/RoomRuntimeData.h"

// The owner of the home's rooms. Initialize reads each room's file from "RoomSaves" (writing a
// default one for a room without a readable file; an unreadable one is kept aside first) and
// builds the room records, in the order of the room definitions. Level-ups unlock rooms and
// announce decorations; a purchase is recorded and written at once (the coins are taken by
// whoever asked for it). Rooms only ever unlock and purchases only ever grow.
class DecorationManager : public lumi::Singleton<DecorationManager> {
public:
    static constexpr const char* SAVE_FOLDER = RoomFiles::SAVE_FOLDER;
    static constexpr const char* SAVE_FILE_PREFIX = RoomFiles::SAVE_FILE_PREFIX;
    static constexpr const char* SAVE_FILE_EXTENSION = RoomFiles::SAVE_FILE_EXTENSION;

    explicit DecorationManager(std::vector<const RoomDefinition*> roomDefinitions = {})
        : roomDefinitions(std::move(roomDefinitions)) {}

    // Sets everything up once; later calls do nothing.
    void Initialize();
    bool IsInitialized() const { return isInitialized; }
    // Initialised, and the selected room has a record.
    bool IsReady() const;

    // The room records, in room order; the unlocked ones alone.
    std::vector<RoomRuntimeData*> GetAllRooms() const;
    std::vector<RoomRuntimeData*> GetUnlockedRooms() const;
    // The room records ordered by unlock level, equal levels in room order.
    std::vector<RoomRuntimeData*> GetRoomsByUnlockLevel() const;
    // The record of a room; none for an unknown id.
    RoomRuntimeData* GetRoomData(const std::string& roomId) const;
    const RoomDefinition* GetRoomDefinition(const std::string& roomId) const;
    // The selected room's record (none, with an error line, before Initialize).
    RoomRuntimeData* GetCurrentRoomData() const;
    // The room listing that decoration asset, in room order; none for an unknown one.
    RoomRuntimeData* GetRoomOf(const DecorationDefinition* definition) const;

    // The first room's record of the decoration; none for an unknown id.
    std::optional<DecorationRuntimeData> GetDecoration(const std::string& decorationId) const;
    // Known, unlocked and not bought yet.
    bool CanPurchaseDecoration(const std::string& decorationId) const;
    // Records the purchase in its room, writes that room's file and raises OnDecorationPurchased
    // (with the record as it was before the purchase). False, changing nothing, when the
    // decoration cannot be bought. Takes no coins.
    bool PurchaseDecoration(const std::string& decorationId);

    void UnlockRoom(const std::string& roomId);
    // Unlocks the first locked room after this one, in unlock-level order, that the player's
    // level has reached.
    void UnlockNextRoom(const std::string& currentRoomId);
    void UnlockRoomsByLevel(int level);
    void UnlockDecorationsByLevel(int level);

    // Writes one room's file (its record, or the one given); every room's, in room order.
    void SaveRoomData(const std::string& roomId) const;
    void SaveRoomData(const std::string& roomId, const RoomSaveData& saveData) const;
    void SaveAllRoomData() const;

    // The data folder's "RoomSaves", in full.
    static std::string GetSaveDataPath();
    // The room's file; none when it is missing (silently) or cannot be read (logged).
    std::optional<RoomSaveData> LoadRoomSaveData(const std::string& roomId) const;
    static RoomSaveData CreateDefaultSaveData(const RoomDefinition& definition);

    lumi::Event<RoomRuntimeData*> OnRoomUnlocked;
    lumi::Event<DecorationRuntimeData> OnDecorationUnlocked;
    lumi::Event<DecorationRuntimeData> OnDecorationPurchased;

protected:
    void Awake() override { ClaimInstance(); }
    void OnDestroy() override;

private:
    void LoadOrCreateRoomFiles();
    void BuildRoomRecords();
    void OnPlayerLevelUp(int level);

    std::vector<const RoomDefinition*> roomDefinitions;             // room order; null entries skipped
    std::vector<std::unique_ptr<RoomRuntimeData>> roomRuntimeData;  // room order
    bool isInitialized = false;
};
