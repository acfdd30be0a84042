/*
 * Turns one JSON record into the main save file and back, with a second file to fall back on when
 * reading. LoadGame and SaveGame are the outer gates: they check and raise isSaving and isLoading,
 * then hand over to LoadFromFiles and WriteSave, which do the work and send the signals. Reading
 * runs from ReadRecord through ValidateSaveData to Buffer; saving runs from the backup copy
 * through CreateSaveData and the same ValidateSaveData to the write. A record that fails
 * validation is therefore neither buffered nor written.
 */
#include "game/storage/GameSaveSystem.h"

#include <cstdint>
#include <utility>

#include "engine/core/Log.h"
#include "engine/data/DataFolder.h"
#include "engine/signal/Signal.h"
#include "engine/text/Format.h"
#include "game/storage/GameSaveSystemSignals.h"

using lumi::DataFolder;
using lumi::JsonValue;
using lumi::Log;
using lumi::Signals;

namespace {

// A whole-number member, 0 when it is missing or not a whole number.
int64_t IntMember(const JsonValue& record, const char* name) {
    // A width stored as the text "9" yields 0 here, which ValidateSaveData then refuses as a
    // dimension.
    auto found = record.find(name);
    return found != record.end() && found->is_number_integer() ? found->get<int64_t>() : 0;
}

// Counts a slot only when hasItem is true and itemId is a non-empty string. Each type is tested
// before its get, so a member of another type makes the slot count as empty.
bool FilledSlot(const JsonValue& slot) {
    if (!slot.is_object())
        return false;
    auto hasItem = slot.find("hasItem");
    auto itemId = slot.find("itemId");
    return hasItem != slot.end() && hasItem->is_boolean() && hasItem->get<bool>() && itemId != slot.end() &&
           itemId->is_string() && !itemId->get<std::string>().empty();
}

// Falls back to the bare file name when the data folder gives no path, so log and error messages
// still name the file.
std::string FullPath(const std::string& fileName) {
    auto path = DataFolder::PathOf(fileName);
    return path ? path->string() : fileName;
}

}  // namespace

std::string GameSaveSystem::SaveFilePath() const {
    return FullPath(saveFileName);
}

std::string GameSaveSystem::BackupFilePath() const {
    return FullPath(backupFileName);
}

bool GameSaveSystem::HasSaveFile() const {
    return DataFolder::Exists(saveFileName);
}

// ---- Loading

void GameSaveSystem::LoadGame() {
    // Turns away a nested call, such as one from a signal handler that runs while a save or load
    // is still under way. The buffer of an earlier load stays as it was in that case.
    if (isSaving || isLoading) {
        Log::Warning("Save/Load already in progress, skipping load.");
        return;
    }
    // Dropped before reading, so a load that fails leaves HasBufferedSaveData false instead of
    // offering the previous record.
    loadedSaveDataBuffer = nullptr;
    hasBufferedSaveData = false;
    isLoading = true;
    LoadFromFiles();
    isLoading = false;
}

void GameSaveSystem::LoadFromFiles() {
    const bool fromMain = HasSaveFile();
    const bool backupExists = DataFolder::Exists(backupFileName);
    // A new player is not a failure: neither GameLoadedSignal nor LoadFailedSignal is sent on this
    // path.
    if (!fromMain && !backupExists) {
        Log::Info("No save file found. Starting new game.");
        return;
    }
    if (!fromMain)
        Log::Warning("Main save file not found, trying backup...");

    JsonValue record;
    std::string error;
    if (!ReadRecord(fromMain ? saveFileName : backupFileName, record, error)) {
        Log::Error("Failed to load game: " + error);
        // The backup is worth a second try only if the first read was of the main file.
        // LoadBackupSave then sends the one signal for the whole load, so the main file's error is
        // only logged here.
        if (fromMain && backupExists) {
            Log::Warning("Main save failed, trying backup...");
            LoadBackupSave();
        } else {
            Signals::Get<LoadFailedSignal>().Dispatch(error);
        }
        return;
    }
    if (ValidateSaveData(record)) {
        // Read before Buffer, because the move leaves nothing dependable in record. The at call is
        // sure to find boardData, since validation has just required it.
        const int64_t itemCount = IntMember(record.at("boardData"), "itemCount");
        Buffer(std::move(record));
        Log::Info("Game data loaded to buffer successfully!");
        Log::Info(lumi::Format("Board items in buffer: {0}", itemCount));
        Signals::Get<GameLoadedSignal>().Dispatch();
        return;
    }
    Log::Error("Save data is null or corrupted.");
    if (fromMain && backupExists) {
        Log::Warning("Trying backup save file...");
        LoadBackupSave();
    } else {
        Signals::Get<LoadFailedSignal>().Dispatch("Save data corrupted");
    }
}

