/*
 * Plays a whole order from the first board to the save file, with script steps instead of direct
 * calls. The fixture starts a game and collects its prizes; Make then taps generators and merges
 * items until the order can be filled. The test hands the order in through its script step and
 * follows the result through the player's coins and XP, the order file, the list of active orders
 * and the saved game. Everything moves by Play, which advances clock and scene together, so
 * nothing happens between two calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/clock/Clock.h"
#include "engine/clock/Random.h"
#include "engine/data/Json.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/grid/BoardScriptSteps.h"
#include "game/board/items/ItemData.h"
#include "game/board/items/ItemDatabase.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/board/progress/PlayerProgressSaveSection.h"
#include "game/board/views/ItemControllerBase.h"
#include "game/orders/InventoryManager.h"
#include "game/orders/Order.h"
#include "game/orders/OrderDatabase.h"
#include "game/orders/OrderManager.h"
#include "game/orders/OrderScriptSteps.h"
#include "game/screens/main/MainWindowController.h"
#include "game/storage/prizes/PrizeQueue.h"
#include "game/storage/save/GameSaveData.h"
#include "tests/game/support/GameRun.h"
#include "tests/game/support/ScriptPlay.h"
#include "tests/support/TempDataFolder.h"

namespace {

// A file that is missing reads as empty text, which then fails at the parse in the test.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A new player's game, played by script: the first board, the items of an order made with the
// generators and merges, the order completed by its step.
class OrderPlayTest : public ::testing::Test {
protected:
    OrderPlayTest() {
        // Seeded before the game starts, so that draws from this generator repeat from run to run.
        lumi::Random::Seed(11);
        // Both sets of steps must be known before the first script is played.
        BoardScriptSteps::Register();
        OrderScriptSteps::Register();
        run.Start();
        Play("wait 1");
        run.prizes->CollectAllPrizes();
        Play("wait 1");
    }

    void Play(const std::string& text) {
        // Clock and scene advance by the same frame, so waits measured by either one agree. A
        // failing script prints its own text.
        ASSERT_TRUE(script_test::PlayScript(run.scene, text, kFrame, [this] {
            lumi::Clock::Advance(kFrame);
            run.scene.Step(kFrame);
        })) << text;
    }

    // The board's effect-free items of that id, column by column.
    std::vector<ItemControllerBase*> Free(const std::string& itemId) const {
        std::vector<ItemControllerBase*> items = run.manager->GetValidItemsForOrders();
        std::erase_if(items,
                      [&](const ItemControllerBase* item) { return item->GetItemData()->itemId != itemId; });
        return items;
    }
    // Column and row with a space between, the form in which drag-cell takes its cells: two of
    // them make "0 0 1 0".
    static std::string Cell(const ItemControllerBase* item) {
        return std::to_string(item->GetBoardPosition().x) + " " + std::to_string(item->GetBoardPosition().y);
    }
    // The item one level below in its chain; none at the chain's start.
    static const ItemData* Below(const ItemData& item) {
        // Chains are linked forwards only, so the item below is found by searching for the one
        // whose next level is this very object. Generators are skipped, because Make could not
        // produce them by tapping.
        for (const ItemData* other : ItemDatabase::GetAllItems()) {
            if (other->nextLevelItem == &item && !other->isGenerator)
                return other;
        }
        return nullptr;
    }

    // Taps the item's generator until the board holds `count` free items of it, merging the
    // items below it in its chain as a player would.
    void Make(const std::string& itemId, int count) {
        const ItemData* item = ItemDatabase::GetItem(itemId);
        // Free() is asked again on each round because every script changes the board. Items
        // already lying there count, so nothing is made when enough are free. The limit of 40
        // rounds ends the loop when the board makes no progress; the test then fails at its
        // CanCompleteOrder check.
        for (int tries = 0; static_cast<int>(Free(itemId).size()) < count && tries < 40; ++tries) {
            const ItemData* below = Below(*item);
            // The start of a chain cannot be merged from anything, so it comes from its generator.
            // This is also where the recursion ends.
            if (!below) {
                const std::string generator = item->generator->itemId;
                Play("tap-item " + generator + "\nwait 0.2\ntap-item " + generator + "\nwait 1.1");
                continue;
            }
            // A level-3 item first needs two of level 2, and each of those needs two of level 1,
            // so the calls go down the chain until they reach the generator. One merge gives one
            // item, and the loop repeats for the rest.
            Make(below->itemId, 2);
            const std::vector<ItemControllerBase*> pair = Free(below->itemId);
            Play("drag-cell " + Cell(pair[0]) + " " + Cell(pair[1]) + "\nwait 0.7");
        }
    }

    static constexpr float kFrame = 1 / 60.f;
    // Declared before the game, so the folder is there when the game is built and is removed only
    // after the game is gone.
    lumi::test::TempDataFolder data;
    save_test::GameRun run;
};

TEST_F(OrderPlayTest, AnOrderMadeOnTheFirstBoardIsCompletedPaidWrittenAndSaved) {
    OrderManager* orders = run.window->orderManager.Get();
    ASSERT_EQ(orders->GetActiveOrders().size(), 3u);
    // Holding the pointer keeps the order readable after it has left the active list.
    const std::shared_ptr<Order> order = orders->GetActiveOrders().front();
    std::vector<Order::OrderItem> rows = order->Requirements();
    // Higher items first, so that making them never uses up the lower ones asked for.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return ItemDatabase::GetItem(a.itemId)->level > ItemDatabase::GetItem(b.itemId)->level;
    });
    for (const Order::OrderItem& row : rows)
        Make(row.itemId, row.quantity);
    ASSERT_TRUE(InventoryManager::Instance()->CanCompleteOrder(*order)) << order->ToString();

    // Worked out before the hand-in, because the amount depends on the player's level at that
    // moment.
    const int xp = orders->CalculateXPForOrder(*order);
    const int coins = PlayerProgress::Coins();
    Play("complete-order 1\nwait 0.5");
    EXPECT_EQ(PlayerProgress::Coins(), coins + order->reward) << "paid with the hand-in";
    {
        // Saved with it, before the coins have even landed.
        GameSaveData saved;
        std::string error;
        ASSERT_TRUE(lumi::Json::Parse(ReadFile(data.File("game_save.json")), saved, error)) << error;
        EXPECT_EQ(saved.Get<PlayerProgressSaveSection>().coins, coins + order->reward);
    }
    Play("wait 3");
    // The same sum as right after the hand-in: the landing coins must not pay a second time.
    EXPECT_EQ(PlayerProgress::Coins(), coins + order->reward);
    // The whole XP equals this one order's, as a new player starts from nothing.
    EXPECT_EQ(PlayerProgress::XP(), xp);

    EXPECT_TRUE(order->isCompleted);
    OrderDatabase::OrderCollection file;
    std::string error;
    // The copy in the data folder is parsed afresh, so this checks what was written and not the
    // order in memory.
    ASSERT_TRUE(OrderDatabase::ParseOrderFile(ReadFile(data.File("Orders/Level01.json")), file, error))
        << error;
    auto written = std::find_if(file.orders.begin(), file.orders.end(),
                                [&](const Order& o) { return o.orderId == order->orderId; });
    ASSERT_NE(written, file.orders.end());
    EXPECT_TRUE(written->isCompleted);

    const std::vector<std::shared_ptr<Order>> active = orders->GetActiveOrders();
    EXPECT_EQ(active.size(), 3u) << "a fresh order took its place";
    // Compares pointers: the completed object itself must be gone from the list.
    EXPECT_EQ(std::count(active.begin(), active.end(), order), 0);

    Play("wait 31");  // the auto-save
    GameSaveData saved;
    ASSERT_TRUE(lumi::Json::Parse(ReadFile(data.File("game_save.json")), saved, error)) << error;
    const auto progress = saved.Get<PlayerProgressSaveSection>();
    EXPECT_EQ(progress.coins, coins + order->reward);
    // The save made at the hand-in was checked for coins only; the later one must hold the XP too.
    EXPECT_EQ(progress.xp, xp);
}

}  // namespace
