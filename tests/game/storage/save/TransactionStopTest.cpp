/*
 * Checks that a purchase, sale or reward survives a kill of the game as one step. Each flow
 * prepares a game and saves it, performs the player's action and is stopped at one of five
 * moments; a second run then loads the files and must show the action either whole or undone. The
 * expected outcome comes from comparing the time of the stop with the flow's `committedAfter`.
 * What the first run had is carried to the second in the global `prepared`, which the fixture
 * clears after each case. The cases are the flows combined with the stops.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/window/WindowFrame.h"
#include "engine/window/WindowTemplates.h"
#include "game/board/GameSignals.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/items/CurrencyItemData.h"
#include "game/board/items/ItemDatabase.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/board/views/CurrencyItemController.h"
#include "game/effects/bubble/BubbleEffect.h"
#include "game/effects/bubble/BubbleEffectConfig.h"
#include "game/effects/special/marketstall/MarketEffect.h"
#include "game/effects/special/marketstall/MarketItemController.h"
#include "game/orders/Order.h"
#include "game/orders/OrderCompletion.h"
#include "game/orders/OrderCompletionLock.h"
#include "game/orders/OrderDatabase.h"
#include "game/orders/OrderManager.h"
#include "game/orders/levelup/LevelUpWindowController.h"
#include "game/orders/levelup/LevelUpWindowProperties.h"
#include "game/orders/levelup/LevelUpWindowTemplate.h"
#include "game/screens/main/MainWindowController.h"
#include "game/screens/windows/ScreenIds.h"
#include "game/storage/save/GameSaveSystem.h"
#include "tests/game/support/SavedRunsTest.h"

namespace {

using save_test::GameRun;

// Where a run stops, counted from the player's action: before it, in the frame of it, and during
// and after what it shows. A stop is a kill: nothing is saved on the way out.
enum class Stop { Before, AtOnce, EarlyInTheShow, LateInTheShow, AfterTheShow };

// Seconds of play between the action and the stop. Before and AtOnce both give 0, so the test has
// to tell those two apart by the enum itself.
float SecondsOf(Stop stop) {
    switch (stop) {
        case Stop::EarlyInTheShow:
            return 0.4f;
        case Stop::LateInTheShow:
            return 1.5f;
        case Stop::AfterTheShow:
            return 5;
        default:
            return 0;
    }
}

// One flow: what is put in place and saved first, the player's action, and a look at the
// restarted game, which sees the action either whole (`done`) or not at all. The action is one
// step, saved at once; a currency piece is paid when it has shrunk, `committedAfter` it.
struct Flow {
    const char* name;
    // In seconds, compared with SecondsOf. At 0 even a stop in the action's own frame must find it
    // done; at 0.3 that stop finds it undone, and the one at 0.4 finds it done.
    float committedAfter;
    std::function<void(GameRun&)> prepare;
    std::function<void(GameRun&)> act;
    std::function<void(GameRun&, bool done)> check;
};

// What the prepared game holds, read back after the restart.
struct Prepared {
    // Shared ownership keeps the order alive after the first run is gone. The check uses it for
    // its id, reward and requirements, while the completion flag is looked up anew.
    std::shared_ptr<Order> order;
    int startCoins = 0;
    int startGems = 0;
    int startEnergy = 0;
};
// Global because the flows are built once and shared by the cases, so their functions have no
// other place to pass values from prepare to check.
Prepared prepared;

int CountOnBoard(const GameRun& run, const std::string& itemId) {
    int count = 0;
    // The conditional covers the whole `&&` expression: an item without data adds 0 and is not
    // dereferenced.
    for (ItemControllerBase* item : run.manager->GetAllItems())
        count += item->GetItemData() && item->GetItemData()->itemId == itemId ? 1 : 0;
    return count;
}

// Called last in a flow's prepare, so that whatever the preparation itself earned or spent is part
// of the starting balance.
void KeepBalances() {
    prepared.startCoins = PlayerProgress::Coins();
    prepared.startGems = PlayerProgress::Gems();
    prepared.startEnergy = PlayerProgress::Energy();
}

// The level-up window as the window controller opens it.
void OpenLevelUpsInAWindow(GameRun& run) {
    lumi::WindowTemplates::Register(ScreenIds::LevelUpWindow, BuildLevelUpWindow);
    lumi::Object* canvas = run.scene.FindByPath("Canvas");
    auto* frame = canvas->CreateChild("Frame")->AddComponent<lumi::WindowFrame>(
        lumi::WindowFrameSettings{{ScreenIds::LevelUpWindow}});
    // The listener has to be in place before XP is added, or a level-up announced by then would
    // open no window.
    lumi::Signals::Get<GameSignals::LevelUpSignal>().AddListener(
        frame, [frame](const std::shared_ptr<LevelUpWindowProperties>& properties) {
            frame->Open(ScreenIds::LevelUpWindow, properties);
        });
}

const std::vector<Flow>& Flows() {
    // Built on the first call, so the list is ready when GoogleTest generates the cases, whatever
    // the order of static initialization. A StopCase holds an index into it.
    static const std::vector<Flow> flows = {
        {"OrderCompletion",
         0,
         [](GameRun& run) {
             prepared.order = run.window->orderManager->GetActiveOrders().front();
             // One counter runs across all rows, so no two items share a cell: requirements of 2
             // and 1 fill x = 0, 1 and 2 of the top row.
             int x = 0;
             for (const Order::OrderItem& row : prepared.order->Requirements()) {
                 for (int i = 0; i < row.quantity; ++i)
                     run.Spawn(row.itemId, {x++, 0});
             }
             KeepBalances();
         },
         [](GameRun& run) {
             ASSERT_TRUE(run.scene.FindFirst<OrderCompletion>()->TryCompleteOrder(prepared.order, {360, 640}));
         },
         [](GameRun& run, bool done) {
             // Looked up by id in the second run's database; the order in `prepared` is the first
             // run's object and would show that run's flag.
             EXPECT_EQ(OrderDatabase::GetOrderById(prepared.order->orderId)->isCompleted, done);
             EXPECT_EQ(PlayerProgress::Coins(), prepared.startCoins + (done ? prepared.order->reward : 0));
             // The prepared game has no XP, so having some is by itself the sign that the reward
             // was paid.
             EXPECT_EQ(PlayerProgress::XP() > 0, done);
             for (const Order::OrderItem& row : prepared.order->Requirements())
                 EXPECT_EQ(CountOnBoard(run, row.itemId), done ? 0 : row.quantity) << row.itemId;
         }},
        {"LevelUpCommit",
         0,
         [](GameRun& run) {
             OpenLevelUpsInAWindow(run);
             PlayerProgress::AddXP(PlayerProgress::GetXPRequiredForLevel(2));
             KeepBalances();
         },
         [](GameRun& run) {
             // The button comes only after the window's show. This wait is part of the action, so
             // the stop is counted from the click on Continue and not from the opening of the
             // window.
             run.Wait(4.5f);
             auto* window = run.scene.FindFirst<LevelUpWindowController>();
             ASSERT_TRUE(window && window->_continueButton->GetObject().ActiveSelf());
             window->OnContinueClicked();
         },
         [](GameRun&, bool done) {
             EXPECT_EQ(PlayerProgress::Level(), done ? 2 : 1);
             EXPECT_EQ(PlayerProgress::HasPendingLevelUp(), !done) << "an uncommitted level comes back";
             // Holds for both outcomes: the XP was in the save before the action, and committing
             // the level doesn't take it away.
             EXPECT_GE(PlayerProgress::XP(), PlayerProgress::GetXPRequiredForLevel(2));
             // A second payment after the restart would show here as 200.
             EXPECT_EQ(PlayerProgress::Energy(), prepared.startEnergy + (done ? 100 : 0)) << "paid once";
         }},
        {"MarketStallSale",
         0,
         [](GameRun& run) {
             run.Spawn("market_stall", {3, 3});
             run.Spawn("screw_4", {0, 0});
             KeepBalances();
         },
         [](GameRun& run) {
             dynamic_cast<MarketItemController*>(run.ItemAt({3, 3}))->SellItemImmediately(*run.ItemAt({0, 0}));
         },
         [](GameRun& run, bool done) {
             const MarketEffect* sale = dynamic_cast<MarketItemController*>(run.ItemAt({3, 3}))->Effect();
             ASSERT_NE(sale, nullptr);
             // The stall, the sold item's cell and the coins must agree: when done, the sale is on
             // the stall, {0, 0} is empty and the price is paid; when undone, all three are as
             // before.
             EXPECT_EQ(sale->hasItemForSale, done);
             EXPECT_EQ(run.ItemAt({0, 0}) == nullptr, done);
             EXPECT_EQ(PlayerProgress::Coins(), prepared.startCoins + (done ? sale->sellPrice : 0));
             EXPECT_EQ(sale->sellPrice > 0, done);
         }},
        {"BubblePopForGems",
         0,
         [](GameRun& run) {
             ItemControllerBase* item = run.Spawn("screw_1", {2, 2});
             run.manager->ApplyBubbleEffectToItem(item, run.manager->GetBubbleEffectConfig());
             KeepBalances();
         },
         [](GameRun& run) {
             ItemControllerBase* item = run.ItemAt({2, 2});
             ASSERT_TRUE(item->GetEffect<BubbleEffect>()->PopBubbleWithGems(*item));
         },
         [](GameRun& run, bool done) {
             ItemControllerBase* item = run.ItemAt({2, 2});
             ASSERT_NE(item, nullptr);
             const BubbleEffect* bubble = item->GetEffect<BubbleEffect>();
             // A popped bubble may come back as no effect at all or as one with `isBubbled` off;
             // both count as popped. The item itself must be there either way.
             EXPECT_EQ(bubble && bubble->isBubbled, !done);
             const int cost = run.manager->GetBubbleEffectConfig().gemCostToPop;
             EXPECT_EQ(PlayerProgress::Gems(), prepared.startGems - (done ? cost : 0));
         }},
        {"CurrencyPiece",
         0.3f,
         [](GameRun& run) {
             run.Spawn("coin_2", {4, 4});
             KeepBalances();
         },
         [](GameRun& run) { dynamic_cast<CurrencyItemController*>(run.ItemAt({4, 4}))->ConvertToCurrency(); },
         [](GameRun& run, bool done) {
             const int value = dynamic_cast<CurrencyItemData*>(ItemDatabase::GetItem("coin_2"))->currencyValue;
             EXPECT_EQ(CountOnBoard(run, "coin_2"), done ? 0 : 1);
             EXPECT_EQ(PlayerProgress::Coins(), prepared.startCoins + (done ? value : 0));
         }},
    };
    return flows;
}

struct StopCase {
    size_t flow;
    Stop stop;
};

class TransactionStopTest : public save_test::SavedRunsTest<::testing::TestWithParam<StopCase>> {
protected:
    // The lock is static and a stopped run may leave it held, so it is reset on both sides of a
    // case; otherwise the next case's order could be refused.
    TransactionStopTest() { OrderCompletionLock::ResetForTests(); }
    ~TransactionStopTest() override {
        OrderCompletionLock::ResetForTests();
        prepared = {};
    }
};

// Stopped at any instant and started again, a flow has happened whole or not at all, and nothing
// it pays is paid twice.
TEST_P(TransactionStopTest, AStopLeavesTheFlowWholeOrUndone) {
    const Flow& flow = Flows()[GetParam().flow];
    const Stop stop = GetParam().stop;
    {
        GameRun run;
        OrderDatabase::Initialize();
        run.Start(false);
        // Lets the started game run for some frames before the flow looks for its orders and
        // board.
        run.Step(40);
        flow.prepare(run);
        run.Step(2);
        // This save is what an undone action must return to. After it the test itself never saves,
        // so a finished action is found only if the flow saved it.
        ASSERT_TRUE(run.saves->SaveGame());
        if (stop != Stop::Before) {
            flow.act(run);
            if (stop == Stop::AtOnce)
                run.Step();
            else
                run.Wait(SecondsOf(stop), 1 / 60.f);
        }
    }  // killed: no quit, no last save
    GameRun next;
    // Done for the second run as for the first, before Start, so that the load finds the orders it
    // is to mark.
    OrderDatabase::Initialize();
    next.Start();
    next.Step(40);
    // Before is tested by itself, since its 0 seconds would pass for a flow with `committedAfter`
    // 0. For CurrencyPiece, AtOnce gives 0 >= 0.3, so undone, and EarlyInTheShow 0.4 >= 0.3, so
    // whole.
    flow.check(next, stop != Stop::Before && SecondsOf(stop) >= flow.committedAfter);
}

std::vector<StopCase> AllCases() {
    std::vector<StopCase> cases;
    // Five flows with five stops give 25 cases; a flow added to Flows() gets its five without a
    // change here.
    for (size_t flow = 0; flow < Flows().size(); ++flow)
        for (Stop stop : {Stop::Before, Stop::AtOnce, Stop::EarlyInTheShow, Stop::LateInTheShow, Stop::AfterTheShow})
            cases.push_back({flow, stop});
    return cases;
}

const char* StopName(Stop stop) {
    switch (stop) {
        case Stop::Before:
            return "Before";
        case Stop::AtOnce:
            return "AtOnce";
        case Stop::EarlyInTheShow:
            return "EarlyInTheShow";
        case Stop::LateInTheShow:
            return "LateInTheShow";
        default:
            return "AfterTheShow";
    }
}

INSTANTIATE_TEST_SUITE_P(Flows, TransactionStopTest, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<StopCase>& info) {
                             // Gives names such as `CurrencyPiece_AtOnce`. GoogleTest wants them
                             // unique and made of letters, digits and underscores, so a flow's
                             // name must have no spaces and must not repeat.
                             return std::string(Flows()[info.param.flow].name) + "_" + StopName(info.param.stop);
                         });

}  // namespace
