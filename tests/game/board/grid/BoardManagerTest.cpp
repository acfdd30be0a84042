/*
 * Exercises the board's own operations: spawning, listing, selecting, moving, removing and filling
 * an order. A call acts on a cell, and the tests check both the state it leaves and the signals it
 * sends, since their order and number are part of the contract. Some effects come later than the
 * call, such as the background refresh after a pop-in or the freeing of a cell after an animated
 * removal, so those tests step time before looking. Refused calls are expected to leave the board
 * unchanged.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/board/GameSignals.h"
#include "game/board/items/GeneratorItemData.h"
#include "game/board/items/LimitedGeneratorItemData.h"
#include "game/board/views/NormalItemController.h"
#include "game/effects/special/home/HomeItemData.h"
#include "game/orders/Order.h"
#include "tests/game/support/BoardFixture.h"

namespace {

using board_test::ProbeEffect;
using board_test::SignalLog;
using lumi::Vec2;

using Board = board_test::BoardFixture;

// A view class of its own, to tell which template made a view.
class MarkedItem : public NormalItemController {};

// Has the form the board's template fields take: a function that builds the object under the given
// parent and returns its controller. The image and canvas group are added before the controller,
// so they are there when it is attached.
ItemControllerBase* MarkedTemplate(lumi::Object& parent) {
    lumi::Object* item = parent.CreateChild("Marked");
    item->AddComponent<lumi::Image>();
    item->AddComponent<lumi::CanvasGroup>();
    return item->AddComponent<MarkedItem>();
}

TEST_F(Board, ASpawnSendsItsSignalsInOrder) {
    SignalLog log;
    ASSERT_NE(manager->SpawnItem(&a1, {2, 3}), nullptr);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"ItemCreated(a_1, 1)", "InventoryChanged",
                                                     "ItemPlaced((2, 3), a_1)"}));
    // Long enough for the pop-in to finish. The background refresh belongs to its end, so it is
    // missing from the exact list checked above.
    StepSeconds(0.6f);
    EXPECT_EQ(log.Lines().back(), "UpdateSlotBackgrounds") << "when the pop-in ends";
}

TEST_F(Board, ASpawnFromAnOriginCountsAsAGeneratorUseAndCostsOneEnergy) {
    PlayerProgress::SetEnergy(5, false, false);
    SignalLog log;
    // The third argument is the point the item flies from. Giving one is what turns a spawn into a
    // generator use: an extra signal ahead of the others, and energy from 5 to 4.
    ItemControllerBase* item = manager->SpawnItem(&a1, {2, 3}, CellCentre({0, 0}));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(log.Only({"GeneratorUsed", "ItemCreated", "InventoryChanged", "ItemPlaced"}),
              (std::vector<std::string>{"GeneratorUsed(a_1)", "ItemCreated(a_1, 1)", "InventoryChanged",
                                        "ItemPlaced((2, 3), a_1)"}));
    EXPECT_EQ(PlayerProgress::GetEnergy(), 4);
    StepSeconds(0.6f);
    // The item is a child of the cell's container only once it has landed, hence the 0.6 s before
    // this check.
    EXPECT_EQ(item->GetObject().Parent(), manager->GetSlot({2, 3})->Container())
        << "the flight lands in its cell";
    EXPECT_NEAR(item->Rect().Position().x, CellCentre({2, 3}).x, 1e-3f);
}

TEST_F(Board, ASpawnFromAnOriginWithoutEnergyStillAppears) {
    PlayerProgress::SetEnergy(0, false, false);
    EXPECT_NE(manager->SpawnItem(&a1, {2, 3}, CellCentre({0, 0})), nullptr);
    // The spawn neither checks for energy nor takes the count below zero. Refusing a tap for lack
    // of energy has to happen before this call.
    EXPECT_EQ(PlayerProgress::GetEnergy(), 0);
}

TEST_F(Board, ASpawnIntoAnOccupiedCellIsRefusedQuietly) {
    Spawn(a1, {2, 3});
    SignalLog log;
    lumi::LogCapture capture;
    EXPECT_EQ(manager->SpawnItem(&a2, {2, 3}), nullptr);
    EXPECT_TRUE(
        capture.Contains(lumi::LogLevel::Warning, "Cannot spawn item at (2, 3) - slot already occupied"));
    // A refused spawn sends no signal, so listeners do not hear of an item that never existed.
    EXPECT_TRUE(log.Lines().empty());
    // Column 7 is outside the board's 0 to 6; the result is null, as for an occupied cell.
    EXPECT_EQ(manager->SpawnItem(&a1, {7, 0}), nullptr);
}

TEST_F(Board, EachKindGetsItsOwnTemplate) {
    GeneratorItemData generator;
    LimitedGeneratorItemData limited;
    HomeItemData home;
    manager->generatorPrefab = &MarkedTemplate;
    manager->homePrefab = &MarkedTemplate;
    EXPECT_NE(dynamic_cast<MarkedItem*>(manager->SpawnItem(&generator, {0, 0})), nullptr);
    EXPECT_NE(dynamic_cast<MarkedItem*>(manager->SpawnItem(&home, {1, 0})), nullptr);
    // The generator template is still set, so a null result shows that the limited kind does not
    // fall back to it.
    manager->limitedGeneratorPrefab = nullptr;
    lumi::LogCapture capture;
    EXPECT_EQ(manager->SpawnItem(&limited, {2, 0}), nullptr)
        << "a limited generator is not a plain generator";
    EXPECT_TRUE(capture.Contains(lumi::LogLevel::Error, "template is missing"));
    // A spawn that fails for want of a template must leave the cell free for another item.
    EXPECT_EQ(manager->GetItem({2, 0}), nullptr);
}

TEST_F(Board, RandomPlacementFillsEmptyCellsAndRefusesAFullBoard) {
    lumi::LogCapture quiet;
    // Goes first on an empty board. If the failed spawn took a cell, one of the 63 that follow
    // would be refused.
    EXPECT_FALSE(manager->TrySpawnItemAtRandomPosition(nullptr));  // a spawn that fails is no success
    for (int i = 0; i < 63; ++i)
        ASSERT_TRUE(manager->TrySpawnItemAtRandomPosition(&a3));
    EXPECT_TRUE(manager->GetAllEmptyPositions().empty());
    EXPECT_FALSE(manager->TrySpawnItemAtRandomPosition(&a3));
}

TEST_F(Board, EmptyPositionsAndItemsAreListedColumnByColumn) {
    const std::vector<GridPos> empty = manager->GetAllEmptyPositions();
    ASSERT_EQ(empty.size(), 63u);
    EXPECT_EQ(empty[0], (GridPos{0, 0}));
    // Rows change fastest, so a cell stands at column * 9 + row: (0, 8) at 8 and (1, 0) at 9.
    EXPECT_EQ(empty[8], (GridPos{0, 8}));
    EXPECT_EQ(empty[9], (GridPos{1, 0}));

    // Spawned in an order unlike that of the cells, so the list below can only come from walking
    // the board: (0, 5), (0, 7), then (1, 0).
    ItemControllerBase* late = Spawn(a1, {0, 5});
    ItemControllerBase* early = Spawn(a2, {1, 0});
    ItemControllerBase* first = Spawn(a3, {0, 7});
    EXPECT_EQ(manager->GetAllItems(), (std::vector<ItemControllerBase*>{late, first, early}));
    EXPECT_EQ(manager->FindItemPosition(early), (GridPos{1, 0}));
    EXPECT_EQ(manager->FindItemPosition(nullptr), std::nullopt);
}

TEST_F(Board, ASecondTapOnTheSelectedCellIsReported) {
    Spawn(a1, {4, 4});
    SignalLog log;
    EXPECT_FALSE(manager->SelectItem(&a1, {4, 4}));
    // True means the cell was already selected, which lets a caller treat the tap as a use. It
    // sends no second selection signal.
    EXPECT_TRUE(manager->SelectItem(&a1, {4, 4}));
    EXPECT_EQ(log.Only({"ItemSelected"}), std::vector<std::string>{"ItemSelected(a_1, (4, 4))"});
    EXPECT_EQ(view->SelectionFrame()->Parent(), &manager->GetSlot({4, 4})->GetObject());
    EXPECT_TRUE(view->SelectionFrame()->ActiveSelf());

    // Unlike the plain call, this announces the selection again even though the cell is already
    // selected. Together with the deselection that makes three signals.
    manager->ForceSelectItem(&a1, {4, 4});
    manager->DeselectItem();
    EXPECT_FALSE(view->SelectionFrame()->ActiveSelf());
    EXPECT_EQ(manager->SelectedSlot(), nullptr);
    EXPECT_EQ(log.Only({"ItemSelected"}),
              (std::vector<std::string>{"ItemSelected(a_1, (4, 4))", "ItemSelected(a_1, (4, 4))",
                                        "ItemSelected(none, (0, 0))"}));
    EXPECT_FALSE(manager->SelectItem(&a1, {9, 9})) << "outside the grid";
}

TEST_F(Board, TwoTapsOnAPlainItemSelectItOnce) {
    Spawn(a1, {4, 4});
    SignalLog log;
    Tap(CellCentre({4, 4}));
    Tap(CellCentre({4, 4}));
    // The second tap reaches an item without a use of its own, so nothing more is announced.
    EXPECT_EQ(log.Only({"ItemSelected"}), std::vector<std::string>{"ItemSelected(a_1, (4, 4))"});
}

// An item taken off the board (by an order, an emptied chest, a shrink) takes its selection with
// it: the frame leaves the empty cell, the toolbar hears the deselection, and the next item in
// that cell is selected afresh rather than tapped a second time.
TEST_F(Board, ASelectionEndsWithItsItem) {
    Spawn(a1, {4, 4});
    Spawn(a2, {5, 5});
    manager->SelectItem(&a1, {4, 4});
    SignalLog log;
    manager->RemoveItemImmediate({5, 5});
    EXPECT_EQ(manager->SelectedSlot(), manager->GetSlot({4, 4})) << "another item leaving changes nothing";
    // The cell that held the selection is emptied with no call to deselect; the board has to do
    // that itself.
    manager->RemoveItemImmediate({4, 4});
    Step();
    EXPECT_EQ(manager->SelectedSlot(), nullptr);
    EXPECT_FALSE(view->SelectionFrame()->ActiveSelf());
    EXPECT_EQ(log.Only({"ItemSelected"}), std::vector<std::string>{"ItemSelected(none, (0, 0))"});
    Spawn(a2, {4, 4});
    // False although this cell was selected before. A stale selection would return true and make
    // the first tap on the new item count as the second.
    EXPECT_FALSE(manager->SelectItem(&a2, {4, 4})) << "a first tap on the new item";
    // Resetting the board replaces the cells while one is selected, so a selection kept by pointer
    // would refer to a cell that no longer exists.
    view->ResetBoard();
    Step();
    EXPECT_EQ(manager->SelectedSlot(), nullptr) << "the cell itself is gone";
}

TEST_F(Board, MovesGoOnlyToAnotherEmptyCell) {
    ItemControllerBase* item = Spawn(a1, {0, 0});
    Spawn(a2, {1, 0});
    // The four refusals are: onto its own cell, onto an occupied cell, from an empty cell, and to
    // row 9 when rows end at 8.
    EXPECT_FALSE(manager->TryMoveItem({0, 0}, {0, 0}));
    EXPECT_FALSE(manager->TryMoveItem({0, 0}, {1, 0}));
    EXPECT_FALSE(manager->TryMoveItem({5, 5}, {6, 6}));
    EXPECT_FALSE(manager->TryMoveItem({0, 0}, {0, 9}));
    SignalLog log;
    EXPECT_TRUE(manager->TryMoveItem({0, 0}, {6, 8}));
    // A successful move also selects the item at its new cell, although it was not selected
    // before.
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"UpdateSlotBackgrounds", "ItemSelected(a_1, (6, 8))"}));
    EXPECT_EQ(item->GetBoardPosition(), (GridPos{6, 8}));
    EXPECT_EQ(manager->GetItem({6, 8}), item);
    EXPECT_TRUE(manager->IsPositionEmpty({0, 0}));
}

TEST_F(Board, AnAnimatedRemovalKeepsTheCellUntilTheItemHasShrunk) {
    Spawn(a1, {3, 3});
    SignalLog log;
    manager->RemoveItem({3, 3});
    EXPECT_FALSE(manager->IsPositionEmpty({3, 3}));
    // The shrinking item still holds its cell, so a spawn there is refused until the animation has
    // ended.
    EXPECT_EQ(manager->SpawnItem(&a2, {3, 3}), nullptr);
    StepSeconds(0.4f);
    EXPECT_TRUE(manager->IsPositionEmpty({3, 3}));
    // The log starts after the spawn, so this single signal belongs to the removal.
    EXPECT_EQ(log.Only({"InventoryChanged"}).size(), 1u);
}

TEST_F(Board, TheRemovalSignalRemovesAndDeselects) {
    Spawn(a1, {3, 3});
    manager->SelectItem(&a1, {3, 3});
    // Removal can be requested through the signal without access to the board, and it ends the
    // selection too.
    lumi::Signals::Get<GameSignals::RemoveItemFromBoardSignal>().Dispatch({3, 3});
    StepSeconds(0.4f);
    EXPECT_TRUE(manager->IsPositionEmpty({3, 3}));
    EXPECT_EQ(manager->SelectedSlot(), nullptr);
}

class OrderRemoval : public board_test::BoardFixture {
protected:
    // Takes the lines by value and moves them in, so a test can write them as a braced list.
    static Order Wanting(std::vector<Order::OrderItem> lines) {
        Order order;
        order.orderId = "order_1";
        order.requiredItems = std::move(lines);
        return order;
    }
};

TEST_F(OrderRemoval, TakesTheFirstEffectFreeItemsInColumnOrder) {
    ItemControllerBase* bubbled = Spawn(a1, {0, 0});
    // An item that carries an effect cannot be used for an order, even though it stands first in
    // column order.
    bubbled->AddEffect(std::make_unique<ProbeEffect>(EffectMergeRole::Bubble));
    Spawn(a1, {2, 0});
    Spawn(a1, {1, 5});
    ItemControllerBase* spared = Spawn(a1, {3, 0});
    Spawn(a2, {4, 0});
    SignalLog log;
    lumi::LogCapture capture;
    const Order order = Wanting({{"a_1", 2}, {"a_2", 1}});
    EXPECT_TRUE(manager->RemoveItemsForOrder(&order));
    // Two of a_1 are wanted. The scan skips (0, 0), takes (1, 5) and (2, 0), and stops before (3,
    // 0). Columns decide, so (1, 5) comes first although it was spawned later.
    EXPECT_EQ(manager->GetItem({0, 0}), bubbled);
    EXPECT_TRUE(manager->IsPositionEmpty({1, 5}));
    EXPECT_TRUE(manager->IsPositionEmpty({2, 0}));
    EXPECT_EQ(manager->GetItem({3, 0}), spared);
    EXPECT_TRUE(manager->IsPositionEmpty({4, 0}));
    EXPECT_EQ(log.Only({"InventoryChanged"}).size(), 4u) << "one a removal, and one at the end";
    EXPECT_TRUE(capture.Contains("Removed 3 items for order order_1"));
}

TEST_F(OrderRemoval, RemovesNothingWhenTheBoardCannotFillTheOrder) {
    // Two a_1 are on the board, but the effect leaves only one that counts, which is short of the
    // two wanted.
    Spawn(a1, {0, 0})->AddEffect(std::make_unique<ProbeEffect>());
    Spawn(a1, {1, 0});
    const Order shortOne = Wanting({{"a_1", 2}});
    lumi::LogCapture capture;
    EXPECT_FALSE(manager->RemoveItemsForOrder(&shortOne));
    EXPECT_TRUE(capture.Contains(lumi::LogLevel::Error, "Not enough valid items for order! Need 2 of a_1"));
    // The order is filled completely or not at all, so the one item that would have fitted stays
    // as well.
    EXPECT_EQ(manager->GetAllItems().size(), 2u);
}

// A line repeated with one id asks for the sum; a line of nothing asks for nothing.
TEST_F(OrderRemoval, RepeatedLinesAddUpAndEmptyLinesAreLeftOut) {
    Spawn(a1, {0, 0});
    Spawn(a1, {1, 0});
    Spawn(a1, {2, 0});
    // Each line alone could be met by the three items, but together they ask for 2 + 2 = 4.
    // Checking line by line would start a removal that cannot be finished.
    const Order tooMany = Wanting({{"a_1", 2}, {"a_1", 2}});
    EXPECT_FALSE(manager->RemoveItemsForOrder(&tooMany));
    EXPECT_EQ(manager->GetAllItems().size(), 3u);

    lumi::LogCapture capture;
    // 2 + 1 = 3 matches the board. There is no a_2 on it, so the line asking for zero of them must
    // not make the order fail.
    const Order order = Wanting({{"a_1", 2}, {"a_2", 0}, {"a_1", 1}});
    EXPECT_TRUE(manager->RemoveItemsForOrder(&order));
    EXPECT_TRUE(manager->GetAllItems().empty());
    EXPECT_TRUE(capture.Contains("Removed 3 items for order order_1"));
}

}  // namespace
