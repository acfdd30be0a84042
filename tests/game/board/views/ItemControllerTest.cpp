/*
 * Tests what a board item does with pointer input and how it handles the effects attached to it.
 * The input tests either call the item's handlers directly, to hit exact distances, or send whole
 * gestures through the event system, then check where the item sits, what the grid holds and which
 * signals went out. The effect tests count hook calls on probe effects and the inventory signals
 * around each change, which shows which ways of removing an effect are silent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "game/board/GameSignals.h"
#include "game/board/grid/BoardManagerSignals.h"
#include "tests/game/support/BoardFixture.h"

namespace {

using board_test::ProbeEffect;
using board_test::SignalLog;
using lumi::Vec2;

class ItemInput : public board_test::BoardFixture {
protected:
    static lumi::PointerEventData At(Vec2 position) {
        lumi::PointerEventData event;
        event.position = position;
        return event;
    }
    // In the cell's container, at its centre and at unit scale.
    bool Seated(ItemControllerBase* item, GridPos cell) const {
        // Glides and scale animations end on floating-point values, so positions and scales are
        // compared within a small distance.
        auto near = [](Vec2 a, Vec2 b) { return Vec2::Distance(a, b) < 1e-3f; };
        return item->GetObject().Parent() == manager->GetSlot(cell)->Container() &&
               near(item->Rect().LocalScale(), {1, 1}) && near(item->Rect().LocalPosition(), {0, 0});
    }
};

TEST_F(ItemInput, TheViewFollowsOnlyPastTheThreshold) {
    ItemControllerBase* item = Spawn(a1, {3, 3});
    const Vec2 start = CellCentre({3, 3});
    // The handlers are called directly so that the pointer's distance from the press is exactly
    // the one written here.
    auto press = At(start);
    item->HandlePointerDown(press);

    auto atThreshold = At(start + Vec2{6, 8});  // exactly 10 px away
    item->HandleDrag(atThreshold);
    EXPECT_FALSE(item->HasDragStarted());
    EXPECT_TRUE(Seated(item, {3, 3}));

    // The distance is now the root of 36 + 67.24, about 10.16 px. Exactly 10 did not count, so the
    // limit itself still belongs to a tap.
    auto past = At(start + Vec2{6, 8.2f});
    item->HandleDrag(past);
    EXPECT_TRUE(item->HasDragStarted());
    EXPECT_EQ(item->GetObject().Parent(), view->GetObject().Parent()) << "drawn above the board";
    // The press was at the item's centre, so there is no offset to keep and the item lies right
    // under the pointer.
    EXPECT_NEAR(item->Rect().Position().x, past.position.x, 1e-3f);
    EXPECT_NEAR(item->Rect().Position().y, past.position.y, 1e-3f);
    EXPECT_FALSE(item->ItemCanvas()->BlocksRaycasts()) << "what lies below takes the drop";
}

TEST_F(ItemInput, ATapSelectsAndLeavesTheViewIdle) {
    ItemControllerBase* item = Spawn(a1, {3, 3});
    SignalLog log;
    Tap(CellCentre({3, 3}));
    EXPECT_FALSE(item->IsDragging());
    EXPECT_EQ(log.Only({"ItemSelected"}), std::vector<std::string>{"ItemSelected(a_1, (3, 3))"});

    // The next gesture keeps its own grip on the item: the press point 20 px right of the centre.
    const Vec2 press = CellCentre({3, 3}) + Vec2{20, 0};
    Events().PointerDown(press);
    Step();
    Events().PointerMove(press + Vec2{0, 30});
    Step();
    EXPECT_TRUE(item->HasDragStarted());
    // The item keeps its place relative to the press: the pointer is 20 px right of the centre, so
    // x stays at the centre. An offset left over from the tap, which was 0, would put the item 20
    // px to the right.
    EXPECT_NEAR(item->Rect().Position().x, CellCentre({3, 3}).x, 1e-3f);
}

TEST_F(ItemInput, TheCellDropStartsTheMergeBeforeTheDragEnds) {
    ItemControllerBase* dragged = Spawn(a1, {0, 0});
    Spawn(a1, {1, 0});
    auto* probe = new ProbeEffect();
    // The item owns the probe from here; the raw pointer serves only to read its counters.
    dragged->AddEffect(std::unique_ptr<ItemEffect>(probe));
    Drag(CellCentre({0, 0}), CellCentre({1, 0}));
    // Read before time is stepped, since the merge then removes the dragged item and the probe
    // goes with it.
    EXPECT_EQ(probe->mergeAttempts, 1);
    EXPECT_TRUE(probe->mergingWhenTold) << "the drop handler ran first";

    StepSeconds(0.5f);
    ItemControllerBase* result = manager->GetItem({1, 0});
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->GetItemData(), &a2);
    EXPECT_EQ(manager->GetItem({0, 0}), nullptr);
}

TEST_F(ItemInput, AReleaseOverAnEmptyCellMovesAndSelectsTheItem) {
    ItemControllerBase* item = Spawn(a1, {0, 0});
    Drag(CellCentre({0, 0}), CellCentre({3, 4}));
    // The item glides to its new cell, so its place is checked only after the glide has had time
    // to end.
    StepSeconds(0.4f);
    EXPECT_EQ(manager->GetItem({3, 4}), item);
    EXPECT_EQ(manager->GetItem({0, 0}), nullptr);
    EXPECT_EQ(item->GetBoardPosition(), (GridPos{3, 4}));
    EXPECT_EQ(manager->SelectedSlot(), manager->GetSlot({3, 4}));
    EXPECT_TRUE(Seated(item, {3, 4}));
    EXPECT_FALSE(item->IsDragging());
}

TEST_F(ItemInput, AReleaseOverAnItemItCannotMergeWithPutsItBackAtOnce) {
    ItemControllerBase* item = Spawn(a1, {0, 0});
    ItemControllerBase* other = Spawn(a3, {2, 2});
    Drag(CellCentre({0, 0}), CellCentre({2, 2}));
    // No time is stepped after the drag: a refused target puts the item back directly, unlike the
    // release over its own cell, which glides.
    EXPECT_TRUE(Seated(item, {0, 0}));
    EXPECT_EQ(manager->GetItem({2, 2}), other);
    EXPECT_EQ(manager->GetItem({0, 0}), item);
}

TEST_F(ItemInput, AReleaseOverItsOwnCellGlidesBack) {
    ItemControllerBase* item = Spawn(a1, {2, 2});
    SignalLog log;
    // 30 px is past the drag threshold, so this is a real drag that ends where it began.
    Drag(CellCentre({2, 2}), CellCentre({2, 2}) + Vec2{30, 0});
    EXPECT_FALSE(Seated(item, {2, 2}));
    StepSeconds(0.4f);
    EXPECT_TRUE(Seated(item, {2, 2}));
    EXPECT_EQ(log.Only({"ItemDragStateChanged"}),
              (std::vector<std::string>{"ItemDragStateChanged(true)", "ItemDragStateChanged(false)"}));
}

TEST_F(ItemInput, AReleaseBelowTheBoardLandsOnTheBottomRow) {
    ItemControllerBase* item = Spawn(a1, {2, 0});
    // Rows count downwards, with 8 the lowest. The release keeps the x of column 2, and the point
    // below the board is brought up to the nearest row.
    Drag(CellCentre({2, 0}), {CellCentre({2, 8}).x, 5});
    StepSeconds(0.4f);
    EXPECT_EQ(manager->GetItem({2, 8}), item);
}

TEST_F(ItemInput, ABlockedDragStaysAndSelectsEvenWhenAlreadySelected) {
    ItemControllerBase* item = Spawn(a1, {1, 1});
    // The second argument makes the probe forbid dragging; its merge role stays neutral.
    item->AddEffect(std::make_unique<ProbeEffect>(EffectMergeRole::None, true));
    // Selected before the log starts, so the one signal below comes from the blocked drag, which
    // must select again and not skip an item that is already selected.
    manager->SelectItem(&a1, {1, 1});
    SignalLog log;
    Drag(CellCentre({1, 1}), CellCentre({4, 4}));
    EXPECT_TRUE(Seated(item, {1, 1}));
    EXPECT_FALSE(item->IsDragging());
    EXPECT_EQ(log.Only({"ItemSelected"}), std::vector<std::string>{"ItemSelected(a_1, (1, 1))"});
}

class ItemEffects : public board_test::BoardFixture {
protected:
    ItemEffects() { item = Spawn(a1, {0, 0}); }
    // The log lives only for the action, so signals from setting up the test are not counted.
    int InventoryChanges(const std::function<void()>& action) {
        SignalLog log;
        action();
        return static_cast<int>(log.Only({"InventoryChanged"}).size());
    }
    ItemControllerBase* item = nullptr;
};

TEST_F(ItemEffects, ASecondEffectOfAClassReplacesTheFirst) {
    int removals = 0;
    item->AddEffect(std::make_unique<board_test::WatchedEffect>(removals));
    lumi::LogCapture capture;
    const int changes =
        InventoryChanges([&] { item->AddEffect(std::make_unique<board_test::WatchedEffect>(removals)); });
    EXPECT_TRUE(capture.Contains("Effect ProbeEffect already exists on a_1. Replacing with new effect."));
    // The replaced effect gets its removal hook once, and the whole exchange sends one signal, not
    // one for the removal and one for the addition.
    EXPECT_EQ(removals, 1);
    EXPECT_EQ(changes, 1);
    ASSERT_EQ(item->GetAllEffects().size(), 1u);
    // The survivor is the new effect, applied once when it was added.
    EXPECT_EQ(static_cast<ProbeEffect*>(item->GetAllEffects()[0])->applied, 1);
}

TEST_F(ItemEffects, RemovingByClassTakesTheLastMatchWithoutASignal) {
    auto* probe = new ProbeEffect();
    auto* other = new board_test::OtherProbeEffect();
    item->AddEffect(std::unique_ptr<ItemEffect>(probe));
    item->AddEffect(std::unique_ptr<ItemEffect>(other));
    // The second effect also counts as a ProbeEffect, so both match and the one added last goes.
    // Only the first probe is read afterwards.
    const int changes = InventoryChanges([&] { item->RemoveEffect<ProbeEffect>(); });
    EXPECT_EQ(changes, 0);
    ASSERT_EQ(item->GetAllEffects().size(), 1u);
    EXPECT_EQ(item->GetAllEffects()[0], probe);
    EXPECT_EQ(probe->removed, 0);
}

TEST_F(ItemEffects, RemovingAnEffectRunsItsHookAndSignals) {
    auto* probe = new ProbeEffect();
    item->AddEffect(std::unique_ptr<ItemEffect>(probe));
    EXPECT_EQ(InventoryChanges([&] { item->RemoveEffect(probe); }), 1);
    EXPECT_FALSE(item->HasEffects());
    // Never attached, so removing it by pointer finds no match and sends no signal, although an
    // effect of its class had been there.
    ProbeEffect stranger;
    EXPECT_EQ(InventoryChanges([&] { item->RemoveEffect(&stranger); }), 0);
}

TEST_F(ItemEffects, OnlyActiveEffectsAreAppliedAtSetUpAndTicked) {
    auto* active = new ProbeEffect();
    auto* inactive = new board_test::OtherProbeEffect();
    item->AddEffect(std::unique_ptr<ItemEffect>(active));
    item->AddEffect(std::unique_ptr<ItemEffect>(inactive));
    // Switched off only after being added, so each effect has already been applied once. Setting
    // up again raises the active one to 2 and leaves this one at 1.
    inactive->isActive = false;
    item->Initialize(manager, view, &a1, {0, 0});
    EXPECT_EQ(active->applied, 2);
    EXPECT_EQ(inactive->applied, 1);
    Step(3);
    EXPECT_EQ(active->ticks, 3);
    EXPECT_EQ(inactive->ticks, 0);
}

TEST_F(ItemEffects, ADestroyedViewDropsItsEffectsWithoutTheirHooks) {
    int removals = 0;
    item->AddEffect(std::make_unique<board_test::WatchedEffect>(removals));
    manager->RemoveItemImmediate({0, 0});
    // The frame lets the view's removal finish; the effects go with it, and the count shows that
    // their hook was not run on the way.
    Step();
    EXPECT_EQ(removals, 0);
}

}  // namespace
