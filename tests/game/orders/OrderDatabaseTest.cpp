/*
 * Runs the order database against a temporary data folder. Shipped files are placed first, Start
 * loads them and writes copies to the writable Orders folder, and from then on those copies hold
 * the player's progress. Calling Start again within a test plays the next launch of the game. The
 * tests compare three things: the log, the orders in memory and the text of the copies on disk.
 * The rules they guard are that progress survives a restart, that an order stays in its own file
 * and that a damaged file costs no other file its orders.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/DataFolder.h"
#include "engine/data/ReadLimits.h"
#include "game/orders/Order.h"
#include "game/orders/OrderDatabase.h"
#include "game/orders/rewards/RewardData.h"
#include "tests/game/orders/OrderFiles.h"

namespace {

using lumi::LogCapture;
using lumi::LogLevel;
using order_test::FileJson;
using order_test::Ids;
using order_test::OrderJson;

class OrderDatabaseTest : public ::testing::Test {
protected:
    // Places a file as the game would ship it, by default in Resources; it is not loaded until
    // Start is called.
    void Ship(const std::string& name, const std::string& text, const std::string& folder = "Resources") {
        files_.Ship(name, text, folder);
    }
    void WriteCopy(const std::string& name, const std::string& text) { files_.WriteCopy(name, text); }
    std::string Copy(const std::string& name) const { return files_.Copy(name); }
    bool HasCopy(const std::string& name) const { return files_.HasCopy(name); }
    // The ids in the order in which they stand in the copy, so a test can check the sequence as
    // well as the content.
    std::vector<std::string> IdsInCopy(const std::string& name) const { return files_.IdsInCopy(name); }
    void Start() { files_.Start(); }
    std::filesystem::path DataFile(const std::string& relative) const { return files_.Data().File(relative); }
    static std::string Read(const std::filesystem::path& file) { return order_test::OrderFiles::Read(file); }
    static void Write(const std::filesystem::path& file, const std::string& text) {
        order_test::OrderFiles::Write(file, text);
    }

    // Holds the folders and files of one test; the helpers above only pass their calls on to it.
    order_test::OrderFiles files_;
};

TEST_F(OrderDatabaseTest, TheFirstStartCopiesTheShippedFilesAndTheSecondReadsOnlyTheCopies) {
    // The text is kept so that the copy can be compared with it character by character.
    const std::string level1 = FileJson({OrderJson("a", "baker", 1), OrderJson("b", "baker", 1)});
    Ship("Level01", level1);
    Ship("Level02", FileJson({OrderJson("c", "tailor", 2)}));
    {
        // This capture has its own block so that it ends before the second start is recorded.
        LogCapture log;
        Start();
        // This line names StreamingAssets even though the files were placed in Resources; it is
        // the same for both sources.
        EXPECT_TRUE(
            log.Contains("Loading order files from StreamingAssets and copying to writable location"));
        EXPECT_TRUE(log.Contains("Copied Level01.json to writable location"));
        EXPECT_TRUE(log.Contains("OrderDatabase initialized with 3 total orders across 2 levels"));
    }
    EXPECT_EQ(Copy("Level01"), level1) << "the shipped text, unchanged";

    // Shipped content that changes afterwards is not read again.
    Ship("Level02", FileJson({OrderJson("c", "tailor", 2), OrderJson("d", "tailor", 2)}));
    LogCapture log;
    Start();
    EXPECT_TRUE(log.Contains("Loading order files from writable location"));
    EXPECT_TRUE(log.Contains("Loading order file from writable location: Level02"));
    // Order d was added to the shipped file after the copy was made, so it must not appear.
    EXPECT_EQ(Ids(OrderDatabase::GetOrdersForSpecificLevel(2)), std::vector<std::string>{"c"});
}

TEST_F(OrderDatabaseTest, AWritableFolderWithoutOrderFilesCountsAsAbsent) {
    Ship("Level01", FileJson({OrderJson("a", "baker", 1)}));
    // The stray file makes the writable folder exist, so the check has to look for order files and
    // not just for the folder.
    Write(DataFile("Orders/notes.txt"), "not an order file");
    LogCapture log;
    Start();
    EXPECT_TRUE(log.Contains("Loading order files from StreamingAssets and copying to writable location"));
    EXPECT_TRUE(HasCopy("Level01"));
    // Files that do not belong to the orders stay as they were.
    EXPECT_EQ(Read(DataFile("Orders/notes.txt")), "not an order file");
}

TEST_F(OrderDatabaseTest, TheStreamingFolderServesWhenTheResourcesHaveNoOrders) {
    // Nothing is placed in Resources, which makes the loader turn to the second folder.
    Ship("Extra", FileJson({OrderJson("s", "artist", 4)}), "StreamingAssets");
    LogCapture log;
    Start();
    EXPECT_TRUE(log.Contains("Loading order file from StreamingAssets: Extra"));
    EXPECT_TRUE(HasCopy("Extra"));
    EXPECT_EQ(Ids(OrderDatabase::GetOrdersForSpecificLevel(4)), std::vector<std::string>{"s"});
}

TEST_F(OrderDatabaseTest, NoShippedFilesLeaveAnEmptyStore) {
    LogCapture log;
    Start();
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "No order files found in Resources/Orders or StreamingAssets/Orders folder!"));
    // Having no orders still counts as initialized, and the queries answer with empty lists and 0
    // instead of failing.
    EXPECT_TRUE(OrderDatabase::IsInitialized());
    EXPECT_TRUE(OrderDatabase::GetOrdersForLevel(20).empty());
    EXPECT_EQ(OrderDatabase::GetTotalOrderCountForLevel(1), 0);
}

TEST_F(OrderDatabaseTest, AnUnreadableShippedFileIsSkippedAndNotCopied) {
    // The text breaks off inside the list. The good file beside it must load all the same.
    Ship("Broken", "{\"orders\": [");
    Ship("Good", FileJson({OrderJson("g", "baker", 1)}));
    LogCapture log;
    Start();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed to process order file Broken: "));
    // A broken copy would be read in place of the shipped file from then on, so none is written.
    EXPECT_FALSE(HasCopy("Broken"));
    EXPECT_TRUE(OrderDatabase::OrderExists("g"));
}

TEST_F(OrderDatabaseTest, LevelsOfZeroOrLessBelongToLevelOneAndAreWrittenBackSo) {
    // Levels 0 and -3 both become 1, and the two orders keep their order in the file.
    Ship("Low", FileJson({OrderJson("zero", "baker", 0), OrderJson("negative", "baker", -3)}));
    Start();
    EXPECT_EQ(Ids(OrderDatabase::GetOrdersForSpecificLevel(1)),
              (std::vector<std::string>{"zero", "negative"}));
    // Completing one order rewrites its whole file, which is how the corrected level of the other
    // one reaches the disk.
    OrderDatabase::MarkOrderAsCompleted("zero");
    OrderDatabase::OrderCollection written;
    std::string error;
    ASSERT_TRUE(OrderDatabase::ParseOrderFile(Copy("Low"), written, error)) << error;
    ASSERT_EQ(written.orders.size(), 2u);
    EXPECT_EQ(written.orders[1].unlockLevel, 1);
    EXPECT_TRUE(written.orders[0].isCompleted);
}

TEST_F(OrderDatabaseTest, AGeneratedIdIsWrittenBackAndStaysTheSameOnTheNextStart) {
    // The order is shipped with an empty id, so loading has to make one up.
    Ship("Level03", FileJson({OrderJson("", "gardener", 3)}));
    Start();
    const std::vector<std::string> ids = OrderDatabase::GetOrderIdsForLevel(3);
    ASSERT_EQ(ids.size(), 1u);
    // The id is made of the file name, the customer and eight hexadecimal digits.
    EXPECT_TRUE(std::regex_match(ids[0], std::regex("Level03_gardener_[0-9a-f]{8}"))) << ids[0];
    EXPECT_EQ(IdsInCopy("Level03"), ids);
    // Were the id not saved, each start would make a new one and the completion stored under the
    // old id would be lost.
    Start();
    EXPECT_EQ(OrderDatabase::GetOrderIdsForLevel(3), ids);
}

TEST_F(OrderDatabaseTest, ADuplicateIdIsReportedAndNeitherFileLosesOrDoublesAnOrder) {
    // File A is read before B, so its order keeps the id and the one in B is given a new one.
    Ship("A", FileJson({OrderJson("same", "baker", 1), OrderJson("a2", "baker", 1)}));
    Ship("B", FileJson({OrderJson("same", "tailor", 2)}));
    LogCapture log;
    Start();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Order id same in B is already used in A"));
    // The order from B is found by its level, since its new id is not known beforehand.
    const std::vector<std::string> inB = OrderDatabase::GetOrderIdsForLevel(2);
    ASSERT_EQ(inB.size(), 1u);
    EXPECT_NE(inB[0], "same");

    // Completing both orders rewrites both files. If the shared id led to the wrong file, one list
    // would gain an order and the other would lose it.
    OrderDatabase::MarkOrderAsCompleted("same");
    OrderDatabase::MarkOrderAsCompleted(inB[0]);
    EXPECT_EQ(IdsInCopy("A"), (std::vector<std::string>{"same", "a2"}));
    EXPECT_EQ(IdsInCopy("B"), inB);
    Start();
    EXPECT_EQ(OrderDatabase::GetOrderIdsForLevel(2), inB) << "the new id is stable";
    EXPECT_TRUE(OrderDatabase::GetOrderById(inB[0])->isCompleted);
    // The customer tells the two apart: baker stands in A, tailor in B.
    EXPECT_EQ(OrderDatabase::GetOrderById("same")->customerId, "baker");
}

TEST_F(OrderDatabaseTest, CompletingAnOrderRewritesOnlyItsFileGroupedByLevel) {
    Ship("Mixed",
         FileJson({OrderJson("m2", "baker", 2), OrderJson("m1", "baker", 1), OrderJson("m2b", "baker", 2)}));
    Ship("Other", FileJson({OrderJson("o1", "tailor", 1)}));
    Start();
    // Compared after the completion to show that the file of the other orders was not rewritten
    // with different content.
    const std::string otherBefore = Copy("Other");
    LogCapture log;
    OrderDatabase::MarkOrderAsCompleted("m1");
    EXPECT_TRUE(log.Contains("Order m1 marked as completed and saved to file"));
    // The file came as m2, m1, m2b. Writing puts orders of one level together, so m2b moves up
    // beside m2, but the groups are not sorted by level number.
    EXPECT_EQ(IdsInCopy("Mixed"), (std::vector<std::string>{"m2", "m2b", "m1"}));
    EXPECT_EQ(Copy("Other"), otherBefore);
    // Every order with all six keys, in their order.
    EXPECT_NE(Copy("Mixed").find(R"("orderId": "m1",)"), std::string::npos);
    const std::string text = Copy("Mixed");
    // The search for each key starts at m1, so keys of the orders before it are not picked up. As
    // m1 is written last, the keys found are its own.
    const size_t at = text.find("\"m1\"");
    EXPECT_LT(text.find("\"customerId\"", at), text.find("\"requiredItems\"", at));
    EXPECT_LT(text.find("\"unlockLevel\"", at), text.find("\"isCompleted\": true", at));
}

TEST_F(OrderDatabaseTest, UnknownIdsAreWarnedAboutAndChangeNothing) {
    Ship("Level01", FileJson({OrderJson("a", "baker", 1)}));
    Start();
    const std::string before = Copy("Level01");
    LogCapture log;
    OrderDatabase::MarkOrderAsCompleted("nope");
    OrderDatabase::ResetOrderCompletion("nope");
    // One warning for each of the two calls, and no other.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Order nope not found or file mapping missing"));
    EXPECT_EQ(Copy("Level01"), before);
}

TEST_F(OrderDatabaseTest, ALevelResetReopensItsOrdersAndWritesOnlyWhenSomethingChanged) {
    Ship("Level01", FileJson({OrderJson("a", "baker", 1), OrderJson("b", "baker", 1)}));
    Ship("Level02", FileJson({OrderJson("c", "tailor", 2)}));
    Start();
    OrderDatabase::MarkOrderAsCompleted("a");
    OrderDatabase::MarkOrderAsCompleted("c");
    // The copy is deleted by hand so that any write to Level02 would show itself by bringing the
    // file back.
    std::filesystem::remove(DataFile("Orders/Level02.json"));
    {
        LogCapture log;
        OrderDatabase::ResetAllOrdersForLevel(1);
        // Two orders belong to level 1 but just one was completed, so the count is 1: it tells how
        // many were reopened, not how many there are.
        EXPECT_TRUE(log.Contains("Reset 1 orders for level 1"));
    }
    EXPECT_FALSE(OrderDatabase::GetOrderById("a")->isCompleted);
    EXPECT_TRUE(OrderDatabase::GetOrderById("c")->isCompleted) << "other levels keep their flags";
    EXPECT_FALSE(HasCopy("Level02"));

    LogCapture log;
    // The second reset finds nothing completed and reports 0; a level without orders gets a
    // warning instead.
    OrderDatabase::ResetAllOrdersForLevel(1);
    EXPECT_TRUE(log.Contains("Reset 0 orders for level 1"));
    OrderDatabase::ResetAllOrdersForLevel(7);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No orders found for level 7"));
    EXPECT_FALSE(HasCopy("Level02")) << "nothing to write";
}

TEST_F(OrderDatabaseTest, LevelQueriesWalkTheLevelsUpwardAndLeaveCompletedOrdersWhereAsked) {
    // The levels are shuffled within the file to show that the queries sort them.
    Ship("Z", FileJson({OrderJson("l3", "baker", 3), OrderJson("l1", "baker", 1), OrderJson("l2", "baker", 2),
                        OrderJson("l1b", "baker", 1), OrderJson("l4", "baker", 4)}));
    Start();
    OrderDatabase::MarkOrderAsCompleted("l1");
    // Levels 1 to 3 inclusive, so l4 is left out. Within level 1 the file's order stays: l1 before
    // l1b. Completed orders are still listed here, while GetAvailableOrders drops them.
    EXPECT_EQ(Ids(OrderDatabase::GetOrdersForLevel(3)), (std::vector<std::string>{"l1", "l1b", "l2", "l3"}));
    EXPECT_EQ(Ids(OrderDatabase::GetAvailableOrders(3)), (std::vector<std::string>{"l1b", "l2", "l3"}));
    const OrderLevelStats stats = OrderDatabase::GetLevelStats(1);
    EXPECT_EQ(stats.totalOrders, 2);
    EXPECT_EQ(stats.completedOrders, 1);
    EXPECT_EQ(stats.availableOrders, 1);
    // One of two orders completed gives 50, on a scale to 100.
    EXPECT_FLOAT_EQ(stats.CompletionPercentage(), 50);
    EXPECT_FALSE(stats.IsLevelComplete());
    // Level 9 has no orders; the percentage is 0 there instead of a division by zero.
    EXPECT_EQ(OrderDatabase::GetLevelStats(9).CompletionPercentage(), 0);
}

TEST_F(OrderDatabaseTest, AShippedFileWithoutACopyIsAddedBesideTheExistingCopies) {
    Ship("Level01", FileJson({OrderJson("a", "baker", 1)}));
    Start();
    OrderDatabase::MarkOrderAsCompleted("a");
    // Taken after the completion, so the later comparison covers the player's progress and not
    // just the shipped text.
    const std::string played = Copy("Level01");

    // Stands for content added in an update: the new file has no copy yet, although copies of
    // other files exist.
    Ship("Level02", FileJson({OrderJson("new", "artist", 2)}));
    Start();
    EXPECT_TRUE(OrderDatabase::OrderExists("new"));
    EXPECT_TRUE(HasCopy("Level02"));
    EXPECT_EQ(Copy("Level01"), played);
    EXPECT_TRUE(OrderDatabase::GetOrderById("a")->isCompleted);
}

TEST_F(OrderDatabaseTest, ACorruptCopyIsKeptAsideAndItsShippedFileRestored) {
    Ship("Level01", FileJson({OrderJson("a", "baker", 1)}));
    Ship("Level02", FileJson({OrderJson("b", "tailor", 2)}));
    Start();
    // Cut short, nested far deeper than any order file, too large to read: each is set aside
    // and kept, and the level's orders come back from the shipped file.
    const std::vector<std::string> broken{"{\"orders\": [{\"orderId\": ",
                                          "{\"orders\": " + std::string(100000, '[') + std::string(100000, ']') + "}",
                                          "{\"orders\": []}" + std::string(lumi::ReadLimits::kMaxBytes, ' ')};
    // The second text has its brackets balanced and the third is valid apart from the spaces
    // behind it, so depth and size are each tested alone. Every round starts from the copy that
    // the round before restored.
    for (const std::string& text : broken) {
        WriteCopy("Level01", text);
        LogCapture log;
        Start();
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed to load order file from writable location "));
        EXPECT_TRUE(OrderDatabase::OrderExists("a"));
        // The copy itself is written anew, so the next start does not meet the damaged text again.
        EXPECT_EQ(IdsInCopy("Level01"), std::vector<std::string>{"a"});
        // The other level has to load in every round, untouched by the damage beside it.
        EXPECT_TRUE(OrderDatabase::OrderExists("b"));
    }
    std::vector<std::string> kept;
    for (const std::string& file : lumi::DataFolder::List("Orders")) {
        // The rest of the name differs from file to file, so three damaged copies of the same
        // level can lie side by side.
        if (file.starts_with("Level01.json.corrupt_"))
            kept.push_back(Read(DataFile("Orders/" + file)));
    }
    std::vector<std::string> expected = broken;
    // The listing need not follow the order of the rounds, so both lists are sorted before they
    // are compared.
    std::sort(kept.begin(), kept.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(kept, expected);
}

// Numbers no order file of the game holds: coins below 0 would take them from the player, rows of
// 2^31-1 items overflowed their sum, a level of 2^31-1 was waited for.
TEST_F(OrderDatabaseTest, NumbersAreReadIntoWhatAnOrderCanAskAndPay) {
    // Written out as raw text because the values go beyond what an int can hold or are not whole
    // numbers.
    Ship("Level01", R"({"orders": [{"orderId": "a", "customerId": "baker", "unlockLevel": 2147483647,
        "reward": -500, "requiredItems": [{"itemId": "screw_1", "quantity": 2147483647},
                                          {"itemId": "screw_1", "quantity": 2147483647},
                                          {"itemId": "screw_2", "quantity": -2147483648}]},
        {"orderId": "b", "customerId": "baker", "unlockLevel": 1, "reward": 1e300,
         "requiredItems": [{"itemId": "screw_1", "quantity": 2.5}]}]})");
    Start();
    const std::shared_ptr<Order> a = OrderDatabase::GetOrderById("a");
    ASSERT_TRUE(a);
    // A negative reward becomes 0, so completing the order takes no coins away.
    EXPECT_EQ(a->reward, 0);
    EXPECT_EQ(a->unlockLevel, Order::kMaxUnlockLevel);
    const std::vector<Order::OrderItem> asked = a->Requirements();
    // The two screw_1 rows are added together and the row with a negative quantity drops out,
    // which leaves one entry.
    ASSERT_EQ(asked.size(), 1u);
    // Each row is limited first and the sum is made afterwards, so the total may be twice the
    // limit for one row.
    EXPECT_EQ(asked[0].quantity, 2 * Order::OrderItem::kMaxQuantity);
    const std::shared_ptr<Order> b = OrderDatabase::GetOrderById("b");
    ASSERT_TRUE(b);
    // 1e300 does not fit any integer type; it ends at the upper limit.
    EXPECT_EQ(b->reward, RewardData::kMaxAmount);
    // The fraction is cut off: 2.5 becomes 2.
    EXPECT_EQ(b->Requirements().at(0).quantity, 2);
}

TEST_F(OrderDatabaseTest, RowsOfNothingAreReportedWhenTheFileIsRead) {
    // The last argument is the quantity, 0 here.
    Ship("Level01", FileJson({OrderJson("a", "baker", 1, "screw_1", 0)}));
    LogCapture log;
    Start();
    // The warning comes at loading and names the order and the item, so a mistake in the content
    // shows up before anyone plays that order.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Order a asks for screw_1 x0; the line is ignored"));
}

}  // namespace
