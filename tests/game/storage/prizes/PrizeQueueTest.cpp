/*
 * Runs the prize button against a real board: prizes are stacked with the newest on top, collected
 * from the top, and placed on the board copy by copy. Most checks compare three views of the same
 * stack: its stored data, the list sent with the change signal, and the slot and counter on the
 * button. The slot changes with an animation, so a test lets it settle before reading it, while
 * the stack and the board can be read straight after a call. Filling the board beforehand decides
 * how much of a prize fits.
 */
#include "game/storage/prizes/PrizeQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/signal/Signal.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextBase.h"
#include "game/storage/prizes/PrizeQueueSignals.h"
#include "game/storage/prizes/PrizeQueueTemplate.h"
#include "game/storage/prizes/PrizeSlotUI.h"
#include "tests/game/support/BoardFixture.h"

using lumi::LogCapture;
using lumi::LogLevel;

namespace {

// The game's prize button over the default board.
class PrizeQueueTest : public board_test::BoardFixture {
protected:
    PrizeQueueTest() {
        queue = PrizeQueueTemplate::Build(*canvas);
        queue->GetObject().Rect().Place({0, 1}, {16, -140}, {120, 120});
        // Keeps the list carried by each signal, top prize first, so a test can check both the
        // latest content and whether a call sent anything.
        lumi::Signals::Get<PrizeQueueChangedSignal>().AddListener(
            this, [this](const std::vector<ItemData*>& items) { changes.push_back(items); });
        Step();
    }

    std::string Counter() const { return queue->prizeCountText->GetText(); }
    PrizeSlotUI* Slot() const { return queue->CurrentSlot(); }
    // Past the slot's swap animation.
    void Settle() { StepSeconds(1); }
    // Spares the first freeCells empty cells and fills the rest with a3, a different item from
    // those the tests count on the board. With 0 the board is full; with a number at or above the
    // empty cells nothing is placed.
    void FillBoardBut(int freeCells) {
        std::vector<GridPos> empty = manager->GetAllEmptyPositions();
        for (size_t i = freeCells; i < empty.size(); ++i)
            manager->SpawnItem(&a3, empty[i]);
    }
    // Compares definitions by address, so it counts copies of this very item and not of another
    // one of the same chain.
    int Count(const ItemData& item) const {
        int count = 0;
        for (ItemControllerBase* placed : manager->GetAllItems())
            count += placed->GetItemData() == &item ? 1 : 0;
        return count;
    }

