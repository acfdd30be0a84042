/*
 * Tests the gift stack, which gains one gift every eight hours up to three, and the window that
 * claims from it. Most tests write a record into the shared EventProgress with Saved, then call
 * RestartAt, which sets the clock and initializes a second controller on that record. Gifts that
 * fell due while away are added during that initialization; in play, UpdateEvent adds them. The
 * last test goes through the real window and checks that a claim reaches the PrizeQueue.
 */
#include "game/events/gifts/RelationshipGiftController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/RtlText.h"
#include "game/events/core/EventProgress.h"
#include "game/events/gifts/RelationshipGiftWindowController.h"
#include "game/events/gifts/RelationshipGiftWindowTemplate.h"
#include "game/screens/windows/ScreenIds.h"
#include "game/storage/prizes/PrizeQueue.h"
#include "tests/game/events/EventRun.h"

using lumi::LocalDateTime;
using namespace Lumivale::Events;

namespace {

const LocalDateTime kDay{2025, 3, 1, 0, 0, 0, 0, lumi::DateTimeKind::Local};

class RelationshipGiftTest : public EventRun {
protected:
    // Fetched while the fixture is being constructed, after the EventRun base and before SetUp.
    std::shared_ptr<RelationshipGiftController> gifts = Controller<RelationshipGiftController>("relationship_gift");

