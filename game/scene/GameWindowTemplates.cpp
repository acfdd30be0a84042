/*
 * Collects a builder for each window id and passes them to the engine's templates. The ids fix the
 * order and the map holds the builders, so a window can have its place before, or without, a
 * builder.
 */
#include "game/scene/GameWindowTemplates.h"

#include <algorithm>
#include <map>
#include <utility>

#include "game/scene/Features.h"
#include "game/screens/windows/ScreenIds.h"

namespace {

struct Windows {
    std::vector<std::string> ids;  // ScreenIds' windows first, then the others as added
    std::map<std::string, lumi::WindowBuilder> builders;
};

Windows MakeWindows() {
    Windows windows;
    windows.ids = {
        ScreenIds::MainWindow,         ScreenIds::InfoItemWindow,
        ScreenIds::InventoryWindow,    ScreenIds::DialogueWindow,
        ScreenIds::LevelUpWindow,      ScreenIds::HomeWindow,
        ScreenIds::DailyRewardWindow,  ScreenIds::RelationshipGiftWindow,
        ScreenIds::SeasonPassWindow,   ScreenIds::LoadingWindow,
        ScreenIds::ShopWindow,         ScreenIds::VisionBoardWindow,
        ScreenIds::WordGuessingWindow, ScreenIds::DailyAdRewardWindow,
        ScreenIds::OutOfEnergyWindow,
    };
    windows.ids.insert(windows.ids.end(), ScreenIds::TutorialWindows.begin(),
                       ScreenIds::TutorialWindows.end());
    return windows;
}

// The static is complete before the features register. Their Add calls come back in here, and
// entering a static's initialiser again while it runs is undefined behaviour, so EnsureRegistered
// must not move into MakeWindows.
Windows& TheWindows() {
    static Windows windows = MakeWindows();
    Features::EnsureRegistered();
    return windows;
}

}  // namespace

void GameWindowTemplates::Add(const std::string& id, lumi::WindowBuilder builder) {
    Windows& windows = TheWindows();
    // An id already listed keeps its place; only its builder changes.
    if (std::find(windows.ids.begin(), windows.ids.end(), id) == windows.ids.end())
        windows.ids.push_back(id);
    windows.builders[id] = std::move(builder);
}

std::vector<std::string> GameWindowTemplates::WindowIds() {
    return TheWindows().ids;
}

void GameWindowTemplates::Register() {
    const Windows& windows = TheWindows();
    for (const std::string& id : windows.ids) {
        auto builder = windows.builders.find(id);
        // An id without a builder still gets a template, the empty window.
        lumi::WindowTemplates::Register(
            id, builder != windows.builders.end() ? builder->second : lumi::WindowTemplates::EmptyWindow);
    }
}