    PrizeQueue* queue = nullptr;
    std::vector<std::vector<ItemData*>> changes;
};

TEST_F(PrizeQueueTest, TheTopPrizeIsCollectedFirstAndTheSlotShowsTheNext) {
    queue->AddPrize(&a1, 1, "A");
    queue->AddPrize(&a2, 1, "B");
    queue->AddPrize(&b1, 1, "C");
    Settle();
    ASSERT_TRUE(Slot());
    EXPECT_EQ(Slot()->PrizeItem().itemData, &b1);
    EXPECT_EQ(changes.back(), (std::vector<ItemData*>{&b1, &a2, &a1}));

    EXPECT_TRUE(queue->CollectTopPrize());
    Settle();
    EXPECT_EQ(Count(b1), 1);
    EXPECT_EQ(Slot()->PrizeItem().itemData, &a2);
    // The counter reads prizes over the stack's limit: three were added and one collected, so 2 of
    // 10.
    EXPECT_EQ(Counter(), "2/10");
}

TEST_F(PrizeQueueTest, AFullStackOnAFullBoardStillTakesTheNewPrize) {
    for (int i = 0; i < 10; ++i)
        queue->AddPrize(&a1, 1, "Gift");
    // With no cell free, the automatic collection cannot make room. The new prize is added all the
    // same, so the limit of 10 gives way rather than a prize being lost.
    FillBoardBut(0);
    LogCapture log;
    queue->AddPrize(&a2, 1, "Gift");
    EXPECT_TRUE(log.Contains("Prize stack full, auto-collecting top prize"));
    EXPECT_EQ(queue->GetPrizeCount(), 11);
    EXPECT_EQ(Counter(), "11/10");
}

TEST_F(PrizeQueueTest, AFullStackWithRoomPlacesItsTopPrizeFirst) {
    for (int i = 0; i < 10; ++i)
        queue->AddPrize(&a1, 1, "Gift");
    // The stack goes from 10 to 9 as its top a1 is placed on the board, then back to 10 with a2 on
    // top.
    queue->AddPrize(&a2, 1, "Gift");
    EXPECT_EQ(queue->GetPrizeCount(), 10);
    EXPECT_EQ(Count(a1), 1);
    EXPECT_EQ(queue->GetAllPrizeItems().front(), &a2);
}

TEST_F(PrizeQueueTest, WithoutAutoCollectAPrizeForAFullStackIsDropped) {
    queue->autoCollectWhenFull = false;
    // Ten prizes fill the stack; the eleventh finds it full and is neither stored nor placed.
    for (int i = 0; i < 11; ++i)
        queue->AddPrize(&a1, 1, "Gift");
    EXPECT_EQ(queue->GetPrizeCount(), 10);
    EXPECT_EQ(Count(a1), 0);
}

// Copies that find no cell are not lost: they wait on top, and the collection says it fell short.
TEST_F(PrizeQueueTest, APrizeThatOnlyPartlyFitsKeepsTheCopiesLeftOver) {
    queue->AddPrize(&a1, 3, "Gift");
    // Two cells for three copies: two are placed and one stays on the stack, so the call returns
    // false although the board changed.
    FillBoardBut(2);
    LogCapture log;
    EXPECT_FALSE(queue->CollectTopPrize());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Could only place 2 out of 3 a_1"));
    EXPECT_EQ(Count(a1), 2);
    ASSERT_EQ(queue->GetPrizeCount(), 1);
    EXPECT_EQ(queue->GetPrizeStackData().front().quantity, 1);
    Settle();
    // One copy is left, and a single copy shows no number.
    EXPECT_EQ(Slot()->quantityText->GetText(), "");
}

TEST_F(PrizeQueueTest, APrizeWithNoRoomAtAllStaysAsItWas) {
    queue->AddPrize(&a1, 2, "Gift");
    FillBoardBut(0);
    // Remembers how many signals came before, because a collection that places nothing must not
    // announce a change.
    const size_t heard = changes.size();
    LogCapture log;
    EXPECT_FALSE(queue->CollectTopPrize());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Could not place prize on board - board is full!"));
    EXPECT_EQ(queue->GetPrizeStackData().front().quantity, 2);
    EXPECT_EQ(changes.size(), heard);
}

// A prize of a kind the board has no view for (coins, here) never holds the stack back, and the
// board is not called full when it has room.
TEST_F(PrizeQueueTest, APrizeTheBoardCannotShowGoesUnderTheOthers) {
    // Without this prefab the board has no view to spawn for a coin, which is a different failure
    // from having no free cell.
    manager->currencyPrefab = nullptr;
    queue->AddPrize(&a1, 1, "Gift");
    queue->AddPrize(&b1, 1, "Gift");
    // Added last, the coin starts on top: coin, b1, a1. The collection passes over it, places b1
    // and leaves a1, coin.
    queue->AddPrize(&coin, 1, "Gift");
    LogCapture log;
    EXPECT_TRUE(queue->CollectTopPrize());
    EXPECT_EQ(Count(b1), 1);
    EXPECT_EQ(queue->GetPrizeStackData(), (std::vector<PrizeQueueItem>{{&a1, 1, "Gift"}, {&coin, 1, "Gift"}}));
    // Two prizes are left and a1 is placed, so the log says 1 out of 2 and the coin remains.
    queue->CollectAllPrizes();
    EXPECT_EQ(Count(a1), 1);
    EXPECT_TRUE(log.Contains("Collected 1 out of 2 prizes; the others cannot be shown on the board yet"));
    Settle();
    ASSERT_EQ(queue->GetPrizeCount(), 1);
    EXPECT_EQ(Slot()->PrizeItem().itemData, &coin);

    EXPECT_FALSE(queue->CollectTopPrize());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No prize on the stack can be shown on the board yet; kept: coin_1"));
    // The capture has been running since before the first collection, so this covers all three
    // calls.
    EXPECT_FALSE(log.Contains("board is full"));
    EXPECT_EQ(queue->GetPrizeCount(), 1);
}

TEST_F(PrizeQueueTest, WelcomeCoinsAreCollectedLikeAnyPrize) {
    queue->AddPrize(&coin, 1, "Welcome Gift");
    // Here the currency prefab is in place, so the same coin reaches the board.
    EXPECT_TRUE(queue->CollectTopPrize());
    EXPECT_EQ(Count(coin), 1);
}

TEST_F(PrizeQueueTest, TheSlotShowsTheNumberOfCopiesFromTwoOn) {
    queue->AddPrize(&a1, 1, "Gift");
    Settle();
    EXPECT_FALSE(Slot()->quantityText->GetObject().ActiveSelf());
    queue->AddPrize(&a2, 5, "Gift");
    Settle();
    EXPECT_TRUE(Slot()->quantityText->GetObject().ActiveSelf());
    EXPECT_EQ(Slot()->quantityText->GetText(), "5");
}

TEST_F(PrizeQueueTest, CollectingTheLastPrizeRemovesTheSlotAtOnce) {
    queue->AddPrize(&a1, 1, "Gift");
    Settle();
    ASSERT_FALSE(queue->emptyStateObject->ActiveSelf());
    ASSERT_TRUE(queue->CollectTopPrize());
    // Read without settling first: the slot must be gone as soon as the call returns, not after
    // its animation.
    EXPECT_FALSE(Slot());
    EXPECT_TRUE(queue->emptyStateObject->ActiveSelf());
    EXPECT_EQ(Counter(), "0/10");
    EXPECT_TRUE(changes.back().empty());
}

TEST_F(PrizeQueueTest, CollectingAllStopsAtTheFirstPrizeThatDoesNotFit) {
    queue->AddPrize(&a1, 1, "Gift");
    queue->AddPrize(&a2, 2, "Gift");
    queue->AddPrize(&b1, 1, "Gift");
    // Two cells for b1, two copies of a2, and a1. b1 takes the first and one a2 the second, so b1
    // alone counts as collected; the other a2 and the untouched a1 remain, which makes 2 prizes.
    FillBoardBut(2);
    LogCapture log;
    queue->CollectAllPrizes();
    EXPECT_TRUE(log.Contains("Collected 1 out of 3 prizes. Board may be full."));
    EXPECT_EQ(Count(b1), 1);
    EXPECT_EQ(Count(a2), 1);
    EXPECT_EQ(queue->GetPrizeCount(), 2);
}

TEST_F(PrizeQueueTest, ARestoredStackComesBackWholeWithoutPlacingAnything) {
    // A prize already on the stack, which the restore must replace: 12 prizes are expected
    // afterwards, not 13.
    queue->AddPrize(&a3, 1, "Old");
    std::vector<PrizeQueueItem> saved;
    // Twelve prizes, two over the limit, with quantities 1 to 12 so that the order can be checked.
    // Even positions hold a2, so the front is one a2 and the back is twelve a1. Restoring must not
    // trigger the automatic collection that adding to a full stack does.
    for (int i = 0; i < 12; ++i)
        saved.emplace_back(i % 2 ? &a1 : &a2, i + 1, "Gift");
    queue->RestorePrizes(saved);
    Settle();
    EXPECT_TRUE(manager->GetAllItems().empty());
    ASSERT_EQ(queue->GetPrizeCount(), 12);
    EXPECT_EQ(queue->GetPrizeStackData().front().quantity, 1);
    EXPECT_EQ(queue->GetPrizeStackData().back().quantity, 12);
    EXPECT_EQ(Slot()->PrizeItem().itemData, &a2);
    EXPECT_EQ(Counter(), "12/10");
}

TEST_F(PrizeQueueTest, ATapOnTheSlotCollectsThePrize) {
    queue->AddPrize(&b1, 1, "Gift");
    // The slot has to finish its animation first, so that the tap lands where it rests.
    Settle();
    Tap(Slot()->Rect().Position());
    EXPECT_EQ(Count(b1), 1);
    EXPECT_EQ(queue->GetPrizeCount(), 0);
}

}  // namespace
