/*
 * Follows a merge over time, from TryMergeItems to the finished result in the target cell. Both
 * items first shrink, the result appears after a short pause, and it then grows and fades in; the
 * tests step the clock to points between these stages. They check the order of signals, coin
 * rewards, the view chosen for the result, and what happens when input or a removal arrives in the
 * middle. Timings are tied to the routine, so changing its durations means revisiting the stepped
 * times.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/clock/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/board/items/GeneratorItemData.h"
#include "game/board/views/NormalItemController.h"
#include "tests/game/support/BoardFixture.h"

namespace {

using board_test::ProbeEffect;
using board_test::SignalLog;
using lumi::Vec2;

// Starts each test with twins in place: a at (0, 0) is the one dragged, b at (1, 0) the target.
// Once a merge finishes, the target cell holds a different view, so the tests look the result up
// again instead of using b.
class Merge : public board_test::BoardFixture {
protected:
    Merge() {
        a = Spawn(a1, {0, 0});
        b = Spawn(a1, {1, 0});
    }
    ItemControllerBase* a = nullptr;
    ItemControllerBase* b = nullptr;
};

TEST_F(Merge, TheResultAppearsInTheTargetCellAfterTheShrinkAndThePause) {
    ASSERT_TRUE(manager->TryMergeItems({0, 0}, {1, 0}));
    StepSeconds(0.3f);
    EXPECT_EQ(manager->GetItem({1, 0}), b) << "still shrinking";
    // Now 0.45 seconds in: the swap has happened, but the result is still growing.
    StepSeconds(0.15f);
    ItemControllerBase* result = manager->GetItem({1, 0});
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->GetItemData(), &a2);
    EXPECT_TRUE(manager->IsPositionEmpty({0, 0}));
    EXPECT_EQ(manager->SelectedSlot(), manager->GetSlot({1, 0}));
    // At 0.8 seconds the merge-in is over, so scale and alpha must have reached exactly full size
    // and opacity.
    StepSeconds(0.35f);
    EXPECT_EQ(result->Rect().LocalScale(), Vec2(1, 1));
    EXPECT_FLOAT_EQ(result->ItemCanvas()->Alpha(), 1);
}

TEST_F(Merge, SendsItsSignalsInOrder) {
    SignalLog log;
    manager->TryMergeItems({0, 0}, {1, 0});
    StepSeconds(0.5f);
    // Selection of the result is signalled before ItemMerged, and MergeCompleted closes the
    // sequence; a listener to ItemMerged can therefore already find the new item selected.
    EXPECT_EQ(log.Only({"InventoryChanged", "ItemMerged", "ItemCreated", "MergeCompleted", "ItemSelected"}),
              (std::vector<std::string>{"InventoryChanged", "InventoryChanged", "ItemSelected(a_2, (1, 0))",
                                        "ItemMerged(a_1, a_1, a_2)", "ItemCreated(a_2, 1)",
                                        "InventoryChanged", "MergeCompleted(a_2)"}));
    StepSeconds(0.4f);
    EXPECT_EQ(log.Lines().back(), "UpdateSlotBackgrounds") << "when the merge-in ends";
}

TEST_F(Merge, ACoinRewardIsPlacedBeforeTheMergeSignals) {
    // The chance is read from the result's data, not from the merged items'; 1 makes the reward
    // certain.
    a2.coinSpawnProbability = 1;
    manager->currencyPrefab = &BoardTemplates::PlainItem;
    SignalLog log;
    manager->TryMergeItems({0, 0}, {1, 0});
    StepSeconds(0.5f);
    const std::vector<std::string> lines =
        log.Only({"ItemPlaced", "ItemMerged", "ItemCreated", "MergeCompleted"});
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "ItemCreated(coin_1, 1)");
    // Only the start of the line is compared, because rfind from position 0 matches nothing but a
    // prefix.
    EXPECT_EQ(lines[1].rfind("ItemPlaced(", 0), 0u);
    EXPECT_EQ(lines[2], "ItemMerged(a_1, a_1, a_2)");
    int coins = 0;
    for (ItemControllerBase* item : manager->GetAllItems())
        coins += item->GetItemData() == &coin;
    EXPECT_EQ(coins, 1);
}

TEST_F(Merge, OnAFullBoardTheCoinTakesTheFreedCell) {
    a2.coinSpawnProbability = 1;
    manager->currencyPrefab = &BoardTemplates::PlainItem;
    // Fills the other 61 cells, so the only room for a coin is the cell the dragged item leaves.
    for (GridPos cell : manager->GetAllEmptyPositions())
        manager->SpawnItem(&a3, cell);
    manager->TryMergeItems({0, 0}, {1, 0});
    StepSeconds(0.5f);
    EXPECT_EQ(manager->GetItem({1, 0})->GetItemData(), &a2);
    EXPECT_EQ(manager->GetItem({0, 0})->GetItemData(), &coin);

    lumi::LogCapture capture;
    // The coin and the result have filled the board again, so another reward finds no cell and
    // only logs.
    manager->SpawnCoinReward(&coin);
    EXPECT_TRUE(capture.Contains("No empty slots available for coin reward"));
}

TEST_F(Merge, AResultOfASpecialKindGetsThatKindsView) {
    // A type of its own lets the dynamic_cast below tell this prefab's view from an ordinary
    // item's.
    struct GeneratorView : NormalItemController {};
    GeneratorItemData generator;
    generator.itemId = "generator_1";
    generator.itemName = "generator_1";
    // Both twins share a1, so changing its next item redirects the result for the pair.
    a1.nextLevelItem = &generator;
    manager->generatorPrefab = [](lumi::Object& parent) -> ItemControllerBase* {
        lumi::Object* item = parent.CreateChild("Generator");
        item->AddComponent<lumi::Image>();
        item->AddComponent<lumi::CanvasGroup>();
        return item->AddComponent<GeneratorView>();
    };
    lumi::LogCapture capture;
    manager->TryMergeItems({0, 0}, {1, 0});
    StepSeconds(0.5f);
    EXPECT_NE(dynamic_cast<GeneratorView*>(manager->GetItem({1, 0})), nullptr);
    EXPECT_TRUE(capture.Contains("Merge: Creating regular generator - generator_1"));
}

TEST_F(Merge, AFrozenTwinKeepsTheLevel) {
    // The effect sits on the target. The merge uses up the dragged twin and leaves a plain a1,
    // with the effect gone, instead of moving up to a2.
    b->AddEffect(std::make_unique<ProbeEffect>(EffectMergeRole::Frozen));
    ASSERT_TRUE(manager->TryMergeItems({0, 0}, {1, 0}));
    StepSeconds(0.5f);
    EXPECT_EQ(manager->GetItem({1, 0})->GetItemData(), &a1);
    EXPECT_FALSE(manager->GetItem({1, 0})->HasEffects());
}

TEST_F(Merge, APairIsMergedOnlyOnce) {
    EXPECT_TRUE(manager->TryMergeItems({0, 0}, {1, 0}));
    // The first call has only started the animation and both items are still on the board; the
    // second is refused because they are already merging.
    EXPECT_FALSE(manager->TryMergeItems({0, 0}, {1, 0}));
    StepSeconds(0.5f);
    EXPECT_EQ(manager->GetAllItems().size(), 1u);
}

TEST_F(Merge, AShrinkingItemTakesNoGesture) {
    manager->TryMergeItems({0, 0}, {1, 0});
    // The press and move come while b shrinks. If a drag could start here, b would leave its cell
    // before the result arrives there.
    Events().PointerDown(CellCentre({1, 0}));
    Step();
    Events().PointerMove(CellCentre({5, 5}));
    Step();
    EXPECT_FALSE(b->HasDragStarted());
    EXPECT_EQ(b->GetObject().Parent(), manager->GetSlot({1, 0})->Container());
    Events().PointerUp(CellCentre({5, 5}));
    StepSeconds(0.5f);
    EXPECT_EQ(manager->GetItem({1, 0})->GetItemData(), &a2);
    EXPECT_TRUE(manager->IsPositionEmpty({5, 5}));
}

TEST_F(Merge, RefusesEmptyCellsAndUnmergeablePairs) {
    Spawn(a3, {2, 0});
    EXPECT_FALSE(manager->TryMergeItems({0, 0}, {4, 4}));
    EXPECT_FALSE(manager->TryMergeItems({4, 4}, {0, 0}));
    EXPECT_FALSE(manager->TryMergeItems({0, 0}, {2, 0}));
}

// Removing either item while both shrink calls the merge off: the other grows back in its cell
// and nothing appears.
struct RemovalCase {
    const char* name;
    GridPos removed;
    GridPos survivor;
    // Picks RemoveItem, which plays an animation, over RemoveItemImmediate.
    bool animated;
};

class MergeRemoval : public Merge, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(MergeRemoval, CallsTheMergeOff) {
    const RemovalCase& c = GetParam();
    ItemControllerBase* survivor = manager->GetItem(c.survivor);
    SignalLog log;
    ASSERT_TRUE(manager->TryMergeItems({0, 0}, {1, 0}));
    // Three frames in, the items are shrinking but not yet replaced, so there is still a merge to
    // call off.
    Step(3);
    if (c.animated)
        manager->RemoveItem(c.removed);
    else
        manager->RemoveItemImmediate(c.removed);
    // Longer than a whole merge takes, so a result that was still on its way would have shown up
    // by now.
    StepSeconds(1.0f);
    EXPECT_TRUE(manager->IsPositionEmpty(c.removed));
    EXPECT_EQ(manager->GetItem(c.survivor), survivor);
    EXPECT_EQ(manager->GetAllItems().size(), 1u);
    EXPECT_FALSE(survivor->IsMerging());
    EXPECT_EQ(survivor->Rect().LocalScale(), Vec2(1, 1));
    EXPECT_FLOAT_EQ(survivor->ItemCanvas()->Alpha(), 1);
    EXPECT_TRUE(log.Only({"ItemMerged", "MergeCompleted"}).empty());

    // The survivor merges again as usual.
    Spawn(a1, c.removed);
    // A fresh a1 in the emptied cell restores the pair. This fails if the survivor is still marked
    // as merging.
    EXPECT_TRUE(manager->TryMergeItems({0, 0}, {1, 0}));
    StepSeconds(0.5f);
    EXPECT_EQ(manager->GetItem({1, 0})->GetItemData(), &a2);
}

INSTANTIATE_TEST_SUITE_P(EitherItem, MergeRemoval,
                         ::testing::Values(RemovalCase{"DraggedAtOnce", {0, 0}, {1, 0}, false},
                                           RemovalCase{"TargetAtOnce", {1, 0}, {0, 0}, false},
                                           RemovalCase{"TargetAnimated", {1, 0}, {0, 0}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A dragged item that the player lets go of over its twin, both through real pointer input.
TEST_F(Merge, ADraggedItemReleasedOnItsTwinMergesOnce) {
    SignalLog log;
    // The release point is 10 units off the centre on both axes: it only has to fall in the twin's
    // cell.
    Drag(CellCentre({0, 0}), CellCentre({1, 0}) + Vec2{10, -10});
    // Leaves time for a second merge to report itself, should the release start one.
    StepSeconds(1.0f);
    EXPECT_EQ(log.Only({"MergeCompleted"}), std::vector<std::string>{"MergeCompleted(a_2)"});
    EXPECT_EQ(manager->GetAllItems().size(), 1u);
}

}  // namespace
