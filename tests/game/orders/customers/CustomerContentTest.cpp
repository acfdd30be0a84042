/*
 * Checks the shipped customer data rather than code: each customer's id, name, picture and spoken
 * lines, the spelling of those lines, and that the order files name customers who exist. The
 * fixture clears the item and customer databases and loads the customer assets afresh; the tests
 * walk that list. Failures carry the asset, line or file they came from, so a bad entry can be
 * found from the test output.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/data/Resources.h"
#include "game/board/assets/DataAssets.h"
#include "game/board/items/ItemDatabase.h"
#include "game/orders/OrderDatabase.h"
#include "game/orders/customers/CustomerData.h"
#include "game/orders/customers/CustomerDatabase.h"

namespace {

// Arabic-script letters are the UTF-8 sequences that start with the bytes 0xD8 to 0xDB.
bool HasPersianLetters(const std::string& text) {
    // One such letter is enough, so text mixed with digits or Latin letters passes. Continuation
    // bytes lie between 0x80 and 0xBF and cannot be mistaken for a lead byte; the letter س, for
    // example, is 0xD8 0xB3.
    return std::any_of(text.begin(), text.end(), [](char c) {
        // Where char is signed, 0xD8 reads as a negative number and the range check would fail
        // without this cast.
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0xD8 && byte <= 0xDB;
    });
}

// The game's own customers, as shipped under assets/Data/Customers.
class CustomerContentTest : public ::testing::Test {
protected:
    // Both databases are static state shared by the whole test program. They are cleared before
    // loading so nothing from an earlier test is seen, and again in the destructor so the shipped
    // data does not reach a later one.
    CustomerContentTest() {
        ItemDatabase::ResetForTests();
        CustomerDatabase::ResetForTests();
        customers = DataAssets::All<CustomerData>();
    }
    ~CustomerContentTest() override {
        ItemDatabase::ResetForTests();
        CustomerDatabase::ResetForTests();
    }
    std::vector<CustomerData*> customers;
};

TEST_F(CustomerContentTest, EveryCustomerHasAPersianNameAPictureAndSeveralLinesOfEveryKind) {
    ASSERT_GE(customers.size(), 6u);
    std::set<std::string> ids;
    for (const CustomerData* customer : customers) {
        SCOPED_TRACE(customer->AssetName());
        // insert() reports false in second when the id is already in the set, which is how a
        // duplicate shows up.
        EXPECT_TRUE(ids.insert(customer->customerId).second) << "ids are unique";
        EXPECT_TRUE(HasPersianLetters(customer->customerName));
        EXPECT_TRUE(customer->customerSprite.starts_with("emoji:"));
        for (const CustomerData::DialogueCollection* lines :
             {&customer->greetings, &customer->orderCompleted, &customer->lostFirstPlace,
              &customer->waitingTooLong, &customer->responses}) {
            // Applies to each of the five kinds separately; many greetings do not make up for too
            // few responses.
            EXPECT_GE(lines->dialogues.size(), 3u);
            for (const std::string& line : lines->dialogues)
                EXPECT_TRUE(HasPersianLetters(line)) << line;
        }
    }
}

// "می" and "نمی" before a verb, and the plural "ها", are joined with a zero-width non-joiner.
TEST_F(CustomerContentTest, LinesUseTheStandardZeroWidthNonJoiner) {
    for (const CustomerData* customer : customers) {
        for (const CustomerData::DialogueCollection* lines :
             {&customer->greetings, &customer->orderCompleted, &customer->lostFirstPlace,
              &customer->waitingTooLong, &customer->responses}) {
            for (const std::string& line : lines->dialogues) {
                // The added spaces let a loose word be found at the very start or end of a line as
                // well. A properly joined word has the non-joiner where the space would be, so it
                // does not match.
                const std::string spaced = " " + line + " ";
                for (const char* loose : {" می ", " نمی ", " ها ", " های "})
                    EXPECT_EQ(spaced.find(loose), std::string::npos) << customer->customerId << ": " << line;
            }
        }
    }
}

// Every customer an order names exists, so every card shows a face and a name.
TEST_F(CustomerContentTest, EveryShippedOrderNamesAKnownCustomer) {
    const std::filesystem::path folder = lumi::Resources::AssetsRoot() / "Resources" / "Orders";
    // Iterating over a folder that does not exist throws, so the test is skipped before it gets
    // that far.
    if (!std::filesystem::exists(folder))
        GTEST_SKIP() << "no order files are shipped";
    std::set<std::string> known;
    for (const CustomerData* customer : customers)
        known.insert(customer->customerId);
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        // A fresh collection for each file keeps the orders of one file from being checked again
        // under the name of another.
        OrderDatabase::OrderCollection collection;
        std::string error;
        // A file that does not parse ends the test here, with the parser's message, and the files
        // after it are not looked at.
        ASSERT_TRUE(OrderDatabase::ParseOrderFile(text.str(), collection, error)) << error;
        for (const Order& order : collection.orders)
            EXPECT_TRUE(known.contains(order.customerId)) << entry.path().filename() << ": " << order.orderId;
    }
}

}  // namespace
