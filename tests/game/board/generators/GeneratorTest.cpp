/*
 * Drives a generator on a board through taps and time, and checks what one generation costs, where
 * its item lands and when it is refused. A tap first selects the generator; a further tap tries to
 * generate, subject to energy, a free cell, the short spawn cooldown and the longer rest after a
 * set number of items. The tests read the results from the deck, the energy count, the cooldown
 * effect, the view's texts and the log. Most start from a fixture that has already waited out the
 * first spawn cooldown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/data/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextBase.h"
#include "game/board/generators/DeckSaveData.h"
#include "game/board/grid/BoardManagerSignals.h"
#include "game/board/items/LockedSlotItemData.h"
#include "game/effects/generator/GeneratorCooldownEffect.h"
#include "tests/game/support/SpecialItemFixture.h"

namespace {

using board_test::SignalLog;
using lumi::LogCapture;
using lumi::Settings;

// A generator at (3, 4) of an empty board, five seconds into the game so that its spawn cooldown
// has passed.
class GeneratorTest : public board_test::SpecialItemFixture {
protected:
    GeneratorTest() {
        view = PlaceGenerator(home);
        Wait(5);
    }
    // Asks the view for its cell, so the tap still lands after a test has placed the generator
    // somewhere else.
    void TapGenerator() { Tap(CellCentre(view->GetBoardPosition())); }
    // Selects the generator and generates once.
    void SelectAndGenerate() {
        TapGenerator();
        TapGenerator();
    }
    GeneratorCooldownEffect& Cooldown() const { return *view->CooldownEffect(); }
    // A null object counts as not shown. Only the object's own active flag is read, so a hidden
    // parent does not show up here.
    bool Shown(const lumi::Object* object) const { return object && object->ActiveSelf(); }

    const GridPos home{3, 4};
    // Not owned here. A test that removes the generator and places another has to assign this
    // again before tapping.
    GeneratorItemController* view = nullptr;
};

TEST_F(GeneratorTest, TheFirstTapSelectsAndTheSecondSpendsOneEnergyOnTheNextCard) {
    SignalLog log;
    TapGenerator();
    EXPECT_EQ(ItemsBesides(home), 0);
    EXPECT_EQ(log.Only({"ItemSelected"}), std::vector<std::string>{"ItemSelected(generator, (3, 4))"});

    TapGenerator();
    ASSERT_EQ(ItemsBesides(home), 1);
    // Energy starts at 10, so one generation leaves 9, and the deck of four has three cards left.
    EXPECT_EQ(PlayerProgress::Energy(), 9);
    EXPECT_EQ(log.Only({"GeneratorUsed"}).size(), 1u);
    EXPECT_EQ(view->Deck().RemainingCount(), 3);
    // The draw itself writes the remaining order to the settings; nothing in the test asks for a
    // save.
    EXPECT_EQ(Settings::GetString("Deck_TestGenerator"),
              lumi::Json::Dump(DeckSaveData{view->Deck().RemainingIndices()}));
    EXPECT_EQ(Cooldown().generationsCount, 1);
    EXPECT_EQ(view->generationCounterText->GetText(), "1/3");
}

TEST_F(GeneratorTest, ItemsGoToTheFourNeighboursFirst) {
    const std::vector<GridPos> ring{{2, 4}, {4, 4}, {3, 3}, {3, 5}};
    // This tap only selects. The three in the loop generate, each followed by the five seconds the
    // next one needs, and three items fit in the four neighbouring cells.
    TapGenerator();
    for (int i = 0; i < 3; ++i) {
        TapGenerator();
        Wait(5);
    }
    for (ItemControllerBase* item : manager->GetAllItems()) {
        if (item == view)
            continue;
        EXPECT_NE(std::find(ring.begin(), ring.end(), item->GetBoardPosition()), ring.end())
            << item->GetBoardPosition().ToString();
    }
}

TEST_F(GeneratorTest, TheSpawnCooldownRefusesTapsForFiveSeconds) {
    SelectAndGenerate();
    // 4.75 s is refused and 4.75 + 0.25 = 5 s is accepted, so the cooldown is over at the limit
    // itself. Quarter seconds add up exactly in floating point.
    Wait(4.75f);
    LogCapture capture;
    TapGenerator();
    EXPECT_EQ(ItemsBesides(home), 1);
    EXPECT_TRUE(capture.Contains("Generation on cooldown"));
    Wait(0.25f);
    TapGenerator();
    EXPECT_EQ(ItemsBesides(home), 2);
}

TEST_F(GeneratorTest, ATapDuringTheFlightReachesTheGeneratorNotTheFlyingItem) {
    SelectAndGenerate();
    LogCapture capture;
    // No time is allowed to pass after the generation, so the new item is still on its way. The
    // cooldown message shows that the generator handled the tap.
    TapGenerator();
    EXPECT_TRUE(capture.Contains("Generation on cooldown"));
}

using GeneratorAtStart = board_test::SpecialItemFixture;

TEST_F(GeneratorAtStart, EveryTapOfTheFirstFiveSecondsOfTheGameIsRefused) {
    GeneratorItemController* view = PlaceGenerator({3, 4});
    // Selects the generator, so that the taps below are attempts to generate. Otherwise a refused
    // tap could not be told from a mere selection.
    Tap(CellCentre({3, 4}));
    Wait(4.25f);
    LogCapture capture;
    Tap(CellCentre({3, 4}));
    EXPECT_TRUE(capture.Contains("Generation on cooldown"));
    EXPECT_EQ(ItemsBesides({3, 4}), 0);
    Wait(0.25f);
    Tap(CellCentre({3, 4}));
    EXPECT_EQ(ItemsBesides({3, 4}), 1);
    EXPECT_EQ(view->CooldownEffect()->generationsCount, 1);
}

TEST_F(GeneratorTest, TheGeneratorRestsAfterItsSetNumberOfItemsUntilTheTimerEnds) {
    SelectAndGenerate();
    // Two more items bring the count to 3, the number after which the rest begins.
    for (int i = 0; i < 2; ++i) {
        Wait(5);
        TapGenerator();
    }
    ASSERT_TRUE(Cooldown().isOnCooldown);
    EXPECT_EQ(Cooldown().generationsCount, 3);
    EXPECT_FALSE(Shown(&view->generationCounterText->GetObject()));
    // The overlay's parent is what gets switched on and off, so the check goes one level up from
    // the image.
    EXPECT_TRUE(Shown(view->cooldownOverlay->GetObject().Parent()));
    EXPECT_FLOAT_EQ(view->cooldownOverlay->FillAmount(), 1);
    EXPECT_EQ(view->cooldownText->GetText(), "120s");
    EXPECT_FALSE(Shown(view->generatorParticleEffect.Get()));

    // About 59.5 of 120 seconds remain: the text still reads 60s, and the fill of roughly 0.496
    // lies within the tolerance around one half.
    Wait(60.5f);
    EXPECT_EQ(view->cooldownText->GetText(), "60s");
    EXPECT_NEAR(view->cooldownOverlay->FillAmount(), 0.5f, 0.01f);
    LogCapture capture;
    TapGenerator();
    // The rest has its own message, distinct from "Generation on cooldown", which belongs to the
    // short wait between two items.
    EXPECT_TRUE(capture.Contains("Generator is on cooldown"));
    EXPECT_EQ(ItemsBesides(home), 3);

    // The waits now total 121 s, just past the 120 s rest. The count is back at 0, and a single
    // tap generates because the generator is still selected.
    Wait(60.5f);
    EXPECT_FALSE(Cooldown().isOnCooldown);
    EXPECT_EQ(Cooldown().generationsCount, 0);
    EXPECT_TRUE(Shown(&view->generationCounterText->GetObject()));
    EXPECT_FALSE(Shown(view->cooldownOverlay->GetObject().Parent()));
    TapGenerator();
    EXPECT_EQ(ItemsBesides(home), 4);
}

TEST_F(GeneratorTest, ASpeedUpEndsTheRestAtOnceAndForGood) {
    // Starts the rest directly, without producing three items first.
    Cooldown().StartCooldown(*view);
    ASSERT_TRUE(view->CanSpeedUp());
    EXPECT_EQ(view->GetSpeedUpCost(), 5);
    std::vector<GridPos> completed;
    lumi::Signals::Get<GameSignals::GeneratorCooldownCompleteSignal>().AddListener(
        this, [&](GridPos cell) { completed.push_back(cell); });

    view->CompleteCooldownWithSpeedUp();
    EXPECT_FALSE(Cooldown().isOnCooldown);
    EXPECT_EQ(Cooldown().generationsCount, 0);
    EXPECT_EQ(completed, std::vector<GridPos>{home});
    EXPECT_FALSE(time->HasTimer(Cooldown().GetTimerId()));

    LogCapture capture;
    // Longer than the full 120 s rest, so a timer left running would have fired and logged a
    // second end.
    Wait(121);
    EXPECT_FALSE(capture.Contains("cooldown ended"));
    SelectAndGenerate();
    EXPECT_EQ(ItemsBesides(home), 1);
}

TEST_F(GeneratorTest, WithNoEnergyTheOutOfEnergyWindowOpensAndNothingIsDrawn) {
    // With no free cell and no energy both refusals apply, and the one reported shows which test
    // comes first.
    FillBoardExcept({});
    PlayerProgress::SetEnergy(0, false, false);
    SelectAndGenerate();
    EXPECT_EQ(windowsShown, std::vector<std::string>{"OutOfEnergyWindow"});
    EXPECT_TRUE(tooltips.empty()) << "energy is tested before the free cells";
    EXPECT_EQ(view->Deck().RemainingCount(), 4);
    EXPECT_FALSE(Settings::Has("Deck_TestGenerator"));
    EXPECT_EQ(Cooldown().generationsCount, 0);
}

TEST_F(GeneratorTest, WithNoFreeCellATooltipSaysSoAndNothingIsSpent) {
    FillBoardExcept({});
    // One energy is enough to pass the energy test, so the refusal has to come from the full
    // board.
    PlayerProgress::SetEnergy(1, false, false);
    SelectAndGenerate();
    EXPECT_EQ(tooltips, std::vector<std::string>{"جا نیست!"});
    EXPECT_EQ(PlayerProgress::Energy(), 1);
    EXPECT_EQ(view->Deck().RemainingCount(), 4);
    EXPECT_EQ(Cooldown().generationsCount, 0);
}

// The rings run out at the board's longer side (9 on the 7 x 9 board): from a corner, a free cell
// nine steps away is reached, the far corner fourteen steps away is not.
TEST_F(GeneratorTest, TheSearchStopsAtTheLongerSideOfTheBoard) {
    manager->RemoveItemImmediate(home);
    view = PlaceGenerator({0, 0});
    Wait(5);
    // Steps are counted along columns and rows: (6, 3) is 6 + 3 = 9 from the corner and (6, 8) is
    // 6 + 8 = 14.
    FillBoardExcept({{6, 3}, {6, 8}});
    SelectAndGenerate();
    Wait(1);
    ASSERT_NE(manager->GetItem({6, 3}), nullptr);
    EXPECT_EQ(PlayerProgress::Energy(), 9);

    // Once (6, 3) is taken, the only free cell is out of reach. The generator reports a full board
    // and spends nothing.
    Wait(5);
    TapGenerator();
    EXPECT_EQ(tooltips, std::vector<std::string>{"جا نیست!"});
    EXPECT_EQ(manager->GetItem({6, 8}), nullptr);
    EXPECT_EQ(PlayerProgress::Energy(), 9);
}

TEST_F(GeneratorTest, ACardWhoseItemCannotBePlacedIsNoUse) {
    LockedSlotItemData locked;
    locked.itemId = locked.itemName = "locked";
    // Changed before the generator is placed again, since the new one builds its deck from these
    // entries. They point at a local that has to outlive its use.
    generator.deckEntries = {{&locked, 1}};
    manager->RemoveItemImmediate(home);
    view = PlaceGenerator(home);
    Wait(5);
    manager->LockedSlotPrefab = nullptr;  // the card's view cannot be made
    LogCapture capture;
    SelectAndGenerate();
    EXPECT_EQ(ItemsBesides(home), 0);
    EXPECT_EQ(PlayerProgress::Energy(), 10);
    // The card is drawn before its item is known to fail, so the draw has to be undone. Energy and
    // the generation count stay as they were.
    EXPECT_EQ(view->Deck().RemainingCount(), 1) << "the card is back in the deck";
    EXPECT_EQ(Cooldown().generationsCount, 0);
    EXPECT_FALSE(capture.Contains("Item generated successfully"));
    EXPECT_TRUE(capture.Contains("Failed to generate item"));
}

TEST_F(GeneratorTest, AGeneratorMadeWhereAnotherWasKeepsItsOwnRest) {
    ASSERT_TRUE(manager->TryMoveItem(home, {5, 5}));
    GeneratorItemController* second = PlaceGenerator(home);
    EXPECT_NE(second->GeneratorUniqueId(), view->GeneratorUniqueId());
    // The id is made from the cell where the generator was placed and does not change when it
    // moves. The second one, placed on that same cell, must therefore get a different id.
    EXPECT_EQ(view->GeneratorUniqueId(), "generator_3_4");

    view->CooldownEffect()->StartCooldown(*view);
    second->CooldownEffect()->StartCooldown(*second);
    // Ending one rest must leave the other's timer alone. If the two generators shared a timer id,
    // this would end both.
    second->CompleteCooldownWithSpeedUp();
    EXPECT_TRUE(view->CooldownEffect()->isOnCooldown);
    EXPECT_TRUE(time->HasTimer(view->CooldownEffect()->GetTimerId()));
}

}  // namespace
