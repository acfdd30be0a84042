// The save file of a full board: 63 cells with the game's items, each with its effects (dusty
// and covered items, frozen ones, generators with their rest counters). Targets: a save (capture,
// validation, the write and the backup) under 5 ms; a load (read, parse, validation, the record)
// under 5 ms; putting the loaded board back onto an empty one under 5 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/clock/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/signal/Signal.h"
#include "engine/ui/Canvas.h"
#include "game/board/assets/DataAssets.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/grid/BoardSaveSection.h"
#include "game/board/grid/BoardSceneSetup.h"
#include "game/board/grid/BoardView.h"
#include "game/board/items/ItemDatabase.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/board/time/TimeManager.h"
#include "game/board/views/ItemControllerBase.h"
#include "game/effects/EffectConfig.h"
#include "game/screens/main/MainWindowController.h"
#include "game/screens/main/MainWindowTemplate.h"
#include "game/storage/save/GameSaveSystem.h"
#include "tests/support/TempDataFolder.h"

namespace {

// The game's board side in a data folder of its own, its first board left empty.
class Game {
public:
    Game() {
        lumi::Log::SetQuiet(true);
        lumi::Clock::SetFixedUtc(1740826800);
        PlayerProgress::ResetForTests();
        scene.CreateObject("TimeManager")->AddComponent<TimeManager>()->Initialize();
        saves = scene.CreateObject("GameSaveSystem")->AddComponent<GameSaveSystem>();
        manager = BuildBoardManager(scene);
        lumi::Object* canvas = scene.CreateObject("Canvas");
        canvas->AddComponent<lumi::Canvas>();
        view = BuildMainWindow(*canvas)->GetComponent<MainWindowController>()->boardView.Get();
        view->boardInitializer = [](BoardManager&) {};
        PlayerProgress::Initialize();
        saves->LoadGame();
        scene.Step(1 / 60.f);
    }
    ~Game() {
        lumi::Signals::ClearAll();
        lumi::Clock::UseSystem();
    }

    // Every cell: a dusty, a covered, a frozen item or a generator, in turn.
    void FillBoard() {
        const char* items[] = {"screw_1", "plant_2", "sweet_3", "toolbox"};
        int i = 0;
        for (int x = 0; x < view->Width(); ++x) {
            for (int y = 0; y < view->Height(); ++y, ++i) {
                ItemControllerBase* item = manager->SpawnItem(ItemDatabase::GetItem(items[i % 4]), {x, y});
                if (i % 4 <= 1)
                    AddEffect(*item, "DustConfig");
                if (i % 4 == 1)
                    AddEffect(*item, "DustCoverConfig");
                if (i % 4 == 2)
                    AddEffect(*item, "FrozenConfig");
            }
        }
        for (int frame = 0; frame < 60; ++frame)
            scene.Step(1 / 60.f);
    }
    void ClearBoard() {
        for (int x = 0; x < view->Width(); ++x) {
            for (int y = 0; y < view->Height(); ++y)
                manager->RemoveItemImmediate({x, y});
        }
        // A frame, as between two starts of the game: the dead views and their tweens go.
        scene.Step(1 / 60.f);
    }

    lumi::test::TempDataFolder data;
    lumi::Scene scene;
    GameSaveSystem* saves = nullptr;
    BoardManager* manager = nullptr;
    BoardView* view = nullptr;

private:
    static void AddEffect(ItemControllerBase& item, const char* config) {
        item.AddEffect(DataAssets::Find<EffectConfig>(config)->CreateEffectInstance());
    }
};

void SaveFullBoard(benchmark::State& state) {
    Game game;
    game.FillBoard();
    for (auto _ : state)
        benchmark::DoNotOptimize(game.saves->SaveGame());
    state.counters["items"] = game.saves->CreateSaveData().Get<BoardSaveSection>().itemCount;
}
BENCHMARK(SaveFullBoard)->Unit(benchmark::kMillisecond);

void LoadFullBoard(benchmark::State& state) {
    Game game;
    game.FillBoard();
    game.saves->SaveGame();
    for (auto _ : state) {
        game.saves->LoadGame();
        benchmark::DoNotOptimize(game.saves->HasBufferedSaveData());
    }
    state.counters["items"] = game.saves->BufferedSaveData()->Get<BoardSaveSection>().itemCount;
}
BENCHMARK(LoadFullBoard)->Unit(benchmark::kMillisecond);

void RestoreFullBoard(benchmark::State& state) {
    Game game;
    game.FillBoard();
    game.saves->SaveGame();
    game.saves->LoadGame();
    for (auto _ : state) {
        state.PauseTiming();
        game.ClearBoard();
        state.ResumeTiming();
        game.saves->InitializeBoard();
        if (game.manager->GetAllItems().size() != 63)
            state.SkipWithError("the board was not restored whole");
    }
    state.counters["items"] = static_cast<double>(game.manager->GetAllItems().size());
}
BENCHMARK(RestoreFullBoard)->Unit(benchmark::kMillisecond);

}  // namespace
