#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/clock/Random.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/signal/Signal.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/grid/BoardSlot.h"
#include "game/board/grid/BoardTemplates.h"
#include "game/board/grid/BoardView.h"
#include "game/board/items/CurrencyItemData.h"
#include "game/board/items/ItemData.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/board/views/ItemControllerBase.h"
#include "game/effects/ItemEffect.h"

namespace board_test {

constexpr float kFrame = 1 / 60.f;

// An effect whose part in the merge rule and the drag test is set by the test, and which counts
// what the view does with it.
class ProbeEffect : public ItemEffect {
public:
    explicit ProbeEffect(EffectMergeRole role = EffectMergeRole::None, bool blocksDragging = false)
        : ItemEffect("Probe"), role_(role), blocksDragging_(blocksDragging) {}

    const char* TypeName() const override { return "ProbeEffect"; }
    void ApplyEffect(ItemControllerBase&) override { ++applied; }
    void RemoveEffect(ItemControllerBase&) override { ++removed; }
    void OnMergeAttempt(ItemControllerBase& item, ItemControllerBase&) override {
        ++mergeAttempts;
        mergingWhenTold = item.IsMerging();
    }
    void Update(ItemControllerBase&) override { ++ticks; }
    EffectMergeRole MergeRole() const override { return role_; }
    bool BlocksDragging() const override { return blocksDragging_; }

    int applied = 0, removed = 0, mergeAttempts = 0, ticks = 0;
    bool mergingWhenTold = false;

private:
    EffectMergeRole role_;
    bool blocksDragging_;
};

// A probe that counts its removals where the test can read them after the effect is gone.
class WatchedEffect : public ProbeEffect {
public:
    explicit WatchedEffect(int& removals) : removals_(removals) {}
    void RemoveEffect(ItemControllerBase&) override { ++removals_; }

private:
    int& removals_;
};

// A second effect class, for the one-of-each-class rule.
class OtherProbeEffect : public ProbeEffect {
public:
    const char* TypeName() const override { return "OtherProbeEffect"; }
};

// The board as the game builds it, on a 720 x 1280 screen, with a chain of three plain items
// (a1 -> a2 -> a3), a second first-level item b1 that also leads to a2, and a coin.
class BoardFixture : public ::testing::Test {
protected:
    BoardFixture() {
        canvas = scene.CreateObject("Canvas");
        canvas->AddComponent<lumi::Canvas>();
        lumi::Object* window = canvas->CreateChild("MainWindow");
        window->Rect().Stretch();
        manager = scene.CreateObject("BoardManager")->AddComponent<BoardManager>();
        view = BoardTemplates::Board(*window);
        view->boardInitializer = [](BoardManager&) {};
        BoardTemplates::AssignItemTemplates(*manager);
        manager->boardView = view;
        view->Initialize(manager);

        Define(a1, "a_1", 1, &a2);
        Define(a2, "a_2", 2, &a3);
        Define(a3, "a_3", 3, nullptr);
        Define(b1, "b_1", 1, &a2);
        Define(coin, "coin_1", 1, nullptr);
        manager->coinReward = &coin;
        PlayerProgress::ResetForTests();
        lumi::Random::Seed(7);
    }
    ~BoardFixture() override {
        lumi::Signals::ClearAll();
        PlayerProgress::ResetForTests();
    }

    static void Define(ItemData& data, const std::string& id, int level, ItemData* next) {
        data.itemId = id;
        data.itemName = id;
        data.icon = "emoji:🔩";
        data.level = level;
        data.nextLevelItem = next;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            scene.Step(kFrame);
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }

    ItemControllerBase* Spawn(ItemData& data, GridPos position) {
        ItemControllerBase* item = manager->SpawnItem(&data, position);
        StepSeconds(0.6f);  // the pop-in
        return item;
    }
    lumi::Vec2 CellCentre(GridPos position) const { return view->GetWorldPosition(position); }
    lumi::EventSystem& Events() { return scene.System<lumi::EventSystem>(); }

    // A full gesture, one pointer event a frame.
    void Tap(lumi::Vec2 at) {
        Events().PointerDown(at);
        Step();
        Events().PointerUp(at);
        Step();
    }
    void Drag(lumi::Vec2 from, lumi::Vec2 to) {
        Events().PointerDown(from);
        Step();
        Events().PointerMove(from + (to - from) * 0.5f);
        Step();
        Events().PointerMove(to);
        Step();
        Events().PointerUp(to);
        Step();
    }

    lumi::Scene scene;
    lumi::Object* canvas = nullptr;
    BoardManager* manager = nullptr;
    BoardView* view = nullptr;
    ItemData a1, a2, a3, b1;
    CurrencyItemData coin;
};

// Records the board's signals in the order they arrive, as "Name(payload)".
class SignalLog {
public:
    SignalLog();
    ~SignalLog();
    const std::vector<std::string>& Lines() const { return lines_; }
    // The recorded lines whose name is one of these, in order.
    std::vector<std::string> Only(std::initializer_list<std::string> names) const;

private:
    std::vector<std::string> lines_;
};

}  // namespace board_test
