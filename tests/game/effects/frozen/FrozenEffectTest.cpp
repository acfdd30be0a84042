/*
 * Puts ice on a board item and checks its look, the drag it blocks, how merges wear it down and
 * what thawing restores. The fixture's constructor freezes one item and lets it settle, so the
 * tests start from the same state and look the effect up again through the board. Freezing,
 * merging and thawing play out over time, so a StepSeconds comes before a settled result is read.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/board/grid/BoardSlot.h"
#include "game/effects/frozen/FrozenEffect.h"
#include "game/effects/frozen/FrozenEffectConfig.h"
#include "tests/game/support/BoardFixture.h"

namespace {

// An a1 frozen for three turns at (1, 0).
class FrozenTest : public board_test::BoardFixture {
protected:
    FrozenTest() {
        config.frozenOverlaySprite = "panel:rounded";
        Freeze(Spawn(a1, target));
        StepSeconds(0.6f);
    }
    void Freeze(ItemControllerBase* item) { item->AddEffect(config.CreateEffectInstance()); }
    // Looks the item up afresh on each call, and gives null both for an empty cell and for an item
    // that has thawed.
    FrozenEffect* Ice() const {
        ItemControllerBase* item = manager->GetItem(target);
        return item ? item->GetEffect<FrozenEffect>() : nullptr;
    }
    // Drops a clean twin from (0, 0) onto the frozen item.
    void MergeTwin() {
        Spawn(a1, {0, 0});
        ASSERT_TRUE(manager->TryMergeItems({0, 0}, target));
        StepSeconds(1.0f);
    }

    FrozenEffectConfig config;
    const GridPos target{1, 0};
};

TEST_F(FrozenTest, AFrozenItemIsTintedUnderIceAndStaysPut) {
    ItemControllerBase* item = manager->GetItem(target);
    EXPECT_EQ(item->ItemImage()->GetColor(), config.originalItemTint);
    EXPECT_NE(item->GetObject().Find("FrozenOverlay"), nullptr);
    EXPECT_EQ(Ice()->CurrentTurns(), 3);
    Drag(CellCentre(target), CellCentre({4, 4}));
    StepSeconds(0.4f);
    EXPECT_EQ(manager->GetItem(target), item);
}

// The counter runs 3, 2, 1, gone. The item stays an a1 throughout: a merge onto ice pays for a
// turn instead of raising the level.
TEST_F(FrozenTest, EachMergeWithItsTwinCostsATurnAndTheLastThawsIt) {
    MergeTwin();
    ASSERT_NE(Ice(), nullptr);
    EXPECT_EQ(manager->GetItem(target)->GetItemData(), &a1);
    EXPECT_EQ(Ice()->CurrentTurns(), 2);
    MergeTwin();
    ASSERT_NE(Ice(), nullptr);
    EXPECT_EQ(Ice()->CurrentTurns(), 1);
    MergeTwin();
    EXPECT_EQ(Ice(), nullptr);
    EXPECT_EQ(manager->GetItem(target)->GetItemData(), &a1);
}

TEST_F(FrozenTest, AnotherItemOfTheChainDoesNotMergeOntoIt) {
    Spawn(b1, {0, 0});
    EXPECT_FALSE(manager->TryMergeItems({0, 0}, target));
}

TEST_F(FrozenTest, ThawingGivesBackTheColourAndTheInput) {
    ItemControllerBase* item = manager->GetItem(target);
    // Switched off by hand first, so that finding it on again below proves that the removal turns
    // it on.
    item->ItemCanvas()->SetBlocksRaycasts(false);
    item->RemoveEffect(Ice());
    StepSeconds(0.5f);
    EXPECT_EQ(item->GetObject().Find("FrozenOverlay"), nullptr);
    EXPECT_EQ(item->ItemImage()->GetColor(), lumi::Color::White());
    EXPECT_TRUE(item->ItemCanvas()->BlocksRaycasts());
    EXPECT_EQ(item->Rect().LocalScale(), lumi::Vec2(1, 1));
}

TEST_F(FrozenTest, RestoredTurnsAreKept) {
    // One turn differs from the three a fresh effect starts with, so a reset on being added would
    // show.
    const FrozenEffectData saved{1};
    auto restored = std::make_unique<FrozenEffect>(&config);
    restored->RestoreState(saved);
    ItemControllerBase* item = Spawn(a2, {5, 5});
    item->AddEffect(std::move(restored));
    EXPECT_EQ(item->GetEffect<FrozenEffect>()->CaptureState(), saved);
}

TEST_F(FrozenTest, FreezingAnItemInItsSpawnFlightSeatsItInItsCell) {
    ItemControllerBase* item = manager->SpawnItem(&a2, {5, 5}, CellCentre({0, 8}));
    StepSeconds(0.2f);
    // Guards the premise: had the flight already landed, the checks below would pass without
    // testing anything.
    ASSERT_NE(item->GetObject().Parent(), manager->GetSlot({5, 5})->Container()) << "still flying";
    Freeze(item);
    StepSeconds(1.0f);
    EXPECT_EQ(item->GetObject().Parent(), manager->GetSlot({5, 5})->Container());
    EXPECT_EQ(item->Rect().LocalPosition(), lumi::Vec2(0, 0));
    EXPECT_EQ(item->Rect().LocalScale(), lumi::Vec2(1, 1));
    EXPECT_FLOAT_EQ(item->ItemCanvas()->Alpha(), 1);
}

}  // namespace
