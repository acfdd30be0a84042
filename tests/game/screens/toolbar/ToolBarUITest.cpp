/*
 * Runs the toolbar inside a started game and checks what it shows and does for the selected board
 * item. Items are spawned on the board, given effects directly, and selected by dispatching the
 * same signal the toolbar listens to; the tests then read its texts, icons, colours and buttons.
 * Purchases and ads are checked through PlayerProgress, the item's effects and the tooltip
 * requests recorded by the fixture. An effect changed behind the toolbar's back needs a Draw, a
 * new selection or enough running time before the texts can be compared.
 */
#include "game/screens/toolbar/ToolBarUI.h"

#include <gtest/gtest.h>

#include "engine/text/Format.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/clock/Clock.h"
#include "engine/core/Object.h"
#include "engine/data/Settings.h"
#include "engine/signal/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextBase.h"
#include "game/board/GameSignals.h"
#include "game/board/generators/GeneratorItemController.h"
#include "engine/ui/RectTransform.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/items/ItemData.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/board/views/ItemControllerBase.h"
#include "game/effects/bubble/BubbleEffect.h"
#include "game/effects/frozen/FrozenEffect.h"
#include "game/effects/generator/GeneratorCooldownEffect.h"
#include "game/effects/special/garbagebin/GarbageEffect.h"
#include "game/effects/special/marketstall/MarketEffect.h"
#include "game/effects/special/transmuter/TransmuterCooldownEffect.h"
#include "game/screens/main/MainWindowController.h"
#include "game/screens/tooltips/TooltipManagerSignals.h"
#include "game/shop/ads/AdManager.h"
#include "tests/game/support/GameRun.h"
#include "tests/support/TempDataFolder.h"

using lumi::Signals;
using save_test::GameRun;

