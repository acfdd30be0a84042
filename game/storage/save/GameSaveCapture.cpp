// The capture half of the save system: the live game as a save record, section by section.
#include "game/storage/save/GameSaveSystem.h"
#include "game/storage/save/SaveSections.h"

GameSaveData GameSaveSystem::CreateSaveData() const {
    GameSaveData record = GameSaveData::Create();
    for (const SaveSection& section : SaveSections::All()) {
        // Until a saved section is back on the live game, the saved one is what the file keeps.
        auto pending = pendingSections.find(section.key);
        record.sections[section.key] = pending != pendingSections.end() ? pending->second : section.capture();
    }
    return record;
}
