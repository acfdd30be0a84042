/*
 * Checks that signals sent by the game open and close the right windows through the UI controller.
 * The fixture registers a probe window for each id, builds a canvas and a controller over those
 * ids, and makes the controller listen. Tests then dispatch a signal and ask the controller's
 * frame whether the window is open and which record it received. Signals are shared by the whole
 * process, so the fixture clears them before and after each test.
 */
#include "game/screens/windows/UIController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/signal/Signal.h"
#include "engine/ui/Canvas.h"
#include "engine/window/WindowController.h"
#include "engine/window/WindowTemplates.h"
#include "game/board/GameSignals.h"
#include "game/board/items/ItemData.h"
#include "game/board/startup/GameInitializerSignals.h"
#include "game/orders/dialogue/DialogueWindowProps.h"
#include "game/orders/levelup/LevelUpWindowProperties.h"
#include "game/screens/loading/LoadingScreenProperties.h"
#include "game/screens/tutorial/TutorialManagerSignals.h"
#include "game/screens/windows/ItemDataProperties.h"
#include "game/screens/windows/ScreenIds.h"

using lumi::LogCapture;
using lumi::LogLevel;
using lumi::Object;
using lumi::Signals;

namespace {

// A window that keeps the record of each opening.
class ProbeWindow : public lumi::WindowController {
public:
    std::vector<std::shared_ptr<lumi::WindowProperties>> openings;

protected:
    // A null record is stored as well, so a window opened without properties still counts as one
    // opening whose entry is null.
    void OnPropertiesSet() override { openings.push_back(Properties()); }
};

// SettingWindow is not in this list, and AnUnknownIdOpensNothing depends on that.
const char* const kWindows[] = {
    ScreenIds::MainWindow,     ScreenIds::InfoItemWindow, ScreenIds::InventoryWindow,
    ScreenIds::DialogueWindow, ScreenIds::LevelUpWindow,  ScreenIds::LoadingWindow,
    ScreenIds::HomeWindow,     "MergeTutorialWindow",
};

class UIControllerTest : public ::testing::Test {
protected:
    UIControllerTest() {
        // Listeners left over from another test would otherwise answer the signals dispatched here
        // and spoil the listener counts.
        Signals::ClearAll();
        for (const char* id : kWindows) {
            // Each id gets the same minimal template, a child object carrying a ProbeWindow,
            // returned as the root of the window.
            lumi::WindowTemplates::Register(id, [](Object& parent) {
                Object* root = parent.CreateChild("Window");
                root->AddComponent<ProbeWindow>();
                return root;
            });
        }
        Object* canvas = scene.CreateObject("Canvas");
        canvas->AddComponent<lumi::Canvas>();
        // The controller's frame gets the same ids that have a template above, so each id it knows
        // can be built.
        lumi::WindowFrameSettings settings{{std::begin(kWindows), std::end(kWindows)}};
        ui = scene.CreateObject("UIController")->AddComponent<UIController>(settings, *canvas);
        // Tests dispatch right after construction without stepping the scene, so the new
        // controller has to be listening by the end of this call.
        scene.AddNewListeners();
    }
    // A destructor body runs before the members are destroyed, so the listeners go while the scene
    // and the controller still exist.
    ~UIControllerTest() override { Signals::ClearAll(); }

    // Dereferences the lookup result without a check, so the window must already exist as a
    // ProbeWindow. The tests check IsOpen first.
    ProbeWindow& Window(const std::string& id) { return *ui->Frame()->GetAs<ProbeWindow>(id); }
    bool IsOpen(const std::string& id) const { return ui->Frame()->IsOpen(id); }

    lumi::Scene scene;
    LogCapture log;
    // The component belongs to its scene object. StopsListeningWhenDestroyed destroys that object,
    // and the pointer must not be used after that.
    UIController* ui;
};

// Each window signal opens its window with the record the window reads back.
struct OpeningCase {
    const char* name;
    std::function<std::shared_ptr<lumi::WindowProperties>()> send;  // dispatches; answers the record expected
    const char* window;
};
// GoogleTest finds this function by argument-dependent lookup and prints the case name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const OpeningCase& c, std::ostream* os) {
    *os << c.name;
}

class WindowSignalTest : public UIControllerTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(WindowSignalTest, OpensItsWindowWithTheRecord) {
    // The cases are built before any fixture exists, so the dispatch is stored as a function and
    // runs only here, once the controller listens.
    const std::shared_ptr<lumi::WindowProperties> expected = GetParam().send();

    ASSERT_TRUE(IsOpen(GetParam().window));
    ASSERT_EQ(Window(GetParam().window).openings.size(), 1u);
    // Comparing shared pointers compares identity: the window must hold the very record that was
    // sent, not an equal copy. For signals without a record both sides are null.
    EXPECT_EQ(Window(GetParam().window).openings[0], expected);
}