// The last resort after a main file that could not be read or was refused; it ends in exactly one
// signal, loaded or failed.
void GameSaveSystem::LoadBackupSave() {
    JsonValue record;
    std::string error;
    if (!ReadRecord(backupFileName, record, error)) {
        Log::Error("Failed to load backup save: " + error);
        Signals::Get<LoadFailedSignal>().Dispatch(error);
        return;
    }
    if (!ValidateSaveData(record)) {
        Log::Error("Backup save data is also corrupted.");
        Signals::Get<LoadFailedSignal>().Dispatch("All save data corrupted");
        return;
    }
    Buffer(std::move(record));
    Log::Info("Backup game data loaded to buffer successfully!");
    Signals::Get<GameLoadedSignal>().Dispatch();
}

// Checks only that the text can be read and parsed; whether the record makes sense as a save is
// left to ValidateSaveData.
bool GameSaveSystem::ReadRecord(const std::string& fileName, JsonValue& record, std::string& error) const {
    std::optional<std::string> text = DataFolder::ReadText(fileName);
    if (!text) {
        error = "cannot read " + FullPath(fileName);
        return false;
    }
    return lumi::Json::Parse(*text, record, error);
}

void GameSaveSystem::Buffer(JsonValue record) {
    loadedSaveDataBuffer = std::move(record);
    hasBufferedSaveData = true;
}

bool GameSaveSystem::ValidateSaveData(const JsonValue& saveData) {
    if (!saveData.is_object()) {
        Log::Error("Save data is null");
        return false;
    }
    auto board = saveData.find("boardData");
    if (board == saveData.end() || !board->is_object()) {
        Log::Error("Board data is null");
        return false;
    }
    auto slots = board->find("slots");
    if (slots == board->end() || !slots->is_array()) {
        Log::Error("Board slots data is null");
        return false;
    }
    // Missing or non-integer dimensions arrive as 0 and are refused below together with negative
    // ones.
    const int64_t width = IntMember(*board, "width");
    const int64_t height = IntMember(*board, "height");
    if (width <= 0 || height <= 0) {
        Log::Warning(lumi::Format("Invalid board dimensions: {0}x{1}", width, height));
        return false;
    }
    const int64_t slotCount = static_cast<int64_t>(slots->size());
    // A 7 by 9 board needs exactly 63 slots; 62 or 64 refuse the record.
    if (slotCount != width * height) {
        Log::Error(
            lumi::Format("Board slots count mismatch: Expected {0}, got {1}", width * height, slotCount));
        return false;
    }
    int64_t filled = 0;
    for (const JsonValue& slot : *slots)
        filled += FilledSlot(slot) ? 1 : 0;
    const int64_t itemCount = IntMember(*board, "itemCount");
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
    // The flag stays up until WriteSave has returned, so its signals go out while another save or
    // load would still be skipped.
    isSaving = true;
    const bool saved = WriteSave();
    isSaving = false;
    return saved;
}

bool GameSaveSystem::WriteSave() {
    // Logs, signals and returns false in one place, so that each failing file step can leave with
    // a single return.
    auto fail = [](const std::string& message) {
        Log::Error("Failed to save game: " + message);
        Signals::Get<SaveFailedSignal>().Dispatch(message);
        return false;
    };
    // The copy has to come before the write, or the backup would receive the new record instead of
    // the previous one. Without a main file there is nothing to copy and the save goes on; a
    // failed copy ends it with the main file untouched.
    if (HasSaveFile() && !DataFolder::Copy(saveFileName, backupFileName))
        return fail("cannot copy " + SaveFilePath() + " to " + BackupFilePath());

    const JsonValue record = CreateSaveData();
    // Checked before the write, so a refused record leaves the existing main file in place.
    if (!ValidateSaveData(record)) {
        Log::Warning("Save data validation failed!");
        Signals::Get<SaveFailedSignal>().Dispatch("Save data validation failed");
        return false;
    }
    if (!DataFolder::WriteText(saveFileName, lumi::Json::Dump(record, lumi::JsonStyle::Pretty)))
        return fail("cannot write " + SaveFilePath());
    Log::Info("Game saved successfully to: " + SaveFilePath());
    Log::Info(lumi::Format("Board items saved: {0}", IntMember(record.at("boardData"), "itemCount")));
    Signals::Get<GameSavedSignal>().Dispatch();
    return true;
}

JsonValue GameSaveSystem::CreateSaveData() const {
    // No board view exists before the main window builds one, and a 0 by 0 board is refused:
    // nothing is written before the first board has been laid out.
    JsonValue board = {{"slots", JsonValue::array()}, {"width", 0}, {"height", 0}, {"itemCount", 0}};
    return {{"boardData", std::move(board)}, {"saveVersion", "1.0"}};
}
