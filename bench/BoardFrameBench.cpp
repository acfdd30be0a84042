// One frame of a full board, without drawing: 63 cells, each holding a plain item whose effect
// ticks every frame, plus the board manager and the window around them. Target: under 0.05 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/signal/Signal.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/grid/BoardTemplates.h"
#include "game/board/grid/BoardView.h"
#include "game/board/items/ItemData.h"
#include "game/board/views/ItemControllerBase.h"
#include "game/effects/ItemEffect.h"

namespace {

// A timed state that counts down a little every frame, as the transmuter's does.
class CountdownEffect : public ItemEffect {
public:
    CountdownEffect() : ItemEffect("Countdown") {}
    const char* TypeName() const override { return "CountdownEffect"; }
    void ApplyEffect(ItemControllerBase&) override {}
    void RemoveEffect(ItemControllerBase&) override {}
    void OnMergeAttempt(ItemControllerBase&, ItemControllerBase&) override {}
    void Update(ItemControllerBase&) override { remaining -= 1 / 60.f; }
    float remaining = 1e6f;
};

void FullBoardFrame(benchmark::State& state) {
    lumi::Log::SetQuiet(true);
    lumi::Scene scene;
    lumi::Object* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<lumi::Canvas>();
    lumi::Object* window = canvas->CreateChild("MainWindow");
    window->Rect().Stretch();
    auto* manager = scene.CreateObject("BoardManager")->AddComponent<BoardManager>();
    BoardView* view = BoardTemplates::Board(*window);
    view->boardInitializer = [](BoardManager&) {};
    BoardTemplates::AssignItemTemplates(*manager);
    manager->boardView = view;
    view->Initialize(manager);

    ItemData item;
    item.itemId = "screw_1";
    item.icon = "emoji:🔩";
    for (int x = 0; x < view->Width(); ++x) {
        for (int y = 0; y < view->Height(); ++y)
            manager->SpawnItem(&item, {x, y})->AddEffect(std::make_unique<CountdownEffect>());
    }
    // Past the pop-ins and the cells' first highlight.
    for (int i = 0; i < 60; ++i)
        scene.Step(1 / 60.f);

    for (auto _ : state)
        scene.Step(1 / 60.f);
    state.counters["items"] = static_cast<double>(manager->GetAllItems().size());
    lumi::Signals::ClearAll();
}
BENCHMARK(FullBoardFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
