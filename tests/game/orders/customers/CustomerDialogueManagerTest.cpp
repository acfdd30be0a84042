/*
 * Tests when customers speak, what they say and how often. Orders are put on the strip, events
 * reach the speech manager through signals or direct calls, and each line it shows is caught from
 * the tooltip signal into one list. Customers with extreme chances make the rule tests
 * predictable, while the statistical tests seed the random generator and compare a pass rate over
 * thousands of draws with the expected chance. Time matters throughout: lines are limited by a
 * cooldown and a count for each customer, so many tests let seconds pass before the event they
 * examine.
 */
#include "game/orders/customers/CustomerDialogueManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/clock/Random.h"
#include "engine/signal/Signal.h"
#include "game/orders/OrderCompletion.h"
#include "game/orders/cards/OrderCardSignals.h"
#include "game/orders/customers/CustomerData.h"
#include "game/orders/customers/CustomerDatabase.h"
#include "game/screens/tooltips/TooltipManagerSignals.h"
#include "tests/game/orders/cards/CardFixture.h"
#include "tests/game/orders/customers/CustomerFiles.h"

namespace {

using card_test::CardFixture;
using card_test::OrderJson;
using customer_test::CustomerFiles;
using customer_test::CustomerJson;
using lumi::Signals;
using Lines = std::vector<std::string>;

// Customers who always pass their draws (c1 to c3), one who never does (shy), and the speech
// manager beside the strip, heard through the tooltip signal (there is no tooltip manager).
class CustomerDialogueManagerTest : public CardFixture {
protected:
    // The numbers after the id are the chance, the limit of lines and the seconds between lines. A
    // chance of 10 stays at 1 even after the 0.1 factor of a complaint, so such a draw passes.
    // "chatty" has no cooldown and a limit too high to reach, which lets a test make thousands of
    // checks in a row.
    CustomerDialogueManagerTest()
        : customers({CustomerJson("c1", 10), CustomerJson("c2", 10), CustomerJson("c3", 10),
                     CustomerJson("shy", 0), CustomerJson("chatty", 10, 100000, 0)}) {
        speech = canvas->AddComponent<CustomerDialogueManager>();
        speech->_ordersPanel = strip;
        Signals::Get<ShowTooltipSignal>().AddListener(
            this,
            [this](const std::string& text, lumi::Object*, const std::string&) { said.push_back(text); });
        Step();
    }
    // The strip with an order of each of these customers (at most three of them drawn).
    void Arrive(const std::vector<std::string>& ids) {
        // The order id is "o_" plus the customer id, so a test can get the customer back by
        // cutting off two characters.
        std::vector<std::string> objects;
        for (size_t i = 0; i < ids.size(); ++i)
            objects.push_back(OrderJson("o_" + ids[i], ids[i], 1, "a_" + std::to_string(i + 1)));
        StartStrip(1, objects);
    }
    const CustomerData* Customer(const std::string& id) { return CustomerDatabase::GetCustomer(id); }

    CustomerFiles customers;
    CustomerDialogueManager* speech = nullptr;
    Lines said;
};

TEST_F(CustomerDialogueManagerTest, OnlyTheFirstCardGreetsAndTheNextCustomerAnswers) {
    Arrive({"c1", "c2", "c3"});
    // Who stands first is read from the strip instead of being taken from the order of the ids
    // passed in.
    const std::string first = ListIds()[0].substr(2);
    const std::string second = ListIds()[1].substr(2);
    EXPECT_EQ(said, (Lines{"greeting " + first}));
    // The answer comes with a delay: only the greeting is there at first, and the response has
    // followed 1.1 s later. The third customer stays silent.
    StepSeconds(1.1f);
    EXPECT_EQ(said, (Lines{"greeting " + first, "response " + second}));
}

TEST_F(CustomerDialogueManagerTest, ACustomerWaitsOutTheCooldownAndStopsAtTheLimit) {
    Arrive({"c1"});
    const CustomerData* c1 = Customer("c1");
    EXPECT_EQ(speech->DialogueCount("c1"), 1) << "it greeted";
    // A customer without a card says nothing, and nothing is counted.
    speech->ShowCustomerDialogue("hello", Customer("c2"));
    // The limit counts lines that were shown, not attempts.
    EXPECT_EQ(speech->DialogueCount("c2"), 0);
    said.clear();

    // Counted from the greeting: at 5 s the cooldown still runs and the thanks are dropped, at 8.1
    // s they are said, and at 16.2 s "three" is the third line. At 24.3 s the cooldown is over
    // again, but the limit of three is reached, so the last thanks are dropped too.
    StepSeconds(5);
    EXPECT_FALSE(speech->CanSpeak(c1));
    speech->OnOrderCompleted(nullptr, c1);
    StepSeconds(3.1f);
    EXPECT_TRUE(speech->CanSpeak(c1));
    speech->OnOrderCompleted(nullptr, c1);
    StepSeconds(8.1f);
    speech->ShowCustomerDialogue("three", c1);
    StepSeconds(8.1f);
    EXPECT_EQ(speech->DialogueCount("c1"), 3);
    EXPECT_FALSE(speech->CanSpeak(c1));
    speech->OnOrderCompleted(nullptr, c1);
    EXPECT_EQ(said, (Lines{"thanks c1", "three"}));
}

TEST_F(CustomerDialogueManagerTest, AfterAReorderTheFirstFromSecondPlaceThatPassesSaysItLostItsPlace) {
    Arrive({"c1", "shy", "c2", "c3"});
    // Long enough for the greeting and the response to be said and for their cooldowns to end;
    // otherwise a customer could be silent for that reason alone.
    StepSeconds(10);
    said.clear();
    std::vector<OrderPlaceholder> list = strip->Placeholders();
    // shy never passes a draw; the first other customer behind the first place speaks, and
    // nobody after it (those before it may only complain about waiting).
    std::string expected;
    // With c2, shy, c1 in line, shy is passed over and "lost c1" is expected. Three cards leave
    // two behind the first place and at most one of them is shy, so a name is found.
    for (size_t i = 1; i < list.size() && expected.empty(); ++i) {
        if (list[i].order->customerId != "shy")
            expected = "lost " + list[i].order->customerId;
    }
    speech->OnQueueReordered(&list);
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.back(), expected);
    EXPECT_EQ(std::count_if(said.begin(), said.end(),
                            [](const std::string& line) { return line.starts_with("lost"); }),
              1);
}