namespace {

// Fmt rounds up to whole seconds first and picks units afterwards, so a fraction can carry into
// the next unit: 59.2 becomes 60 and reads as 1 minute 0 seconds, and 3599.5 becomes 3600 and
// reads as 1 hour 0 minutes. From an hour up the seconds are dropped, so 7260 reads as 2 hours 1
// minute. Zero and negative times give a bare Persian zero without a unit.
TEST(ToolBarFormatTest, CountdownsRoundUpAndPickTheirUnits) {
    struct Case {
        float seconds;
        const char* text;
    };
    const std::vector<Case> cases = {
        {0, "۰"},
        {-3, "۰"},
        {59, "59 ثانیه"},
        {59.2f, "1 دقیقه 0 ثانیه"},
        {125, "2 دقیقه 5 ثانیه"},
        {3599.5f, "1 ساعت 0 دقیقه"},
        {3600, "1 ساعت 0 دقیقه"},
        {7260, "2 ساعت 1 دقیقه"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToolBarUI::Fmt(c.seconds), c.text) << c.seconds << " s";
}

// The main window's toolbar on a new player's empty board.
class ToolBarTest : public ::testing::Test {
protected:
    // The clock is fixed before the game starts, so the run begins at a known time. It is shared
    // by the whole process, which is why the destructor hands it back to the system.
    ToolBarTest() {
        lumi::Clock::SetFixedUtc(save_test::kStartUtc);
        run.Start(false);
        bar = run.window->toolBar.Get();
        Signals::Get<ShowTooltipSignal>().AddListener(
            this, [this](const std::string& text, lumi::Object*, const std::string&) { tooltips.push_back(text); });
    }
    ~ToolBarTest() override { lumi::Clock::UseSystem(); }

    // Selection goes through the signal, so the toolbar's own listener does the drawing.
    void Select(ItemControllerBase* item) {
        Signals::Get<GameSignals::ItemSelectedSignal>().Dispatch(item->GetItemData(), item->GetBoardPosition());
    }
    ItemControllerBase* Spawn(const std::string& itemId, GridPos cell) { return run.Spawn(itemId, cell); }
    // The turns set the price of melting the ice: the tests pay 60 coins for 3 turns and 20 coins
    // for 1.
    ItemControllerBase* Frozen(const std::string& itemId, GridPos cell, int turns) {
        ItemControllerBase* item = run.Spawn(itemId, cell);
        item->AddEffect(std::make_unique<FrozenEffect>());
        item->GetEffect<FrozenEffect>()->SetTurns(turns);
        return item;
    }
    ItemControllerBase* Bubbled(const std::string& itemId, GridPos cell) {
        ItemControllerBase* item = run.Spawn(itemId, cell);
        run.manager->ApplyBubbleEffectToItem(item, run.manager->GetBubbleEffectConfig());
        return item;
    }
    // Starts the cooldown straight on the effect, so a test gets a resting generator without
    // having to use it up first.
    GeneratorItemController* Resting(GridPos cell) {
        auto* generator = dynamic_cast<GeneratorItemController*>(run.Spawn("toolbox", cell));
        generator->CooldownEffect()->StartCooldown(*generator);
        return generator;
    }
    // A hidden label may still hold the text of an earlier selection, so its object's active state
    // is checked before its text. The marker also keeps a hidden label apart from a visible empty
    // one.
    std::string State() const {
        return bar->_stateText->GetObject().ActiveSelf() ? bar->_stateText->GetText() : "(hidden)";
    }
    static bool Shown(const lumi::Ref<lumi::Button>& button) { return button->GetObject().ActiveSelf(); }
    // Gives an empty string while the purchase button is hidden, whatever its label still holds.
    std::string Price() const { return Shown(bar->_purchaseButton) ? bar->_purchaseButtonText->GetText() : ""; }

    // Declared before the run, so the temporary folder exists when the game is built and is
    // removed after the game is destroyed.
    lumi::test::TempDataFolder data;
    GameRun run;
    ToolBarUI* bar = nullptr;
    std::vector<std::string> tooltips;
};

TEST_F(ToolBarTest, EachKindOfItemShowsItsStateAndPrice) {
    ItemControllerBase* plain = run.Spawn("screw_2", {0, 0});
    ItemControllerBase* frozen = Frozen("screw_3", {1, 0}, 3);
    ItemControllerBase* bubbled = Bubbled("screw_4", {2, 0});
    ItemControllerBase* both = Bubbled("screw_5", {3, 0});
    // This item carries both effects; its row below expects the bubble's text, price and ad
    // action, so the bubble comes before the ice.
    both->AddEffect(std::make_unique<FrozenEffect>());
    GeneratorItemController* ready = dynamic_cast<GeneratorItemController*>(run.Spawn("toolbox", {4, 0}));
    GeneratorItemController* resting = Resting({5, 0});
    run.Step(40);

    struct Expected {
        ItemControllerBase* item;
        std::string state;
        std::string price;
        std::string icon;
        ToolBarUI::AdAction ad;
        lumi::Color circle;
    };
    // One cost serves both bubbled rows, so the table also requires screw_4 and screw_5 to cost
    // the same to pop.
    const int popCost = bubbled->GetEffect<BubbleEffect>()->GetCurrentGemCost();
    const std::string rest = ToolBarUI::Fmt(resting->CooldownEffect()->GetRemainingCooldownTime());
    // The countdown texts are worked out here, after the last step. No time passes between this
    // and the checks, so they can be compared exactly.
    const std::vector<Expected> table = {
        {plain, "(hidden)", "", "", ToolBarUI::AdAction::None, bar->_colNormal},
        {frozen, "یخ\u200cزده — 3 ادغام مانده", "60", bar->_coinSprite, ToolBarUI::AdAction::FrozenUnlock,
         bar->_colBubble},
        {bubbled, "حباب تا: " + ToolBarUI::Fmt(bubbled->GetEffect<BubbleEffect>()->GetRemainingBubbleTime()),
         std::to_string(popCost), bar->_gemSprite, ToolBarUI::AdAction::BubblePop, bar->_colBubble},
        {both, "حباب تا: " + ToolBarUI::Fmt(both->GetEffect<BubbleEffect>()->GetRemainingBubbleTime()),
         std::to_string(popCost), bar->_gemSprite, ToolBarUI::AdAction::BubblePop, bar->_colBubble},
        {ready, "(hidden)", "", "", ToolBarUI::AdAction::None, bar->_colReady},
        {resting, "راه\u200cاندازی: " + rest, std::to_string(resting->GetSpeedUpCost()), bar->_gemSprite,
         ToolBarUI::AdAction::GeneratorSpeedUp, bar->_colCooldown},
    };
    for (const Expected& row : table) {
        Select(row.item);
        const std::string name = row.item->GetItemData()->itemId;
        EXPECT_EQ(State(), row.state) << name;
        EXPECT_EQ(Price(), row.price) << name;
        // An empty icon stands for a row whose purchase button is hidden; the sprite left on it
        // doesn't matter.
        if (!row.icon.empty()) {
            EXPECT_EQ(bar->_purchaseButtonIcon->Sprite(), row.icon) << name;
        }
        EXPECT_EQ(bar->CurrentAdAction(), row.ad) << name;
        EXPECT_EQ(Shown(bar->_adButton), row.ad != ToolBarUI::AdAction::None) << name;
        EXPECT_EQ(bar->_statusCircle->GetColor(), row.circle) << name;
        EXPECT_TRUE(Shown(bar->_infoButton)) << name;
    }
    // The last row leaves the resting generator selected, so the ad button is on show while its
    // label is read.
    EXPECT_EQ(bar->_adButtonText->GetText(), "تبلیغ\n(آفلاین)") << "no ad SDK in this run";

    // A null item means that nothing is selected, even though a cell still comes with it.
    Signals::Get<GameSignals::ItemSelectedSignal>().Dispatch(nullptr, {5, 0});
    EXPECT_EQ(State(), "(hidden)");
    for (const auto& button : {bar->_infoButton, bar->_purchaseButton, bar->_adButton})
        EXPECT_FALSE(Shown(button));
    EXPECT_EQ(bar->_statusCircle->GetColor(), bar->_colNormal);
}

TEST_F(ToolBarTest, TheSpecialItemsTellTheirStates) {
    ItemControllerBase* bin = Spawn("garbage_bin", {0, 0});
    ItemControllerBase* transmuter = Spawn("transmuter", {1, 0});
    run.Step(40);
    Select(bin);
    EXPECT_EQ(State(), "سطل خالیه");
    EXPECT_EQ(bar->_statusCircle->GetColor(), bar->_colNormal);
    bin->GetEffect<GarbageEffect>()->StoreItem("screw_2", 60);
    // The item was stored directly on the effect, which sends no selection signal, so the bar has
    // to be drawn by hand.
    bar->Draw();
    EXPECT_EQ(State(), "نگهداری تا: " + ToolBarUI::Fmt(60));
    EXPECT_EQ(bar->_statusCircle->GetColor(), bar->_colWorking);
    // Of the 60 seconds, 50 pass and 10 are left, which is less than the quarter of 15 seconds
    // where the warning starts. The bar redraws itself while this time runs.
    run.Wait(50, 0.25f);
    // Finding the prefix at position 0 tests how the text begins and leaves out the countdown
    // after it, which keeps moving.
    EXPECT_EQ(State().rfind("زود برش دار!  ", 0), 0u) << "under a quarter of the time left";
    EXPECT_EQ(bar->_statusCircle->GetColor(), bar->_colExpiring);
    EXPECT_FALSE(Shown(bar->_purchaseButton));

    ItemControllerBase* stall = Spawn("market_stall", {2, 0});
    ItemControllerBase* home = Spawn("grandma_home", {3, 0});
    run.Step(40);
    Select(stall);
    EXPECT_EQ(State(), "آیتمی برای فروش نیست");
    stall->GetEffect<MarketEffect>()->PlaceItemForSale("screw_2", 7, 60);
    bar->Draw();
    EXPECT_EQ(State(), lumi::Format(ToolBarUI::kBuyBackText, ToolBarUI::Fmt(60), 7)) << "paid: it can be bought back";
    EXPECT_EQ(bar->_statusCircle->GetColor(), bar->_colReady);
    // At 60 steps a second this is 61 seconds, one more than the sale lasts.
    run.Step(61 * 60);
    bar->Draw();
    EXPECT_EQ(State(), ToolBarUI::kSaleFinalText) << "nothing is left to collect";
    Select(home);
    EXPECT_EQ(State().rfind("تا غفلت: ", 0), 0u);

    Select(transmuter);
    EXPECT_EQ(State(), "یه آیتم روش بنداز");
    transmuter->GetEffect<TransmuterCooldownEffect>()->StartTransmutation("screw_2", "plant_2");
    bar->Draw();
    EXPECT_EQ(State().rfind("در حال تبدیل: ", 0), 0u);
    EXPECT_EQ(bar->_statusCircle->GetColor(), bar->_colWorking);
}

TEST_F(ToolBarTest, TheCountdownRedrawsWhileTheItemIsSelected) {
    ItemControllerBase* bubbled = Bubbled("screw_4", {2, 2});
    Select(bubbled);
    const std::string before = State();
    // The quarter-second steps are shorter than the bar's half-second redraw, so it gets to redraw
    // many times on the way.
    run.Wait(61, 0.25f);
    EXPECT_NE(State(), before);
    // Drawn at the last half-second tick.
    const float remaining = bubbled->GetEffect<BubbleEffect>()->GetRemainingBubbleTime();
    // The text can be up to half a second older than the effect's time, and rounding up can turn
    // that into a full second. With 40.8 seconds left the effect gives 41, while a text drawn at
    // 41.3 still reads 42.
    EXPECT_TRUE(State() == "حباب تا: " + ToolBarUI::Fmt(remaining) ||
                State() == "حباب تا: " + ToolBarUI::Fmt(remaining + 0.5f))
        << State();
}

// Paying charges what the bar shows, in the order it shows it (the bubble before the ice), and
// once, however often the button is tapped while the spend flies.
TEST_F(ToolBarTest, APurchaseChargesOnceAndActsInTheSameStepWhileTheSpendFlies) {
    ItemControllerBase* frozen = Frozen("screw_3", {1, 1}, 3);
    // Exactly the price of 3 turns, so the first tap empties the purse.
    PlayerProgress::SetCoins(60);
    Select(frozen);
    bar->OnPurchaseButtonClicked();
    // No step runs between the two taps, so the second one meets a payment that is still flying.
    bar->OnPurchaseButtonClicked();
    EXPECT_EQ(PlayerProgress::Coins(), 0);
    // A payment in flight is tracked by board cell, not by item.
    EXPECT_TRUE(bar->IsInFlight({1, 1}));
    EXPECT_FALSE(bar->_purchaseButton->Interactable());
    EXPECT_EQ(frozen->GetEffect<FrozenEffect>(), nullptr) << "the ice goes with the coins";
    run.Wait(3, 1 / 30.f);
    EXPECT_FALSE(bar->IsInFlight({1, 1}));
    EXPECT_EQ(State(), "(hidden)");
    // After the first tap there are no coins left, so a second tap treated as a new purchase could
    // have been refused with a tooltip. The empty list shows that it was ignored.
    EXPECT_TRUE(tooltips.empty());

    ItemControllerBase* both = Bubbled("screw_5", {2, 1});
    both->AddEffect(std::make_unique<FrozenEffect>());
    PlayerProgress::SetGems(100);
    // There are coins enough for the ice too, so an unchanged balance shows that the bar chose the
    // bubble and was not just short of coins.
    PlayerProgress::SetCoins(1000);
    Select(both);
    const int cost = both->GetEffect<BubbleEffect>()->GetCurrentGemCost();
    bar->OnPurchaseButtonClicked();
    EXPECT_EQ(PlayerProgress::Gems(), 100 - cost);
    EXPECT_EQ(PlayerProgress::Coins(), 1000) << "the bubble is paid first, in gems";
    EXPECT_EQ(both->GetEffect<BubbleEffect>(), nullptr);
    run.Wait(3, 1 / 30.f);
    // One purchase removes one effect: the ice stays and has to be paid for separately.
    EXPECT_NE(both->GetEffect<FrozenEffect>(), nullptr);
}

// The bar holds its item weakly: an item that leaves the board while its payment flies is simply
// not there when the payment lands, and the cell is free to pay for again.
TEST_F(ToolBarTest, AnItemGoneBeforeItsPaymentLandsIsLeftAlone) {
    ItemControllerBase* frozen = Frozen("screw_3", {2, 2}, 1);
    PlayerProgress::SetCoins(20);
    Select(frozen);
    bar->OnPurchaseButtonClicked();
    EXPECT_EQ(PlayerProgress::Coins(), 0);
    // Removed before any step has run, so the payment is certain to be still flying.
    run.manager->RemoveItemImmediate({2, 2});
    run.Wait(3, 1 / 30.f);
    EXPECT_FALSE(bar->IsInFlight({2, 2}));
    EXPECT_EQ(run.ItemAt({2, 2}), nullptr);
}

TEST_F(ToolBarTest, TooLittleCurrencyRefusesWithATooltipAndSpendsNothing) {
    ItemControllerBase* frozen = Frozen("screw_3", {1, 1}, 3);
    PlayerProgress::SetCoins(59);
    Select(frozen);
    // The refusal shakes the button, so its resting place is noted before the click.
    const lumi::Vec2 rest = bar->_purchaseButton->Rect().LocalPosition();
    bar->OnPurchaseButtonClicked();
    EXPECT_EQ(PlayerProgress::Coins(), 59);
    ASSERT_EQ(tooltips.size(), 1u);
    EXPECT_EQ(tooltips[0], "سکه کافی نداری\nنیاز به 60 سکه");
    run.Wait(1);
    EXPECT_EQ(bar->_purchaseButton->Rect().LocalPosition(), rest) << "the shake ends where it began";
    EXPECT_NE(frozen->GetEffect<FrozenEffect>(), nullptr);

    GeneratorItemController* resting = Resting({4, 4});
    PlayerProgress::SetGems(0);
    Select(resting);
    bar->OnPurchaseButtonClicked();
    // The list already holds the coin refusal, so the newest entry is the one to read.
    EXPECT_EQ(tooltips.back(), "الماس کافی نداری\nنیاز به " + std::to_string(resting->GetSpeedUpCost()) + " الماس");
    EXPECT_TRUE(resting->CooldownEffect()->isOnCooldown);
}

TEST_F(ToolBarTest, AdsNeedTheSdkUnlessThePlayerIsAdFree) {
    GeneratorItemController* resting = Resting({4, 4});
    Select(resting);
    bar->OnWatchAdButtonClicked();
    EXPECT_EQ(tooltips.back(), "اینترنت متصل نیست\nبا اینترنت این گزینه رایگانه");
    EXPECT_TRUE(resting->CooldownEffect()->isOnCooldown);

    run.scene.CreateObject("AdManager")->AddComponent<AdManager>();
    // With this setting the ad's reward is given although no SDK is ready.
    lumi::Settings::SetInt("AdFree", 1);
    // Selecting again redraws the bar with the ad manager now in the scene.
    Select(resting);
    EXPECT_EQ(bar->_adButtonText->GetText(), "تبلیغ\n(آفلاین)") << "the label still tells the SDK is not ready";
    const int gems = PlayerProgress::Gems();
    bar->OnWatchAdButtonClicked();
    // The reward arrives within the click itself, with no step in between. Nothing is spent, so no
    // payment is left flying for the cell either.
    EXPECT_FALSE(resting->CooldownEffect()->isOnCooldown);
    EXPECT_EQ(PlayerProgress::Gems(), gems) << "an ad moves no currency";
    EXPECT_FALSE(bar->IsInFlight({4, 4}));
}

TEST_F(ToolBarTest, TheOtherButtonsOpenTheirWindows) {
    // The listeners share one list, so the final comparison checks the order of the requests as
    // well as their contents.
    std::vector<std::string> opened;
    Signals::Get<GameSignals::OpenItemInfoWindowSignal>().AddListener(
        this, [&opened](ItemData* item) { opened.push_back("info " + item->itemId); });
    Signals::Get<GameSignals::OpenInventoryWindowSignal>().AddListener(this,
                                                                       [&opened] { opened.push_back("inventory"); });
    Signals::Get<GameSignals::ShowWindowSignal>().AddListener(
        this, [&opened](const std::string& id) { opened.push_back(id); });
    // Nothing is selected yet, so this click must add nothing; the expected list begins with the
    // click made after the selection.
    bar->OnInfoButtonClicked();
    Select(run.Spawn("screw_2", {0, 0}));
    bar->_infoButton->OnClick().Invoke();
    bar->_inventoryButton->OnClick().Invoke();
    bar->_homeButton->OnClick().Invoke();
    EXPECT_EQ(opened, (std::vector<std::string>{"info screw_2", "inventory", "HomeWindow"}));
}

}  // namespace
