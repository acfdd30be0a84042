#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Singleton.h"
#include "engine/data/Json.h"
#include "engine/routine/Routine.h"
#include "game/storage/save/GameSaveData.h"

struct SaveSection;

// Owns the game's save file, "game_save.json" in the data folder, and its backup, the previous
// good main file. The file is made of sections, each owned by its feature (SaveSections): a save
// captures every section, a restore puts every section back. At start-up LoadGame reads the main
// file (or the backup) into a buffer and applies nothing; the main window applies it with
// InitializeBoard once the board grid exists. Any change a section hears marks the game dirty and
// the file is written once 30 s pass without another, or 60 s after the first unsaved change
// however busy the player is, and when the application pauses or quits.
//
// The file is never left worse than it was: every write goes to a temporary file renamed into
// place; once the new main file is in place the old one becomes the backup, and only when it
// reads and validates; files that cannot be read are set aside under new names, so the player
// starts afresh instead of on an empty board; and while a saved game has not been put back on
// the live board, no save writes the live board over it. Outcomes are signals: GameLoadedSignal,
// LoadFailedSignal, GameSavedSignal, SaveFailedSignal.
class GameSaveSystem : public lumi::Singleton<GameSaveSystem> {
public:
    bool autoSaveEnabled = true;
    float autoSaveInterval = 30;  // seconds without a heard change before the auto-save writes
    float autoSaveMaxWait = 60;   // seconds at most from the first unsaved change to the auto-save
    bool saveOnApplicationPause = true;
    bool saveOnApplicationQuit = true;
    std::string saveFileName = "game_save.json";
    std::string backupFileName = "game_save_backup.json";

    // The full paths of the two files, for logs.
    std::string SaveFilePath() const;
    std::string BackupFilePath() const;
    // Whether the main file exists; the backup does not count. A load that takes the backup
    // puts it in the main file's place, so a player with a usable save always has one.
    bool HasSaveFile() const;

    // Reads the main file (or the backup) into the buffer.
    void LoadGame();
    void ForceLoad() { LoadGame(); }
    // Captures, validates and writes; true when the file was written.
    bool SaveGame();
    bool ForceSave() { return SaveGame(); }
    // Removes both files and gives the player a new player's progress; the board, the prizes
    // and the buffer stay as they are.
    void DeleteSaveFile();
    bool NeedsSave() const { return needsSave; }

    bool HasBufferedSaveData() const { return loadedSaveDataBuffer.has_value(); }
    const GameSaveData* BufferedSaveData() const {
        return loadedSaveDataBuffer ? &*loadedSaveDataBuffer : nullptr;
    }

    // A record is accepted when it has a board of the game's dimensions and one slot per cell;
    // an item count that disagrees with the slots only warns. The checks run in a fixed order
    // and the first that fails decides.
    static bool ValidateSaveData(const lumi::JsonValue& saveData);

    // The live game as a record, every section captured in file order (GameSaveCapture.cpp); a
    // section still waiting to be put back is written as the file had it.
    GameSaveData CreateSaveData() const;

    // Applies the buffer onto the live game (GameSaveRestore.cpp): every section in restore
    // order (the progress, the inventory, the prizes, then the board once the board view is
    // built), with the time away counted from the saved progress.
    void InitializeBoard();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    friend class SectionRestore;

    // Where the record in the buffer stands with the live game.
    enum class Restore {
        None,      // nothing to put back (a new player, or a restore done)
        Buffered,  // loaded, not applied yet: the live game is not the saved one
        Applying,  // being applied: some sections (the board, until its view exists) not yet back
        Done,      // this run's game came from the save
    };
    // Which file filled the buffer.
    enum class Source { None, Main, Backup };
    // What reading one of the two files gave.
    enum class Read { Accepted, Unreadable, Refused };

    void SubscribeToEvents();
    void UnsubscribeFromEvents();
    void OnChangeHeard();

    Source LoadFromFiles();
    bool LoadBackupIntoBuffer();
    // Reads, parses, validates and deserialises a file; when unreadable, `error` says why.
    // Validation looks at the JSON itself, so a missing part is told apart from an empty one.
    Read ReadRecord(const std::string& fileName, GameSaveData& record, std::string& error) const;
    // A record whose board has items and none the board can take is refused.
    static Read ParseRecord(std::string_view text, GameSaveData& record, std::string& error);
    // Logs each saved item the board cannot take; when the file is loaded all the same, a copy
    // of it is kept aside ("game_save_partial_<time>.json").
    void ReportDroppedItems(const std::string& fileName, const GameSaveData& record, Read read) const;
    void Buffer(GameSaveData record);
    // After a load: the file that filled the buffer becomes the main file, and unreadable files
    // are moved out of the way.
    void TidyFilesAfterLoad(Source source);
    void SetAside(const std::string& fileName) const;

    // Writes the new main file, then keeps the old one as the backup.
    bool WriteSave();
    // The main file's text when it reads and validates; only such a file becomes the backup.
    std::optional<std::string> ReadGoodMainFile() const;

    void RestoreSection(const SaveSection& section, const lumi::JsonValue& saved, int64_t timePassed);
    // The section is back on the live game; once none is waiting, the restore is done.
    void FinishSection(const std::string& key);
    static int64_t TimePassedSince(const GameSaveData& saved);

    std::optional<GameSaveData> loadedSaveDataBuffer;
    float autoSaveTimer = 0;    // since the last heard change
    float unsavedTimer = 0;     // since the first change not yet saved
    bool needsSave = false;
    bool isSaving = false;
    bool isLoading = false;
    bool subscribed = false;
    Restore restore = Restore::None;
    // The saved sections not yet back on the live game, by key (the board while it waits for
    // its view): saves write them in place of the live state they are replacing.
    std::map<std::string, lumi::JsonValue> pendingSections;
};
