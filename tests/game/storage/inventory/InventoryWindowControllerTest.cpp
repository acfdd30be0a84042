/*
 * Opens the inventory window in a frame over the board, taps its slots, and checks that the slots,
 * the stored list and the board agree. Items go into InventorySystem first, the window is then
 * opened, and the ids its slots show are compared with the stored order. A tap runs the whole
 * path: slot to stored item, item to board, list shortened, slots redrawn. Opening and closing are
 * animated, so time has to pass before the window takes taps or counts as hidden.
 */
#include "game/storage/inventory/InventoryWindowController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/signal/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/window/WindowFrame.h"
#include "engine/window/WindowTemplates.h"
#include "game/board/GameSignals.h"
#include "game/screens/ui/UITargetRegistry.h"
#include "game/screens/windows/ScreenIds.h"
#include "game/storage/inventory/InventorySlot.h"
#include "tests/game/storage/inventory/InventoryFixture.h"

namespace inventory_test {
namespace {

using lumi::LogCapture;

// The inventory window as the game builds it, in a window frame over the board.
class InventoryWindowControllerTest : public InventoryFixture {
protected:
    InventoryWindowControllerTest() {
        // The registry is in the scene before the window is built; a test later asks it for the
        // first slot under the name FirstInventoryItem.
        registry = scene.CreateObject("UITargetRegistry")->AddComponent<UITargetRegistry>();
        // The template has to be registered before the frame is added, because the frame is given
        // the window's id and the built window is fetched from it a few lines on.
        lumi::WindowTemplates::Register(ScreenIds::InventoryWindow, InventoryTemplates::Window);
        lumi::Object* frameObject = canvas->CreateChild("Windows");
        frameObject->Rect().Stretch();
        frame = frameObject->AddComponent<lumi::WindowFrame>(
            lumi::WindowFrameSettings{{ScreenIds::InventoryWindow}});
        window = frame->GetAs<InventoryWindowController>(ScreenIds::InventoryWindow);
        // Counts the change signal whatever raised it, so a test interested in one action sets the
        // counter back to zero just before it.
        lumi::Signals::Get<GameSignals::InventorySystemChangedSignal>().AddListener(this,
                                                                                    [this] { ++changes; });
    }

    void Open() {
        frame->Open(ScreenIds::InventoryWindow);
        StepSeconds(0.3f);  // the fade-in
    }
    InventorySlot& Slot(int index) const { return *window->Slots().at(index).Get(); }
    void TapSlot(int index) { Tap(Slot(index).Rect().WorldRect().Center()); }
    // The item ids the places show, "" for an empty place.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const auto& slot : window->Slots())
            shown.push_back(slot->IsEmpty() ? "" : slot->GetItem()->itemId);
        return shown;
    }
    // Pads the expected ids with empty strings up to the capacity, so a comparison also proves
    // that the places behind the last item are empty. {"screw_2"} becomes that id and nine empty
    // strings.
    static std::vector<std::string> Places(std::vector<std::string> first) {
        first.resize(InventorySystem::DEFAULT_CAPACITY);
        return first;
    }

    UITargetRegistry* registry = nullptr;
    lumi::WindowFrame* frame = nullptr;
    InventoryWindowController* window = nullptr;
    int changes = 0;
};

TEST_F(InventoryWindowControllerTest, PlaceIShowsTheStoredItemAtIndexI) {
    InventorySystem::AddItem(screw);
    // Stored by id alone, since there is no definition to hand to AddItem.
    InventorySystem::AddItemInstance(InventoryItemInstance("retired_item", {}));
    InventorySystem::AddItem(bolt);

    Open();

    // A stored item whose definition is gone keeps its place, shown empty.
    EXPECT_EQ(Shown(), Places({"screw_1", "", "screw_2"}));
    EXPECT_TRUE(Slot(0)._slotBtn->Interactable());
    EXPECT_FALSE(Slot(1)._slotBtn->Interactable());
    EXPECT_FALSE(Slot(1)._itemImage->GetObject().ActiveSelf());
    EXPECT_EQ(Slot(2)._itemImage->Sprite(), bolt->icon);
    EXPECT_EQ(registry->GetTarget("FirstInventoryItem"), &Slot(0).GetObject());
}

TEST_F(InventoryWindowControllerTest, ATapPutsThatVeryStoredItemOnTheBoard) {
    // The item without a definition sits in front on purpose: the list is retired, screw, bolt, so
    // the bolt is at index 2. Counting just the items that can be shown would put it at index 1
    // and the tap would miss it.
    InventorySystem::AddItemInstance(InventoryItemInstance("retired_item", {}));
    InventorySystem::AddItem(screw);
    InventorySystem::AddItem(bolt);
    Open();
    changes = 0;

    TapSlot(2);

    ASSERT_EQ(manager->GetAllItems().size(), 1u);
    EXPECT_EQ(manager->GetAllItems()[0]->GetItemData(), bolt);
    EXPECT_EQ(InventorySystem::Count(), 2);
    EXPECT_EQ(Shown(), Places({"", "screw_1"}));
    // Asks for at least one signal, so the number sent for one placement is left open.
    EXPECT_GE(changes, 1);
}

TEST_F(InventoryWindowControllerTest, AfterAPlacementTheRestMoveUpOnePlace) {
    InventorySystem::AddItem(screw);
    InventorySystem::AddItem(bolt);
    Open();

    TapSlot(0);

    EXPECT_EQ(Shown(), Places({"screw_2"}));
    EXPECT_FALSE(Slot(1)._slotBtn->Interactable());
}

TEST_F(InventoryWindowControllerTest, ATapOnAFullBoardChangesNothing) {
    // The spared position lies outside the board, so no cell stays free.
    FillBoardBut({-1, -1});
    InventorySystem::AddItem(screw);
    Open();
    LogCapture log;

    TapSlot(0);

    EXPECT_TRUE(log.Contains("Could not place item on board - no empty spaces available"));
    EXPECT_EQ(InventorySystem::Count(), 1);
    EXPECT_EQ(Shown(), Places({"screw_1"}));
}

TEST_F(InventoryWindowControllerTest, TheCloseButtonClosesTheWindow) {
    Open();
    ASSERT_TRUE(frame->IsOpen(ScreenIds::InventoryWindow));
    lumi::Button* close = window->_closeBtn.Get();

    Tap(close->Rect().WorldRect().Center());

    // The frame reports the window closed at once, while the window itself may stay visible until
    // the fade has run, hence the wait before the next check.
    EXPECT_FALSE(frame->IsOpen(ScreenIds::InventoryWindow));
    StepSeconds(0.3f);
    EXPECT_FALSE(window->IsVisible());
}

TEST_F(InventoryWindowControllerTest, EveryOpeningShowsTheInventoryAsItIsNow) {
    Open();
    EXPECT_EQ(Shown(), Places({}));
    frame->Close(ScreenIds::InventoryWindow);
    StepSeconds(0.3f);
    InventorySystem::AddItem(bolt);

    Open();

    EXPECT_EQ(Shown(), Places({"screw_2"}));
    // Opening a second time must refill the existing slots, not add another set.
    EXPECT_EQ(window->Slots().size(), 10u);
}

}  // namespace
}  // namespace inventory_test
