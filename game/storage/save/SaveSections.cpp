/*
 * Keeps one process-wide list of save sections, whose order is the order of the file. Features
 * fill it through Add, and callers read it through All or InRestoreOrder. Defer and Run let a
 * section finish its restore after its Restore call has returned.
 */
#include "game/storage/save/SaveSections.h"

#include <algorithm>
#include <utility>

#include "game/scene/Features.h"
#include "game/storage/save/GameSaveSystem.h"

namespace {

// The game's features are in the list before anything else is added or read.
std::vector<SaveSection>& Sections() {
    // Constructed before registration, because the features' Add calls come back through here.
    static std::vector<SaveSection> sections;
    Features::EnsureRegistered();
    return sections;
}

}  // namespace

std::function<void()> SectionRestore::Defer() {
    deferred_ = true;
    // Copies the key, so the call does not need this SectionRestore to stay alive.
    return [saves = lumi::Ref<GameSaveSystem>(&saves_), key = key_] {
        if (saves)
            saves->FinishSection(key);
    };
}

void SectionRestore::Run(lumi::Routine routine) {
    saves_.StartRoutine(std::move(routine));
}

void SaveSections::Add(SaveSection section) {
    std::vector<SaveSection>& sections = Sections();
    auto same = std::find_if(sections.begin(), sections.end(),
                             [&](const SaveSection& added) { return added.key == section.key; });
    if (same != sections.end())
        *same = std::move(section);
    else
        sections.push_back(std::move(section));
}

void SaveSections::Remove(const std::string& key) {
    std::erase_if(Sections(), [&](const SaveSection& section) { return section.key == key; });
}

const std::vector<SaveSection>& SaveSections::All() {
    return Sections();
}

// The pointers go stale once Add or Remove changes the list.
std::vector<const SaveSection*> SaveSections::InRestoreOrder() {
    std::vector<const SaveSection*> order;
    for (RestoreOrder stage : {RestoreOrder::First, RestoreOrder::InFileOrder, RestoreOrder::Last}) {
        for (const SaveSection& section : All()) {
            if (section.restoreOrder == stage)
                order.push_back(&section);
        }
    }
    return order;
}
