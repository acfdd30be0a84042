/*
 * Loads the save file into a buffer, writes the live game back to it, and autosaves after changes.
 * Loading tries the main file, then the backup, and leaves the accepted record in the buffer for
 * InitializeBoard to apply; the files are tidied afterwards according to which one was used.
 * Saving collects the sections, validates them, writes the main file and then makes the previous
 * main file the backup. The flags isSaving and isLoading keep the two from overlapping, while the
 * restore state blocks saving as long as a buffered game has not been applied.
 */
#include "game/storage/save/GameSaveSystem.h"

#include <filesystem>
#include <utility>

#include "engine/clock/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/DataFolder.h"
#include "engine/signal/Signal.h"
#include "engine/text/Format.h"
#include "game/board/grid/BoardSaveSection.h"
#include "game/board/grid/BoardView.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/storage/save/GameSaveSystemSignals.h"
#include "game/storage/save/SaveSections.h"

using lumi::DataFolder;
using lumi::JsonValue;
using lumi::Log;
using lumi::Signals;

namespace {

// A whole-number member within the range of int, 0 when it is missing or not a whole number.
int64_t IntMember(const JsonValue& record, const char* name) {
    auto found = record.find(name);
    return found != record.end() && found->is_number_integer() ? lumi::json_detail::NumberWithin<int>(*found) : 0;
}

// The board's item count as the record gives it, for the log.
int64_t BoardItemCount(const GameSaveData& record) {
    auto board = record.sections.find(BoardSaveSection::kKey);
    return board != record.sections.end() && board->is_object() ? IntMember(*board, "itemCount") : 0;
}

// Each type is checked before get, which throws on a value of another type. A slot with the flag
// set but an empty id, or the reverse, does not count as filled.
bool FilledSlot(const JsonValue& slot) {
    if (!slot.is_object())
        return false;
    auto hasItem = slot.find("hasItem");
    auto itemId = slot.find("itemId");
    return hasItem != slot.end() && hasItem->is_boolean() && hasItem->get<bool>() && itemId != slot.end() &&
           itemId->is_string() && !itemId->get<std::string>().empty();
}

std::string FullPath(const std::string& fileName) {
    auto path = DataFolder::PathOf(fileName);
    return path ? path->string() : fileName;
}

}  // namespace

// ---- Lifetime and change tracking

void GameSaveSystem::Awake() {
    if (!ClaimInstance())
        return;
    SubscribeToEvents();
}

void GameSaveSystem::OnDestroy() {
    if (Instance() == this)
        UnsubscribeFromEvents();
}

void GameSaveSystem::SubscribeToEvents() {
    subscribed = true;
    for (const SaveSection& section : SaveSections::All())
        section.listen(this, [this] { OnChangeHeard(); });
}

void GameSaveSystem::UnsubscribeFromEvents() {
    if (!subscribed)
        return;
    subscribed = false;
    for (const SaveSection& section : SaveSections::All())
        section.stopListening(this);
}

// Changes heard while the game itself is being saved or loaded are that operation's own.
void GameSaveSystem::OnChangeHeard() {
    if (isSaving || isLoading)
        return;
    // The two timers differ: autoSaveTimer restarts at each change, unsavedTimer only at the first
    // one since a successful save. With a 30 s interval and a 60 s limit, changes every 10 s keep
    // autoSaveTimer from reaching 30, and unsavedTimer brings the save after 60 s.
    if (!needsSave)
        unsavedTimer = 0;
    autoSaveTimer = 0;
    needsSave = true;
}

// A player who never pauses for 30 s is still saved once a minute.
void GameSaveSystem::Update() {
    if (!autoSaveEnabled || !needsSave || isSaving || isLoading)
        return;
    autoSaveTimer += lumi::Time::DeltaTime();
    unsavedTimer += lumi::Time::DeltaTime();
    if (autoSaveInterval <= autoSaveTimer || autoSaveMaxWait <= unsavedTimer) {
        // The timers restart even when the save fails. needsSave then stays true, so the next try
        // comes after another wait, not on the next frame.
        SaveGame();
        autoSaveTimer = 0;
        unsavedTimer = 0;
    }
}

void GameSaveSystem::OnApplicationPause(bool paused) {
    // Saves whether or not a change was heard. Resuming (paused false) does nothing, and a pause
    // during a load is turned away by SaveGame.
    if (paused && saveOnApplicationPause && !isSaving)
        SaveGame();
}

void GameSaveSystem::OnApplicationQuit() {
    if (saveOnApplicationQuit && !isSaving)
        SaveGame();
}