TEST_F(CustomerDialogueManagerTest, ThanksComeWhenAnOrderStartsCompleting) {
    Arrive({"c1"});
    StepSeconds(10);
    said.clear();
    // Goes through the signal, so it also covers the manager's subscription. The order is null:
    // the thanks depend on the customer alone.
    Signals::Get<OrderWidgetCompletedSignal>().Dispatch(nullptr, Customer("c1"));
    EXPECT_EQ(said, (Lines{"thanks c1"}));
}

TEST_F(CustomerDialogueManagerTest, SwitchedOffNoEventMakesAnyoneSpeak) {
    // Switched off before the cards arrive, or the greeting would already be in the list.
    speech->enableDialogues = false;
    Arrive({"c1", "c2"});
    StepSeconds(10);
    std::vector<OrderPlaceholder> list = strip->Placeholders();
    speech->OnQueueReordered(&list);
    Signals::Get<OrderWidgetCompletedSignal>().Dispatch(nullptr, Customer("c1"));
    // Leaves time for a delayed response, which would otherwise come after the check.
    StepSeconds(2);
    EXPECT_TRUE(said.empty());
}

// The arrival happens while dialogues are off and so is not recorded. Cooldown, limit and the
// first draw cannot silence "chatty", and after 40 s a recorded wait would give each check a
// chance of 0.35, so 200 silent checks show that the missing record is what counts.
TEST_F(CustomerDialogueManagerTest, ACustomerWithNoArrivalOnRecordNeverComplainsAboutWaiting) {
    speech->enableDialogues = false;
    Arrive({"chatty"});
    speech->enableDialogues = true;
    StepSeconds(40);
    const CustomerData* chatty = Customer("chatty");
    for (int i = 0; i < 200; ++i)
        speech->CheckWaitingTime(chatty);
    EXPECT_EQ(speech->DialogueCount("chatty"), 0);
}

// The chance of a line: the customer's own times the manager's times the event's.
struct ChanceCase {
    float customerChance;
    float eventMultiplier;
    float expected;
};

class SpeechChanceTest : public CustomerDialogueManagerTest,
                         public ::testing::WithParamInterface<ChanceCase> {};

// Asking does not show a line, so neither cooldown nor count builds up between the draws. With
// 4000 draws at 0.6 the standard deviation of the rate is about 0.008, which puts the tolerance of
// 0.025 at roughly three of them.
TEST_P(SpeechChanceTest, DrawsPassAtTheirChance) {
    CustomerData customer;
    customer.customerId = "drawn";
    customer.dialogueChance = GetParam().customerChance;
    lumi::Random::Seed(42);
    int passed = 0;
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i)
        passed += speech->ShouldSpeak(&customer, GetParam().eventMultiplier) ? 1 : 0;
    EXPECT_NEAR(static_cast<float>(passed) / kDraws, GetParam().expected, 0.025f);
}

INSTANTIATE_TEST_SUITE_P(Chances, SpeechChanceTest,
                         ::testing::Values(ChanceCase{0.4f, 1.5f, 0.6f},   // a greeting
                                           ChanceCase{0.4f, 1, 0.4f},      // thanks, lost place, response
                                           ChanceCase{0.4f, 0.1f, 0.04f},  // the first draw of a complaint
                                           ChanceCase{0, 1, 0}));

// A complaint, once its first draw passes: 0.05 at arrival, growing to 0.35 after 30 s.
struct WaitCase {
    float waited;
    float expected;
};

class WaitingComplaintTest : public CustomerDialogueManagerTest,
                             public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitingComplaintTest, TheChanceGrowsWithTheWait) {
    Arrive({"chatty"});
    said.clear();
    StepSeconds(GetParam().waited);
    lumi::Random::Seed(3);
    const CustomerData* chatty = Customer("chatty");
    // Taken after the wait, so the greeting and any complaint made meanwhile are left out of the
    // rate.
    const int before = speech->DialogueCount("chatty");
    constexpr int kChecks = 4000;
    for (int i = 0; i < kChecks; ++i)
        speech->CheckWaitingTime(chatty);
    const float rate = static_cast<float>(speech->DialogueCount("chatty") - before) / kChecks;
    EXPECT_NEAR(rate, GetParam().expected, 0.025f);
}

// The growth is linear and then capped: after 15 s it is 0.05 + 0.30 × 15 / 30 = 0.2, and after 90
// s still 0.35.
INSTANTIATE_TEST_SUITE_P(Waits, WaitingComplaintTest,
                         ::testing::Values(WaitCase{0, 0.05f}, WaitCase{15, 0.2f}, WaitCase{30, 0.35f},
                                           WaitCase{90, 0.35f}));

}  // namespace
