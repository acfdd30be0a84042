// The ten tutorial windows over the whole game scene, each opened on what it spotlights as the
// game shows it: a tap where the hand points (or the press and the drop of a drag, on the two
// holes) goes through the hole to what the window points at, or, where the window has a hole
// button, to that button, which passes the tap on.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/GameHook.h"
#include "engine/clock/Clock.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/data/Json.h"
#include "engine/data/Settings.h"
#include "engine/signal/Signal.h"
#include "engine/text/Format.h"
#include "engine/ui/CutoutOverlay.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/WindowFrame.h"
#include "game/board/GameSignals.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/items/ItemDatabase.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/board/views/ItemControllerBase.h"
#include "game/decoration/indicator/DecorationIndicator.h"
#include "game/orders/Order.h"
#include "game/orders/cards/OrdersPanel.h"
#include "game/screens/main/MainWindowController.h"
#include "game/screens/tutorial/ClaimFirstPrizeWindow.h"
#include "game/screens/tutorial/CompleteOrderWindow.h"
#include "game/screens/tutorial/DecorationTutorialWindow.h"
#include "game/screens/tutorial/InventoryTutorialWindow.h"
#include "game/screens/tutorial/KeyedButtonTutorialWindow.h"
#include "game/screens/tutorial/MergeTutorialWindow.h"
#include "game/screens/tutorial/RestoreFromInventoryTutorialWindow.h"
#include "game/screens/tutorial/TapGeneratorWindow.h"
#include "game/screens/tutorial/TutorialManagerSignals.h"
#include "game/screens/windows/ScreenIds.h"
#include "game/screens/windows/UIController.h"
#include "game/storage/inventory/InventorySystem.h"
#include "tests/support/TempDataFolder.h"

namespace {

using lumi::Object;

constexpr float kFrame = 1 / 60.f;

// What the player is shown to act on: where the tap goes (the first of a drag's two ends) and
// what must take it.
struct Aim {
    lumi::Vec2 at;
    const Object* taker = nullptr;
};

lumi::Vec2 CentreOf(const Object& object) {
    return object.Rect().WorldRect().Center();
}

const Object* ObjectOf(const lumi::Component* component) {
    return component ? &component->GetObject() : nullptr;
}

// The hand's fingertip is its position; a window with a hole button takes the tap on its ring.
std::vector<Aim> HandTap(const TutorialWindowBase& window, const Object* target, bool holeButton) {
    return {{window._handAnimationObject->Rect().Position(), holeButton ? window._holeRectTransform.Get() : target}};
}

// A drag's press on the first hole and its drop on the second.
std::vector<Aim> HoleDrag(const DragTutorialWindow& window, const Object* from, const Object* to) {
    return {{CentreOf(*window._firstHoleRectTransform), from}, {CentreOf(*window._secondHoleRectTransform), to}};
}

struct HoleCase {
    const char* window;
    const char* screen;  // a window the spotlight is on, opened first; none for the board
    std::function<std::vector<Aim>(TutorialWindowBase&)> aims;
};

void PrintTo(const HoleCase& c, std::ostream* out) {
    *out << c.window;
}

const HoleCase kCases[] = {
    {"BackToBoardTutorialWindow", ScreenIds::HomeWindow,
     [](TutorialWindowBase& w) {
         auto& keyed = static_cast<KeyedButtonTutorialWindow&>(w);
         return HandTap(w, keyed._buttonTransform.Get(), true);
     }},
    {"HomeButtonTutorialWindow", nullptr,
     [](TutorialWindowBase& w) {
         return HandTap(w, static_cast<KeyedButtonTutorialWindow&>(w)._buttonTransform.Get(), true);
     }},
    {"InventoryButtonTutorialWindow", nullptr,
     [](TutorialWindowBase& w) {
         return HandTap(w, static_cast<KeyedButtonTutorialWindow&>(w)._buttonTransform.Get(), true);
     }},
    {"ClaimFirstPrizeWindow", nullptr,
     [](TutorialWindowBase& w) {
         return HandTap(w, static_cast<ClaimFirstPrizeWindow&>(w)._buttonTransform.Get(), true);
     }},
    {"RestoreFromInventoryTutorialWindow", ScreenIds::InventoryWindow,
     [](TutorialWindowBase& w) {
         return HandTap(w, static_cast<RestoreFromInventoryTutorialWindow&>(w)._inventoryItemTransform.Get(), false);
     }},
    {"CompleteOrderWindow", nullptr,
     [](TutorialWindowBase& w) {
         return HandTap(w, static_cast<CompleteOrderWindow&>(w)._targetCompleteButton.Get(), false);
     }},
    {"DecorationTutorialWindow", ScreenIds::HomeWindow,
     [](TutorialWindowBase& w) {
         return HandTap(w, ObjectOf(static_cast<DecorationTutorialWindow&>(w)._targetIndicator.Get()), false);
     }},
    {"TapGeneratorWindow", nullptr,
     [](TutorialWindowBase& w) {
         return HandTap(w, ObjectOf(static_cast<TapGeneratorWindow&>(w)._targetGenerator.Get()), false);
     }},
    {"InventoryTutorialWindow", nullptr,
     [](TutorialWindowBase& w) {
         auto& drag = static_cast<InventoryTutorialWindow&>(w);
         return HoleDrag(drag, ObjectOf(drag._targetItem.Get()), drag._inventoryButtonTransform.Get());
     }},
    {"MergeTutorialWindow", nullptr,
     [](TutorialWindowBase& w) {
         auto& drag = static_cast<MergeTutorialWindow&>(w);
         return HoleDrag(drag, ObjectOf(drag._sourceScrew.Get()), ObjectOf(drag._targetScrew.Get()));
     }},
};

// The whole game, built as the executable builds it, for a level-3 player whose tutorial is
// done (so that no step opens a window of its own), with an item stored away and the board
// holding what the first order asks for.
class SpotlightHolesTest : public ::testing::TestWithParam<HoleCase> {
protected:
    SpotlightHolesTest() {
        lumi::Clock::SetFixedUtc(1740826800);
        lumi::Signals::ClearAll();
        PlayerProgress::ResetForTests();
        InventorySystem::ResetForTests();
        std::vector<std::string> steps;
        for (int i = 1; i <= 11; ++i)
            steps.push_back(lumi::Format("intro_sequence_{0}", i < 10 ? "0" + std::to_string(i) : std::to_string(i)));
        lumi::JsonValue progress = lumi::JsonValue::object();
        progress["completedSteps"] = steps;
        lumi::Settings::SetString("TutorialProgress_v2", progress.dump());
        lumi::BuildGameScene(scene);
        Run(4);
        scene.FindFirst<MainWindowController>()->UpdateUIVisibilityForLevel(3);
        InventorySystem::AddItem(ItemDatabase::GetItem("screw_2"));
        FillTheFirstOrder();
        Run(1);
    }
    ~SpotlightHolesTest() override {
        lumi::Signals::ClearAll();
        PlayerProgress::ResetForTests();
        InventorySystem::ResetForTests();
        lumi::Clock::UseSystem();
    }

