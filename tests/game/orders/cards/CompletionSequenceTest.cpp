#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/signal/Signal.h"
#include "engine/ui/Button.h"
#include "game/board/GameSignals.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/orders/Order.h"
#include "game/orders/OrderCompletion.h"
#include "game/orders/OrderCompletionLock.h"
#include "game/orders/OrderDatabase.h"
#include "game/orders/cards/CustomerOrderWidget.h"
#include "game/orders/cards/OrderCardTemplates.h"
#include "game/orders/rewards/ShownBalances.h"
#include "tests/game/orders/cards/CardFixture.h"

namespace {

using board_test::ProbeEffect;
using card_test::CardFixture;
using card_test::OrderJson;
using lumi::Signals;

// An order of two a_1 paying seven coins, and a second one of a_2.
class CompletionSequenceTest : public CardFixture {
protected:
    CompletionSequenceTest() {
        first = Spawn(a1, {0, 0});
        second = Spawn(a1, {1, 0});
        Spawn(a2, {2, 0});
        StartStrip(1,
                   {OrderJson("o1", "grandma", 1, "a_1", 2, 7), OrderJson("o2", "neighbor", 1, "a_2", 1, 3)});
        Signals::Get<GameSignals::OrderCompletedSignal>().AddListener(
            this, [this](const std::shared_ptr<Order>&) {
                coinsWhenStateCompleted = PlayerProgress::Coins();
                lockedWhenStateCompleted = OrderCompletionLock::IsAnyOrderCompleting();
                ++statesCompleted;
            });
        Signals::Get<OrderWidgetCompletedSignal>().AddListener(
            this, [this](const std::shared_ptr<Order>&, const CustomerData*) { ++sequencesStarted; });
    }
    void Watch(CustomerOrderWidget& card) {
        card.OnOrderCompletedWithAnimation.Add(this, [this](const std::shared_ptr<Order>&) { ++successes; });
    }
    bool Completed(const std::string& id) const { return OrderDatabase::GetOrderById(id)->isCompleted; }

