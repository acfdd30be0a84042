/*
 * Covers the card on the home screen that offers the next decoration to buy. The fixture describes
 * rooms as rows of id, level and price, builds the view and steps frames; the tests read the card,
 * tap it and follow coins, input blocking and dialogues until the next card appears. Timing
 * matters throughout: a purchase takes the old card away at once, and the next one comes only
 * after a delay, which follows the colour fill and its dialogue if the decoration names one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/signal/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RtlText.h"
#include "game/board/GameSignals.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/orders/dialogue/DialogueSignals.h"
#include "game/orders/dialogue/DialogueWindowProps.h"
#include "game/screens/tooltips/TooltipManagerSignals.h"
#include "tests/game/decoration/HomeViewFixture.h"

namespace {

class DecorationIndicatorTest : public HomeViewFixture {
protected:
    // Opening a dialogue window starts its conversation at once, as the dialogue window does.
    void StartDialoguesWhenOpened() {
        // Without this listener no conversation starts when a window is requested, so tests that
        // expect the input to be released by a dialogue must call this before tapping.
        lumi::Signals::Get<GameSignals::OpenDialogueWindowSignal>().AddListener(
            this, [this](const std::shared_ptr<DialogueWindowProps>& props) {
                ++dialogues;
                lumi::Signals::Get<DialogueStartedSignal>().Dispatch(props->Conversation());
            });
    }
    int dialogues = 0;
};

TEST_F(DecorationIndicatorTest, TheCardOffersTheLowestLevelThenTheCheapestThenTheFirstListed) {
    PlayerProgress::SetLevel(3);
    // Level goes before price: cheapLate costs only 5 but needs level 3, so it loses to the level
    // 2 rows. Of those, dear drops out at 90, and the two at 40 are settled by their place in the
    // list.
    AddRoom("Room01", 1, {{"dear", 2, 90}, {"cheapLate", 3, 5}, {"first", 2, 40}, {"second", 2, 40}});
    BuildView();
    EXPECT_EQ(CardId(), "first");
    ASSERT_TRUE(manager->PurchaseDecoration("first"));
    // The next card is not there at once; 0.6 s is enough for its delay to pass.
    Frames(0.6f);
    EXPECT_EQ(CardId(), "second");
}

TEST_F(DecorationIndicatorTest, AnOutOfReachTargetShowsItsLevelGreyedAndCannotBeTapped) {
    AddRoom("Room01", 1, {{"high", 7, 30}});
    BuildView();
    ASSERT_NE(Card(), nullptr);
    // While the level is too low, the price field carries the required level instead of the 30
    // coins.
    EXPECT_EQ(Card()->costText->GetText(), "سطح 7");
    EXPECT_TRUE(Card()->lockedOverlay->ActiveSelf());
    EXPECT_EQ(Card()->iconImage->GetColor(), indicators->lockedColor);
    EXPECT_FALSE(Card()->PurchaseButton()->Interactable());

    // Once the level is stored, the card turns buyable.
    PlayerProgress::SetLevel(7);
    // The level is stored before the signal goes out, and the card must change within the
    // dispatch, as no frame is stepped before the checks.
    lumi::Signals::Get<GameSignals::LevelChangedSignal>().Dispatch(7, 0);
    EXPECT_EQ(Card()->costText->GetText(), "30");
    EXPECT_TRUE(Card()->PurchaseButton()->Interactable());
}

TEST_F(DecorationIndicatorTest, ACompleteRoomShowsNoCard) {
    AddRoom("Room01", 1, {{"a"}});
    // The saved room state has to be on disk before the view is built, so that the room starts out
    // complete.
    WriteFile(RoomFiles::FileOf("Room01"), R"({"isUnlocked": true, "purchasedDecorationIds": ["a"]})");
    BuildView();
    EXPECT_EQ(Card(), nullptr);
    // An explicit refresh must not bring up a card either when nothing is left to buy.
    indicators->RefreshAllIndicators();
    EXPECT_EQ(Card(), nullptr);
}

TEST_F(DecorationIndicatorTest, WithoutTheCoinsNothingIsBoughtAndThePlayerIsToldWhy) {
    AddRoom("Room01", 1, {{"sofa", 1, 50}});
    BuildView();
    PlayerProgress::SetCoins(20);
    std::string told;
    lumi::Signals::Get<ShowTooltipSignal>().AddListener(
        this, [&](const std::string& text, lumi::Object*, const std::string&) { told = text; });

    TapCard();

    EXPECT_EQ(PlayerProgress::Coins(), 20);
    EXPECT_FALSE(manager->GetDecoration("sofa")->IsPurchased);
    EXPECT_TRUE(InputOpen());
    // The tooltip names the shortfall, 50 - 20 = 30 coins, and not the price.
    EXPECT_EQ(told, "سکه کافی نداری! 30 سکهٔ دیگر لازم است.");
    EXPECT_EQ(CardId(), "sofa");
}

TEST_F(DecorationIndicatorTest, APurchaseWithoutADialogueReleasesTheInputAndOffersTheNextAfterTheDelay) {
    AddRoom("Room01", 1, {{"floor", 1, 10}, {"walls", 1, 20}});
    BuildView();
    PlayerProgress::SetCoins(25);

    TapCard();

    // The cheaper floor is the one on the card, so the tap costs 25 - 10 = 15.
    EXPECT_EQ(PlayerProgress::Coins(), 15);
    EXPECT_TRUE(manager->GetDecoration("floor")->IsPurchased);
    EXPECT_FALSE(InputOpen());
    // The card goes in the same step as the purchase, while the input stays blocked, so a second
    // tap cannot buy again.
    EXPECT_EQ(Card(), nullptr);
    Frames(0.6f);
    EXPECT_TRUE(InputOpen());
    EXPECT_EQ(CardId(), "walls");
}

TEST_F(DecorationIndicatorTest, APurchaseWithADialogueKeepsInputBlockedUntilItStarts) {
    // The last value of the first row names its dialogue. The lamp has none and costs more, so the
    // sofa comes first.
    AddRoom("Room01", 1, {{"livingroom_sofa", 1, 10, 100, "LivingRoom_Build"}, {"livingroom_lamp", 1, 20}});
    BuildView();
    StartDialoguesWhenOpened();
    PlayerProgress::SetCoins(10);

    TapCard();
    // The fill takes about 2 s: at 1.9 s the input must still be blocked, and at 2.1 s the
    // dialogue has opened and its start has released it.
    Frames(1.9f);
    EXPECT_FALSE(InputOpen()) << "the colour is still filling";
    EXPECT_EQ(dialogues, 0);
    Frames(0.2f);
    EXPECT_EQ(dialogues, 1) << "the dialogue opens when the fill ends, once";
    EXPECT_TRUE(InputOpen());
    EXPECT_EQ(Card(), nullptr);
    Frames(0.6f);
    EXPECT_EQ(CardId(), "livingroom_lamp");
    // Three more seconds would reveal a dialogue requested a second time, by the next card or by a
    // late end of the fill.
    Frames(3);
    EXPECT_EQ(dialogues, 1);
}

// A decoration naming a dialogue file in which it has no conversation, and a purchase whose fill
// is stopped before it ends: no dialogue will start, and the input must not stay blocked.
class NoDialogueTest : public DecorationIndicatorTest, public ::testing::WithParamInterface<bool> {};

TEST_P(NoDialogueTest, InputComesBackAndTheNextCardFollows) {
    const bool stopTheFill = GetParam();
    // Both rows have the same level and price, so the first listed is the one bought; the other is
    // then offered although no coins remain, as the card does not depend on the balance.
    AddRoom("Room01", 1, {{"nothing_to_say", 1, 10, 100, "LivingRoom_Build"}, {"next", 1, 10}});
    BuildView();
    PlayerProgress::SetCoins(10);
    TapCard();
    ASSERT_FALSE(InputOpen());
    // One path ends the fill early, the other lets it run its course of about 2 s. Both must
    // release the input with no conversation to do it.
    if (stopTheFill)
        view->GetCurrentRoomColorFill()->CompleteInstantly();
    else
        Frames(2.1f);
    EXPECT_TRUE(InputOpen());
    Frames(0.6f);
    EXPECT_EQ(CardId(), "next");
}

INSTANTIATE_TEST_SUITE_P(Paths, NoDialogueTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "StoppedFill" : "NoConversation"; });

// The card wiggles whenever the home shows it: after the home was closed and opened again, and
// when a level reached while the home was closed offered a new card there, which says nothing of
// a routine it could not start.
class ClosedHomeCardTest : public DecorationIndicatorTest, public ::testing::WithParamInterface<bool> {
protected:
    bool CardWiggles() {
        // Starting at the resting scale of 1, the extremes over 2 s, sampled every 0.1 s, must lie
        // more than 0.05 apart, so rounding alone does not count as a wiggle.
        float least = 1, most = 1;
        for (int frame = 0; frame < 20; ++frame) {
            Frames(0.1f);
            least = std::min(least, Card()->Rect().LocalScale().x);
            most = std::max(most, Card()->Rect().LocalScale().x);
        }
        return most - least > 0.05f;
    }
};

TEST_P(ClosedHomeCardTest, WigglesWhenTheHomeShowsItAgain) {
    const bool levelUpWhileClosed = GetParam();
    PlayerProgress::SetLevel(2);
    // At level 2 the first row can be bought and the second cannot, so buying the first leaves a
    // card that stays locked until level 3.
    AddRoom("Room01", 1, {{"a", 2, 30}, {"b", 3, 40}});
    BuildView();
    EXPECT_TRUE(CardWiggles());

    ASSERT_TRUE(manager->PurchaseDecoration("a"));
    Frames(1);
    ASSERT_EQ(CardId(), "b");  // out of reach until level 3

    // Capturing starts before the home closes, so a warning from the closing itself or from the
    // level change would be seen.
    lumi::LogCapture log;
    root->SetActive(false);
    if (levelUpWhileClosed) {
        PlayerProgress::SetLevel(3);
        lumi::Signals::Get<GameSignals::LevelChangedSignal>().Dispatch(3, 2);
        // The card is updated even though its home is inactive; only its animation has to wait
        // until the home is shown.
        EXPECT_TRUE(Card()->PurchaseButton()->Interactable());
    }
    Frames(1);
    EXPECT_FALSE(log.Contains(lumi::LogLevel::Warning, "Routine not started"));
    root->SetActive(true);
    // Reopening has to start the wiggle in both cases, since an inactive home could not start it
    // when the level was reached.
    EXPECT_TRUE(CardWiggles());
}

INSTANTIATE_TEST_SUITE_P(HomeClosed, ClosedHomeCardTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "AndALevelReached" : "AndOpenedAgain";
                         });

}  // namespace