    void Run(float seconds) {
        for (float done = 0; done + kFrame / 2 < seconds; done += kFrame) {
            lumi::Clock::Advance(kFrame);
            scene.Step(kFrame);
        }
    }
    void FillTheFirstOrder() {
        const OrdersPanel* strip = scene.FindFirst<OrdersPanel>();
        ASSERT_NE(strip, nullptr);
        ASSERT_FALSE(strip->GetActiveOrders().empty());
        BoardManager* board = BoardManager::Instance();
        int x = 0;
        for (const Order::OrderItem& item : strip->GetActiveOrders().front()->requiredItems) {
            for (int i = 0; i < item.quantity; ++i, ++x)
                board->SpawnItem(ItemDatabase::GetItem(item.itemId), {x % 7, 8 - x / 7});
        }
    }
    lumi::WindowFrame& Frame() { return *scene.FindFirst<UIController>()->Frame(); }
    const Object* HitAt(lumi::Vec2 point) {
        const std::optional<lumi::RaycastResult> hit = scene.System<lumi::EventSystem>().Raycast(point);
        return hit ? hit->object : nullptr;
    }
    static bool Within(const Object* object, const Object& taker) {
        for (; object; object = object->Parent()) {
            if (object == &taker)
                return true;
        }
        return false;
    }

    lumi::test::TempDataFolder data;
    lumi::Scene scene;
};

TEST_P(SpotlightHolesTest, ATapWhereThePlayerIsShownGoesThroughTheHole) {
    const HoleCase& c = GetParam();
    if (c.screen) {
        lumi::Signals::Get<GameSignals::ShowWindowSignal>().Dispatch(c.screen);
        Run(1);
    }
    lumi::Signals::Get<OpenTutorialSignal>().Dispatch(c.window);
    Run(1);
    ASSERT_TRUE(Frame().IsOpen(c.window));
    auto* window = Frame().GetAs<TutorialWindowBase>(c.window);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->_overlayImage->GetObject().ActiveInHierarchy()) << "the spotlight shows";
    for (const Aim& aim : c.aims(*window)) {
        ASSERT_NE(aim.taker, nullptr) << "nothing spotlit";
        const Object* hit = HitAt(aim.at);
        ASSERT_NE(hit, nullptr) << "nothing takes a tap at the hole";
        EXPECT_TRUE(Within(hit, *aim.taker)) << hit->Path() << " takes the tap meant for " << aim.taker->Path();
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, SpotlightHolesTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.window); });

}  // namespace
