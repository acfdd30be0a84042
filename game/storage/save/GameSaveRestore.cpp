// The restore half of the save system: a saved game put back onto a freshly started one, section
// by section, with the time spent away counted from the saved progress.
#include <utility>

#include "engine/clock/Clock.h"
#include "engine/core/Log.h"
#include "game/board/progress/PlayerProgressSaveSection.h"
#include "game/storage/save/GameSaveSystem.h"
#include "game/storage/save/SaveSections.h"

int64_t GameSaveSystem::TimePassedSince(const GameSaveData& saved) {
    const PlayerProgressSaveData progress =
        PlayerProgressSaveSection::WithinRanges(saved.Get<PlayerProgressSaveSection>());
    return lumi::Clock::UtcUnixSeconds() - progress.lastSaveTime;
}

void GameSaveSystem::InitializeBoard() {
    const GameSaveData* saved = BufferedSaveData();
    if (!saved) {
        lumi::Log::Info("No buffered save data available. Starting with empty board.");
        return;
    }
    // Negative when the clock went back: then nothing ages.
    const int64_t timePassed = TimePassedSince(*saved);
    restore = Restore::Applying;
    // Every section waits from the start, so a save made part-way writes what is not back yet as
    // the file had it.
    std::vector<std::pair<const SaveSection*, lumi::JsonValue>> sections;
    for (const SaveSection* section : SaveSections::InRestoreOrder()) {
        auto found = saved->sections.find(section->key);
        sections.emplace_back(
            section, found != saved->sections.end() ? *found : section->read(lumi::JsonValue::object()));
        pendingSections[section->key] = sections.back().second;
    }
    for (const auto& [section, record] : sections)
        RestoreSection(*section, record, timePassed);
}

void GameSaveSystem::RestoreSection(const SaveSection& section, const lumi::JsonValue& saved,
                                    int64_t timePassed) {
    SectionRestore context(*this, section.key, timePassed);
    section.restore(saved, context);
    if (!context.IsDeferred())
        FinishSection(section.key);
}

void GameSaveSystem::FinishSection(const std::string& key) {
    pendingSections.erase(key);
    if (pendingSections.empty())
        restore = Restore::Done;
}
