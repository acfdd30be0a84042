/*
 * Tests how customers are loaded from asset files and looked up by id, and how one customer picks
 * a line for a kind of event. The database tests write small customer files into an assets folder
 * of their own and query the static database; the last test needs no files and fills a customer by
 * hand.
 */
#include "game/orders/customers/CustomerDatabase.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/clock/Random.h"
#include "game/orders/customers/CustomerData.h"
#include "tests/game/orders/OrderFiles.h"
#include "tests/game/orders/customers/CustomerFiles.h"

namespace {

using customer_test::CustomerFiles;
using customer_test::CustomerJson;

// The assets of a test of their own (OrderFiles points the assets folder at a fresh one).
class CustomerDatabaseTest : public ::testing::Test {
protected:
    // As a member it is in place before the test body writes its customer files.
    order_test::OrderFiles files;
};

TEST_F(CustomerDatabaseTest, CustomersAreFoundByTheIdTheirOrdersName) {
    // Three assets are written, but the second has no customer id, so two are counted.
    CustomerFiles customers({CustomerJson("c1"), R"({"asset": "Nameless", "kind": "CustomerData"})",
                             CustomerJson("c2", 0.5f, 2, 4)});
    CustomerDatabase::Initialize();
    EXPECT_EQ(CustomerDatabase::Count(), 2) << "an asset without an id is left out";
    const CustomerData* c2 = CustomerDatabase::GetCustomer("c2");
    ASSERT_TRUE(c2);
    EXPECT_EQ(c2->customerName, "مشتری");
    EXPECT_FLOAT_EQ(c2->dialogueChance, 0.5f);
    EXPECT_EQ(c2->maxDialoguesPerSession, 2);
    EXPECT_FLOAT_EQ(c2->minTimeBetweenDialogues, 4);
    EXPECT_EQ(c2->greetings.dialogues, (std::vector<std::string>{"greeting c2"}));
    EXPECT_EQ(CustomerDatabase::GetCustomer("nobody"), nullptr);
}

TEST_F(CustomerDatabaseTest, ALaterAssetWithTheSameIdReplacesTheEarlier) {
    // Builds a second asset with its own asset name but the same id c1. The 11 is the length of
    // "Customer_c1", and size() counts bytes, as replace() does.
    std::string later = CustomerJson("c1");
    later.replace(later.find("Customer_c1"), 11, "Customer_c1b");
    later.replace(later.find("مشتری"), std::string("مشتری").size(), "دیگری");
    CustomerFiles customers({CustomerJson("c1"), later});
    EXPECT_EQ(CustomerDatabase::GetCustomer("c1")->customerName, "دیگری");
}

TEST(CustomerDataTest, ALineOfEachKindComesFromItsOwnCollection) {
    CustomerData customer;
    customer.greetings.dialogues = {"سلام", "درود"};
    customer.responses.dialogues = {"پاسخ"};
    // The fixed seed makes the draws repeat from run to run; fifty draws are plenty for both
    // greetings to turn up.
    lumi::Random::Seed(5);
    std::set<std::string> greetings;
    for (int i = 0; i < 50; ++i)
        greetings.insert(customer.GetDialogue(DialogueType::Greeting));
    EXPECT_EQ(greetings, (std::set<std::string>{"سلام", "درود"}));
    EXPECT_EQ(customer.GetDialogue(DialogueType::Response), "پاسخ");
    // An empty string stands for "no line", both for a kind whose collection is empty and for the
    // value 9.
    EXPECT_EQ(customer.GetDialogue(DialogueType::WaitingTooLong), "");
    EXPECT_EQ(customer.GetDialogue(static_cast<DialogueType>(9)), "");
    EXPECT_TRUE(customer.HasDialogueType(DialogueType::Greeting));
    EXPECT_FALSE(customer.HasDialogueType(DialogueType::LostFirstPlace));
    EXPECT_FALSE(customer.HasDialogueType(static_cast<DialogueType>(9)));
}

}  // namespace