    ItemControllerBase* first = nullptr;
    ItemControllerBase* second = nullptr;
    int coinsWhenStateCompleted = -1;
    bool lockedWhenStateCompleted = false;
    int statesCompleted = 0;
    int sequencesStarted = 0;
    int successes = 0;
};

// The hand-in is one step: the items leave, the coins are paid and the order completes with the
// press; then the coins fly and the counter catches up, the lock held until they have landed.
TEST_F(CompletionSequenceTest, TheHandInIsOneStepAndTheCoinsFlyAfterItWithTheLockHeld) {
    CustomerOrderWidget* card = Card("o1");
    ASSERT_TRUE(card && ButtonShown(*card));
    Watch(*card);
    PressComplete(*card);
    EXPECT_TRUE(OrderCompletionLock::IsAnyOrderCompleting());
    EXPECT_EQ(sequencesStarted, 1);
    EXPECT_EQ(manager->GetItem({0, 0}), nullptr);
    EXPECT_EQ(manager->GetItem({1, 0}), nullptr);
    EXPECT_EQ(statesCompleted, 1);
    EXPECT_EQ(coinsWhenStateCompleted, 7);
    EXPECT_TRUE(lockedWhenStateCompleted);
    EXPECT_TRUE(Completed("o1"));
    EXPECT_GT(PlayerProgress::XP(), 0);

    StepSeconds(0.25f);
    EXPECT_EQ(rewards->WaitingRewardCount(), 0) << "the coins wait 0.3 s after the items";
    StepSeconds(0.1f);
    EXPECT_GT(rewards->WaitingRewardCount(), 0);
    EXPECT_EQ(ShownBalances::Shown(RewardData::RewardType::Coins, PlayerProgress::Coins()), 0)
        << "the counter waits for the coins to land";
    EXPECT_EQ(successes, 0);

    StepSeconds(3);
    EXPECT_EQ(statesCompleted, 1);
    EXPECT_EQ(PlayerProgress::Coins(), 7);
    EXPECT_EQ(ShownBalances::Shown(RewardData::RewardType::Coins, PlayerProgress::Coins()), 7);
    EXPECT_FALSE(OrderCompletionLock::IsAnyOrderCompleting());
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(Card("o1"), nullptr) << "the strip let the card go with the new order list";
}

TEST_F(CompletionSequenceTest, TwoQuickPressesCompleteTheOrderOnce) {
    CustomerOrderWidget* card = Card("o1");
    PressComplete(*card);
    PressComplete(*card);
    Step();
    PressComplete(*card);
    StepSeconds(3);
    EXPECT_EQ(statesCompleted, 1);
    EXPECT_EQ(sequencesStarted, 1);
    EXPECT_EQ(PlayerProgress::Coins(), 7);
}

// While one order completes, the other cards' buttons cannot be used (and a press that reaches
// one all the same is refused); they take presses again once it has ended.
TEST_F(CompletionSequenceTest, AnotherCardIsRefusedWhileOneCompletes) {
    CustomerOrderWidget* other = Card("o2");
    ASSERT_TRUE(other);
    ASSERT_TRUE(other->GetCompleteButton()->Interactable());
    PressComplete(*Card("o1"));
    StepSeconds(0.5f);
    EXPECT_FALSE(other->GetCompleteButton()->Interactable());
    PressComplete(*other);
    EXPECT_EQ(sequencesStarted, 1);
    EXPECT_NE(manager->GetItem({2, 0}), nullptr);
    EXPECT_FALSE(other->GetCompleteButton()->Interactable());
    StepSeconds(3);
    EXPECT_EQ(statesCompleted, 1);
    EXPECT_FALSE(Completed("o2"));
    ASSERT_TRUE(Card("o2"));
    EXPECT_TRUE(Card("o2")->GetCompleteButton()->Interactable());
    PressComplete(*Card("o2"));
    StepSeconds(3);
    EXPECT_EQ(statesCompleted, 2) << "free again, the lock lets the next order complete";
}

// Every way a sequence can end: what the player is left with, and that the lock is free again.
enum class Ending {
    Completes,
    BoardLostAnItem,
    NoRewardManager,
    NoOrderManager,
    StateRefused,
    CardGoesMidFlight
};

struct EndingCase {
    Ending ending;
    bool success;         // the card raised OnOrderCompletedWithAnimation
    bool stateCompleted;  // the order manager completed the order
    int coins;            // credited in all
    bool itemsTaken;      // the two a_1 left the board
    bool buttonBack;      // the card takes presses again
    const char* name;
};

class CompletionEndingTest : public CompletionSequenceTest, public ::testing::WithParamInterface<EndingCase> {
protected:
    // A card of its own for an order the order manager does not have among its active orders.
    CustomerOrderWidget* StrayCard() {
        stray = std::make_shared<Order>();
        stray->orderId = "stray";
        stray->customerId = "grandma";
        stray->requiredItems = {{"a_1", 2}};
        stray->reward = 7;
        lumi::Object* object = OrderCardTemplates::Card(*canvas);
        auto* card = object->GetComponent<CustomerOrderWidget>();
        card->Initialize(stray, nullptr);
        Step();
        return card;
    }
    std::shared_ptr<Order> stray;
};

TEST_P(CompletionEndingTest, TheLockIsFreeAndThePlayerKeepsWhatTheyEarned) {
    const EndingCase& c = GetParam();
    CustomerOrderWidget* card = c.ending == Ending::StateRefused ? StrayCard() : Card("o1");
    ASSERT_TRUE(card);
    Watch(*card);
    if (c.ending == Ending::BoardLostAnItem)
        first->AddEffect(std::make_unique<ProbeEffect>());  // the counts have not seen it yet
    if (c.ending == Ending::NoRewardManager) {
        lumi::Object::Destroy(&rewards->GetObject());
        Step();
    }
    if (c.ending == Ending::NoOrderManager) {
        completion->orderManager = nullptr;
        orders->SetEnabled(false);
    }
    PressComplete(*card);
    if (c.ending == Ending::CardGoesMidFlight) {
        StepSeconds(1);
        lumi::Object::Destroy(&card->GetObject());
    }
    StepSeconds(4);

    EXPECT_FALSE(OrderCompletionLock::IsAnyOrderCompleting());
    EXPECT_EQ(successes, c.success ? 1 : 0);
    EXPECT_EQ(statesCompleted, c.stateCompleted ? 1 : 0);
    EXPECT_EQ(PlayerProgress::Coins(), c.coins);
    EXPECT_EQ(manager->GetItem({0, 0}) == nullptr, c.itemsTaken);
    EXPECT_EQ(manager->GetItem({1, 0}) == nullptr, c.itemsTaken);
    if (c.buttonBack) {
        EXPECT_TRUE(card->GetCompleteButton()->Interactable());
        EXPECT_FALSE(card->IsCompleting());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Endings, CompletionEndingTest,
    ::testing::Values(EndingCase{Ending::Completes, true, true, 7, true, false, "Completes"},
                      EndingCase{Ending::BoardLostAnItem, false, false, 0, false, true, "BoardLostAnItem"},
                      EndingCase{Ending::NoRewardManager, true, true, 7, true, false, "NoRewardManager"},
                      EndingCase{Ending::NoOrderManager, false, false, 0, false, true, "NoOrderManager"},
                      EndingCase{Ending::StateRefused, false, false, 7, true, true, "StateRefused"},
                      // The sequence belongs to the order side: the order is still completed.
                      EndingCase{Ending::CardGoesMidFlight, false, true, 7, true, false,
                                 "CardGoesMidFlight"}),
    [](const ::testing::TestParamInfo<EndingCase>& info) { return info.param.name; });

}  // namespace