// The closing lambda turns the case name into part of the test name, so names must be unique and
// contain only characters GoogleTest accepts there, such as letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Signals, WindowSignalTest,
    ::testing::Values(OpeningCase{"ShowWindow",
                                  [] {
                                      Signals::Get<GameSignals::ShowWindowSignal>().Dispatch(
                                          ScreenIds::HomeWindow);
                                      // A null record states that this window is expected to open
                                      // without properties.
                                      return std::shared_ptr<lumi::WindowProperties>();
                                  },
                                  ScreenIds::HomeWindow},
                      OpeningCase{"OpenInventory",
                                  [] {
                                      Signals::Get<GameSignals::OpenInventoryWindowSignal>().Dispatch();
                                      return std::shared_ptr<lumi::WindowProperties>();
                                  },
                                  ScreenIds::InventoryWindow},
                      OpeningCase{"OpenTutorial",
                                  [] {
                                      Signals::Get<OpenTutorialSignal>().Dispatch("MergeTutorialWindow");
                                      return std::shared_ptr<lumi::WindowProperties>();
                                  },
                                  "MergeTutorialWindow"},
                      OpeningCase{"OpenDialogue",
                                  [] {
                                      // The record is dispatched under its concrete type and
                                      // returned as the base type. Both pointers share one object,
                                      // which the identity check needs.
                                      auto props = std::make_shared<DialogueWindowProps>(nullptr);
                                      Signals::Get<GameSignals::OpenDialogueWindowSignal>().Dispatch(props);
                                      return std::shared_ptr<lumi::WindowProperties>(props);
                                  },
                                  ScreenIds::DialogueWindow},
                      OpeningCase{"LevelUp",
                                  [] {
                                      auto props = std::make_shared<LevelUpWindowProperties>(
                                          3, 2, 250, std::vector<std::shared_ptr<RewardData>>{}, nullptr);
                                      Signals::Get<GameSignals::LevelUpSignal>().Dispatch(props);
                                      return std::shared_ptr<lumi::WindowProperties>(props);
                                  },
                                  ScreenIds::LevelUpWindow}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIControllerTest, ItemInfoOpensWithTheDefinition) {
    ItemData item;
    item.itemId = "Wood_1";
    // This signal carries a bare item pointer, and the controller wraps it in a record. The record
    // refers to the same item, so the item has to outlive its use by the window.
    Signals::Get<GameSignals::OpenItemInfoWindowSignal>().Dispatch(&item);

    ASSERT_TRUE(IsOpen(ScreenIds::InfoItemWindow));
    const auto* record = Window(ScreenIds::InfoItemWindow).PropertiesAs<ItemDataProperties>();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->itemData, &item);
}

TEST_F(UIControllerTest, LoadingWindowOpensAtZeroWithTheMessageAndClosesOnHide) {
    // Only the message travels with the signal. The controller builds the record itself and starts
    // the progress at zero.
    Signals::Get<ShowLoadingScreenSignal>().Dispatch("پیام");

    ASSERT_TRUE(IsOpen(ScreenIds::LoadingWindow));
    const auto* record = Window(ScreenIds::LoadingWindow).PropertiesAs<LoadingScreenProperties>();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->message, "پیام");
    EXPECT_EQ(record->progress, 0);

    Signals::Get<HideLoadingScreenSignal>().Dispatch();
    EXPECT_FALSE(IsOpen(ScreenIds::LoadingWindow));
}

TEST_F(UIControllerTest, HideWindowClosesIt) {
    // The window is opened first, since hiding one that was never open would pass without proving
    // anything.
    Signals::Get<GameSignals::ShowWindowSignal>().Dispatch(ScreenIds::DialogueWindow);
    Signals::Get<GameSignals::HideWindowSignal>().Dispatch(ScreenIds::DialogueWindow);
    EXPECT_FALSE(IsOpen(ScreenIds::DialogueWindow));
}

TEST_F(UIControllerTest, AnUnknownIdOpensNothing) {
    // Two kinds of miss are covered: showing an id from ScreenIds that this frame was not given,
    // and hiding a name that appears nowhere. Both may warn but must not log an error.
    Signals::Get<GameSignals::ShowWindowSignal>().Dispatch(ScreenIds::SettingWindow);
    Signals::Get<GameSignals::HideWindowSignal>().Dispatch("NoSuchWindow");

    for (const char* id : kWindows)
        EXPECT_FALSE(IsOpen(id)) << id;
    EXPECT_TRUE(log.Contains(LogLevel::Warning, ScreenIds::SettingWindow));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(UIControllerTest, MainWindowOpensOnceAndLogsOnce) {
    ui->ShowMainWindow();
    ui->ShowMainWindow();

    EXPECT_TRUE(IsOpen(ScreenIds::MainWindow));
    EXPECT_EQ(Window(ScreenIds::MainWindow).openings.size(), 1u);
    int lines = 0;
    // Each comparison adds 0 or 1, so the sum counts exact matches. Two calls to ShowMainWindow
    // must leave it at 1.
    for (const std::string& line : log.Lines())
        lines += line == "Main window opened by GameInitializer";
    EXPECT_EQ(lines, 1);
}

TEST_F(UIControllerTest, StopsListeningWhenDestroyed) {
    Object::Destroy(&ui->GetObject());
    // One frame passes before counting, so listeners that are removed only during a step are gone
    // too.
    scene.Step(1 / 60.f);

    EXPECT_EQ(Signals::Get<GameSignals::ShowWindowSignal>().ListenerCount(), 0);
    EXPECT_EQ(Signals::Get<ShowLoadingScreenSignal>().ListenerCount(), 0);
    EXPECT_EQ(Signals::Get<OpenTutorialSignal>().ListenerCount(), 0);
}

}  // namespace