// ---- Files

std::string GameSaveSystem::SaveFilePath() const {
    return FullPath(saveFileName);
}

std::string GameSaveSystem::BackupFilePath() const {
    return FullPath(backupFileName);
}

bool GameSaveSystem::HasSaveFile() const {
    return DataFolder::Exists(saveFileName);
}

void GameSaveSystem::DeleteSaveFile() {
    if (!DataFolder::Delete(saveFileName) || !DataFolder::Delete(backupFileName)) {
        Log::Error("Failed to delete save file: cannot remove " + SaveFilePath() + " or " + BackupFilePath());
        return;
    }
    // Nothing saved is left to protect from the live board.
    if (restore != Restore::Done)
        restore = Restore::None;
    // CreateSaveData prefers a pending section to the live one, so any left here would write the
    // deleted game back into the next file.
    pendingSections.clear();
    Log::Info("Save files deleted.");
    PlayerProgress::ResetProgress();
}

// ---- Loading

void GameSaveSystem::LoadGame() {
    if (isSaving || isLoading) {
        Log::Warning("Save/Load already in progress, skipping load.");
        return;
    }
    // Cleared first, so a failed load leaves no earlier record to be applied.
    loadedSaveDataBuffer.reset();
    isLoading = true;
    const Source source = LoadFromFiles();
    isLoading = false;
    TidyFilesAfterLoad(source);
}

// The result says which file filled the buffer, and TidyFilesAfterLoad acts on it. With no file at
// all neither GameLoadedSignal nor LoadFailedSignal is sent: that is a new game, not a failure.
GameSaveSystem::Source GameSaveSystem::LoadFromFiles() {
    const bool fromMain = HasSaveFile();
    const bool backupExists = DataFolder::Exists(backupFileName);
    if (!fromMain && !backupExists) {
        Log::Info("No save file found. Starting new game.");
        return Source::None;
    }
    if (!fromMain) {
        Log::Warning("Main save file not found, trying backup...");
        return LoadBackupIntoBuffer() ? Source::Backup : Source::None;
    }

    GameSaveData record;
    std::string error;
    const Read read = ReadRecord(saveFileName, record, error);
    // Done before the switch, so that a file refused because none of its items can be placed still
    // has each item's reason in the log.
    ReportDroppedItems(saveFileName, record, read);
    switch (read) {
        case Read::Accepted: {
            const int64_t itemCount = BoardItemCount(record);
            Buffer(std::move(record));
            Log::Info("Game data loaded to buffer successfully!");
            Log::Info(lumi::Format("Board items in buffer: {0}", itemCount));
            Signals::Get<GameLoadedSignal>().Dispatch();
            return Source::Main;
        }
        case Read::Unreadable:
            Log::Error("Failed to load game: " + error);
            // LoadFailedSignal waits for the last candidate: with a backup present,
            // LoadBackupIntoBuffer sends the signal for the outcome, so one load reports once.
            if (backupExists) {
                Log::Warning("Main save failed, trying backup...");
                return LoadBackupIntoBuffer() ? Source::Backup : Source::None;
            }
            Signals::Get<LoadFailedSignal>().Dispatch(error);
            return Source::None;
        case Read::Refused:
            Log::Error("Save data is null or corrupted.");
            if (backupExists) {
                Log::Warning("Trying backup save file...");
                return LoadBackupIntoBuffer() ? Source::Backup : Source::None;
            }
            Signals::Get<LoadFailedSignal>().Dispatch("Save data corrupted");
            return Source::None;
    }
    return Source::None;
}

bool GameSaveSystem::LoadBackupIntoBuffer() {
    GameSaveData record;
    std::string error;
    const Read read = ReadRecord(backupFileName, record, error);
    ReportDroppedItems(backupFileName, record, read);
    switch (read) {
        case Read::Accepted:
            Buffer(std::move(record));
            Log::Info("Backup game data loaded to buffer successfully!");
            Signals::Get<GameLoadedSignal>().Dispatch();
            return true;
        case Read::Unreadable:
            Log::Error("Failed to load backup save: " + error);
            Signals::Get<LoadFailedSignal>().Dispatch(error);
            return false;
        case Read::Refused:
            Log::Error("Backup save data is also corrupted.");
            Signals::Get<LoadFailedSignal>().Dispatch("All save data corrupted");
            return false;
    }
    return false;
}