    // The game started again at `at` on the record as saved now.
    std::shared_ptr<RelationshipGiftController> RestartAt(const LocalDateTime& at) {
        // The clock has to be set first, because Initialize counts the gifts that have fallen due
        // by the current time.
        lumi::Clock::SetFixed(at);
        auto again = std::make_shared<RelationshipGiftController>();
        again->Initialize(gifts->Definition(), gifts->Progress(), time);
        return again;
    }
    // A record with `stacks` waiting, the last gift at `last`.
    void Saved(int stacks, const LocalDateTime& last) {
        // Changes the saved text and nothing else; `gifts` keeps the record it has loaded. The
        // values take effect in the controller that RestartAt makes afterwards.
        RelationshipGiftProgress record;
        record.currentStacks = stacks;
        record.SetLastGenerationTime(last);
        record.SetNextAvailableTime(last.AddHours(8));
        gifts->Progress()->customData = lumi::Json::Dump(record);
    }
};

TEST_F(RelationshipGiftTest, ANewPlayerFindsOneGiftAndAnEmptiedStackRestartsTheClock) {
    EXPECT_EQ(gifts->Record().currentStacks, 1);
    EXPECT_EQ(gifts->BuildProgressInfo().timeUntilNextGeneration, lumi::TimeSpan::FromHours(8));
    lumi::Clock::SetFixed(kDay.AddHours(16));
    const std::shared_ptr<RewardData> gift = gifts->ClaimReward();
    ASSERT_TRUE(gift);
    EXPECT_EQ(gift->type, RewardData::RewardType::Item);
    EXPECT_EQ(gifts->Record().currentStacks, 0);
    // The claim at 16:00 empties the stack, so the next gift is due eight hours from the claim, at
    // 24:00, whatever was due before.
    EXPECT_EQ(gifts->Record().NextAvailableTime(), kDay.AddHours(24));
    EXPECT_FALSE(gifts->ClaimReward());
}

TEST_F(RelationshipGiftTest, GiftsFallDueWhileAwayOnTheirGridUpToTheMost) {
    // The stack and last gift as saved, the moment of reopening, and the record expected after it.
    struct Case {
        int stacks;
        LocalDateTime last;
        LocalDateTime reopened;
        int expectedStacks;
        LocalDateTime expectedLast;
        LocalDateTime expectedNext;
    };
    const LocalDateTime ten = kDay.AddHours(10);
    // For the first row, 10:00 plus 8 and plus 16 hours are both before 03:00, so two gifts are
    // added. The last gift is dated 02:00, not the time of reopening, and the next is due at
    // 10:00. In the second row nine periods pass but just two gifts fit, and the times stop at the
    // gift that filled the stack.
    for (const Case& c : std::vector<Case>{
             // Closed at 10:00 with nothing waiting, back at 03:00: gifts of 18:00 and 02:00.
             {0, ten, ten.AddHours(17), 2, ten.AddHours(16), ten.AddHours(24)},
             // Three days away with one waiting: two more, then the stack is full.
             {1, ten, ten.AddDays(3), 3, ten.AddHours(16), ten.AddHours(24)},
             // Already full: the next one is counted from the start.
             {3, ten, ten.AddHours(1), 3, ten, ten.AddHours(9)},
             // Back before the next is due.
             {1, ten, ten.AddHours(5), 1, ten, ten.AddHours(8)},
         }) {
        Saved(c.stacks, c.last);
        const auto again = RestartAt(c.reopened);
        EXPECT_EQ(again->Record().currentStacks, c.expectedStacks);
        EXPECT_EQ(again->Record().LastGenerationTime(), c.expectedLast);
        EXPECT_EQ(again->Record().NextAvailableTime(), c.expectedNext);
    }
}

TEST_F(RelationshipGiftTest, InPlayAnUpdateAddsOneDueGiftAndAClaimFromAFullStackRefillsAtOnce) {
    // The next gift is due at 14:00, an hour after the restart, so the restart itself adds
    // nothing.
    Saved(2, kDay.AddHours(6));
    auto game = RestartAt(kDay.AddHours(13));
    game->UpdateEvent(kDay.AddHours(14).AddMinutes(1));
    EXPECT_EQ(game->Record().currentStacks, 3);
    // In play the next wait runs from the update that added the gift, 14:01, and not from the due
    // time of 14:00.
    EXPECT_EQ(game->Record().NextAvailableTime(), kDay.AddHours(22).AddMinutes(1));
    // The stack is full, so this update adds nothing and the due time of 22:01 is left in the
    // past.
    game->UpdateEvent(kDay.AddHours(23));
    game->ClaimReward();
    game->ClaimReward();
    // Two claims leave one gift. Because the stack is not empty, the clock is not restarted, and
    // the overdue gift arrives with the next update.
    EXPECT_EQ(game->Record().NextAvailableTime(), kDay.AddHours(22).AddMinutes(1));
    game->UpdateEvent(kDay.AddHours(23).AddMinutes(1));
    EXPECT_EQ(game->Record().currentStacks, 2);
}

TEST_F(RelationshipGiftTest, ABrokenRecordStartsAnEmptyStack) {
    // Text that does not parse, a JSON null, and a well-formed record with unreadable times. The
    // last one loses its stack of 1 as well. None of them gets the gift that a new player starts
    // with, and the wait begins at the restart: 12:00 plus eight hours.
    for (const char* text : {"{broken", "null",
                             R"({"currentStacks":1,"lastGenerationTimeString":"garbage","nextAvailableTimeString":"x"})"}) {
        gifts->Progress()->customData = text;
        const auto again = RestartAt(kDay.AddHours(12));
        EXPECT_EQ(again->Record().currentStacks, 0) << text;
        EXPECT_EQ(again->Record().NextAvailableTime(), kDay.AddHours(20)) << text;
    }
}

TEST_F(RelationshipGiftTest, TheWindowClaimsOneGiftForThePrizeStack) {
    auto* window = BuildWindow<RelationshipGiftWindowController>(ScreenIds::RelationshipGiftWindow,
                                                                 BuildRelationshipGiftWindow);
    // The queue is in the scene before the claim, so the gift has somewhere to go.
    PrizeQueue* prizes = scene.CreateObject("PrizeQueue")->AddComponent<PrizeQueue>();
    frame->Open(ScreenIds::RelationshipGiftWindow);
    EXPECT_EQ(window->stacksText->GetText(), "1/3");
    EXPECT_EQ(window->claimButtonText->GetText(), "گردآوری");
    EXPECT_EQ(window->timerText->GetText(), "هدیه بعدی: 08:00:00");

    window->OnClaimClicked();
    // The prize is counted after the window has closed and the game has run on.
    frame->Close(ScreenIds::RelationshipGiftWindow);
    Run(4, 1 / 30.f);
    EXPECT_EQ(prizes->GetPrizeCount(), 1);
    frame->Open(ScreenIds::RelationshipGiftWindow);
    EXPECT_EQ(window->stacksText->GetText(), "0/3");
    EXPECT_FALSE(window->claimButton->Interactable());
    // With nothing to claim, the button shows the time of day of the next gift instead of a
    // countdown: 14:05 plus eight hours.
    EXPECT_EQ(window->claimButtonText->GetText(), "دفعه بعد: 22:05");
}

}  // namespace
