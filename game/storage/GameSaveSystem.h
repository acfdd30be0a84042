#pragma once

#include <string>

#include "engine/core/Singleton.h"
#include "engine/data/Json.h"

// Owns the game's save file, "game_save.json" in the data folder, and its backup, the previous
// main file. At start-up LoadGame reads the main file (or, without one, the backup) into a
// buffer and applies nothing; a player without a main file is a new player. SaveGame first
// copies the main file over the backup, then builds the record, validates it and writes it.
// Every outcome others need is a signal: GameLoadedSignal, LoadFailedSignal, GameSavedSignal,
// SaveFailedSignal.
class GameSaveSystem : public lumi::Singleton<GameSaveSystem> {
public:
    std::string saveFileName = "game_save.json";
    std::string backupFileName = "game_save_backup.json";

    // The full paths of the two files, for logs.
    std::string SaveFilePath() const;
    std::string BackupFilePath() const;
    // Whether the main file exists; the backup does not count.
    bool HasSaveFile() const;

    void LoadGame();
    // True when the file was written.
    bool SaveGame();

    bool HasBufferedSaveData() const { return hasBufferedSaveData; }

    // A record is accepted when it has a board with positive dimensions and one slot per cell;
    // an item count that disagrees with the slots only warns.
    static bool ValidateSaveData(const lumi::JsonValue& saveData);

protected:
    void Awake() override { ClaimInstance(); }

private:
    void LoadFromFiles();
    void LoadBackupSave();
    bool WriteSave();
    // Reads and parses one of the two files; on failure `error` says why.
    bool ReadRecord(const std::string& fileName, lumi::JsonValue& record, std::string& error) const;
    void Buffer(lumi::JsonValue record);
    lumi::JsonValue CreateSaveData() const;

    lumi::JsonValue loadedSaveDataBuffer;
    bool hasBufferedSaveData = false;
    bool isSaving = false;
    bool isLoading = false;
};