GameSaveSystem::Read GameSaveSystem::ReadRecord(const std::string& fileName, GameSaveData& record,
                                                std::string& error) const {
    std::optional<std::string> text = DataFolder::ReadText(fileName);
    if (!text) {
        error = "cannot read " + FullPath(fileName);
        return Read::Unreadable;
    }
    return ParseRecord(*text, record, error);
}

// One test serves both loading and ReadGoodMainFile, so a file that would not load cannot become
// the backup. The board's shape is checked on the raw JSON before it is converted to records.
// Refused puts no text of its own in `error`; LoadFromFiles and LoadBackupIntoBuffer supply the
// message.
GameSaveSystem::Read GameSaveSystem::ParseRecord(std::string_view text, GameSaveData& record,
                                                 std::string& error) {
    JsonValue json;
    if (!lumi::Json::Parse(text, json, error))
        return Read::Unreadable;
    if (!ValidateSaveData(json))
        return Read::Refused;
    if (!lumi::Json::FromValue(json, record, error))
        return Read::Unreadable;
    // A board none of whose items can be put back is no game to return to (and never a backup).
    const BoardSaveSection::Placement placement = BoardSaveSection::Place(record.Get<BoardSaveSection>());
    // With 0 placed and 3 dropped the file is refused; with 1 placed and 2 dropped it is accepted
    // without the two. An empty board, 0 and 0, is accepted as well.
    return placement.placed == 0 && !placement.dropped.empty() ? Read::Refused : Read::Accepted;
}

void GameSaveSystem::ReportDroppedItems(const std::string& fileName, const GameSaveData& record, Read read) const {
    const BoardSaveSection::Placement placement = BoardSaveSection::Place(record.Get<BoardSaveSection>());
    for (const BoardSaveSection::DroppedItem& item : placement.dropped) {
        Log::Warning(lumi::Format("Saved item {0} at {1} left out: {2}", item.slot.itemId,
                                  GridPos{item.slot.x, item.slot.y}.ToString(), item.reason));
    }
    // Files that were not accepted need no copy here: TidyFilesAfterLoad sets them aside whole.
    if (read != Read::Accepted || placement.dropped.empty())
        return;
    // The next save writes the board without them: the file as it was is kept first.
    const std::filesystem::path path(fileName);
    // A file named save.json gives the base name save_partial and the extension .json.
    const auto copy = DataFolder::KeepCopy(fileName, path.stem().string() + "_partial", path.extension().string());
    if (copy)
        Log::Warning("Save file " + FullPath(fileName) + " kept as " + FullPath(*copy) + " before its board is saved without them");
}

void GameSaveSystem::Buffer(GameSaveData record) {
    loadedSaveDataBuffer = std::move(record);
    // A game already restored in this run is the live one; a reload does not make it stale.
    if (restore != Restore::Done)
        restore = Restore::Buffered;
}

void GameSaveSystem::TidyFilesAfterLoad(Source source) {
    const bool mainExists = HasSaveFile();
    const bool backupExists = DataFolder::Exists(backupFileName);
    if (source == Source::Backup) {
        // The player is a returning one: the backup takes the main file's place.
        if (mainExists)
            SetAside(saveFileName);
        // Comes after SetAside, or the copy would overwrite the main file that could not be used.
        // The backup itself stays in place.
        if (DataFolder::Copy(backupFileName, saveFileName))
            Log::Warning("Restored " + BackupFilePath() + " as " + SaveFilePath());
        return;
    }
    // Source::None without either file is simply a new game, so nothing is moved and no error is
    // logged.
    if (source == Source::None && (mainExists || backupExists)) {
        // Neither file can be used: kept for a look, out of the way of a fresh start.
        if (mainExists)
            SetAside(saveFileName);
        if (backupExists)
            SetAside(backupFileName);
        Log::Error("No save file could be read - starting as a new player");
    }
}

void GameSaveSystem::SetAside(const std::string& fileName) const {
    const std::filesystem::path path(fileName);
    const auto aside = DataFolder::SetAside(fileName, path.stem().string() + "_unreadable", path.extension().string());
    if (aside)
        Log::Warning("Unreadable save file " + FullPath(fileName) + " kept as " + FullPath(*aside));
}

// Runs on loaded JSON and on the JSON about to be written, so a save that would be refused for its
// board's shape is not written either. Sections other than the board are not looked at.
bool GameSaveSystem::ValidateSaveData(const JsonValue& saveData) {
    if (!saveData.is_object()) {
        Log::Error("Save data is null");
        return false;
    }
    auto board = saveData.find(BoardSaveSection::kKey);
    if (board == saveData.end() || !board->is_object()) {
        Log::Error("Board data is null");
        return false;
    }
    auto slots = board->find("slots");
    if (slots == board->end() || !slots->is_array()) {
        Log::Error("Board slots data is null");
        return false;
    }
    const int64_t width = IntMember(*board, "width");
    const int64_t height = IntMember(*board, "height");
    // Only this game's board can be put back (and its cells counted without overflow).
    if (width <= 0 || height <= 0 || width != BoardView::kStandardWidth || height != BoardView::kStandardHeight) {
        Log::Warning(lumi::Format("Invalid board dimensions: {0}x{1}", width, height));
        return false;
    }
    const int64_t slotCount = static_cast<int64_t>(slots->size());
    // Empty cells have slots too: a 3 by 4 board would need 12 entries however few items it holds.
    if (slotCount != width * height) {
        Log::Error(
            lumi::Format("Board slots count mismatch: Expected {0}, got {1}", width * height, slotCount));
        return false;
    }
    int64_t filled = 0;
    for (const JsonValue& slot : *slots)
        filled += FilledSlot(slot) ? 1 : 0;
    const int64_t itemCount = IntMember(*board, "itemCount");
    // Only a warning: the count can disagree while the slots are still usable, so the record
    // passes.
    if (filled != itemCount)
        Log::Warning(lumi::Format("Item count mismatch: Expected {0}, found {1}", itemCount, filled));
    return true;
}

// ---- Saving

bool GameSaveSystem::SaveGame() {
    if (isSaving || isLoading) {
        Log::Warning("Save/Load already in progress, skipping save.");
        return false;
    }
    // Set around the whole write, so changes heard while the sections are captured do not mark the
    // game as unsaved again.
    isSaving = true;
    const bool saved = WriteSave();
    isSaving = false;
    return saved;
}

bool GameSaveSystem::WriteSave() {
    // Taken before anything is written, since WriteText below replaces the file this text comes
    // from.
    const std::optional<std::string> previous = ReadGoodMainFile();
    const GameSaveData record = CreateSaveData();
    const JsonValue json = record;
    if (!ValidateSaveData(json)) {
        Log::Warning("Save data validation failed!");
        Signals::Get<SaveFailedSignal>().Dispatch("Save data validation failed");
        return false;
    }
    // Only Buffered blocks the save. In Applying, CreateSaveData takes the sections not yet
    // restored from pendingSections, so they are written as the file had them.
    if (restore == Restore::Buffered) {
        // The live game is not the saved one yet: writing it would lose the saved game.
        Log::Warning("Saved game not applied yet - save skipped");
        Signals::Get<SaveFailedSignal>().Dispatch("Saved game not applied yet");
        return false;
    }
    if (!DataFolder::WriteText(saveFileName, lumi::Json::Dump(json, lumi::JsonStyle::Pretty))) {
        const std::string message = "cannot write " + SaveFilePath();
        Log::Error("Failed to save game: " + message);
        Signals::Get<SaveFailedSignal>().Dispatch(message);
        return false;
    }
    // Only now, with the new file in place, does the old one become the backup.
    if (previous && !DataFolder::WriteText(backupFileName, *previous))
        Log::Warning("Backup not refreshed: cannot write " + BackupFilePath());
    // Reached only after the main file was written, so a failed save leaves needsSave as it was
    // and Update can try again. A backup that could not be refreshed does not count as a failure.
    needsSave = false;
    Log::Info("Game saved successfully to: " + SaveFilePath());
    Log::Info(lumi::Format("Board items saved: {0}", BoardItemCount(record)));
    Signals::Get<GameSavedSignal>().Dispatch();
    return true;
}

// Gives the main file's text as read, so the backup becomes a copy of what was there and not a
// rewritten record. No text means that the current backup is kept, silently when there is no main
// file and with a warning otherwise.
std::optional<std::string> GameSaveSystem::ReadGoodMainFile() const {
    if (!HasSaveFile())
        return std::nullopt;
    std::optional<std::string> text = DataFolder::ReadText(saveFileName);
    GameSaveData record;
    std::string error;
    if (!text || ParseRecord(*text, record, error) != Read::Accepted) {
        Log::Warning("Main save file is not readable - backup left as it is");
        return std::nullopt;
    }
    // A file loaded without some of its items is less than the backup it would replace.
    if (!BoardSaveSection::Place(record.Get<BoardSaveSection>()).dropped.empty()) {
        Log::Warning("Main save file holds items the board cannot take - backup left as it is");
        return std::nullopt;
    }
    return text;
}
