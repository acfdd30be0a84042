/*
 * Follows a currency piece from the board to the player's balance: tapping or converting it starts
 * the collection, the reward manager shows pops, the balance is credited and the cell is emptied.
 * The fixture supplies the counters the rewards fly to, a set of pieces and a list of collected
 * ids, and the tests step time to look at the state before, during and after the pops. Further
 * tests cover which currency pieces may merge, and where coins come from: a merge, and the prizes
 * of a new game.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/signal/Signal.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/grid/BoardManagerSignals.h"
#include "game/board/views/CurrencyItemController.h"
#include "game/orders/rewards/ClaimRewardAnimator.h"
#include "game/orders/rewards/RewardManager.h"
#include "game/orders/rewards/RewardTemplates.h"
#include "game/screens/ui/UITargetRegistry.h"
#include "game/storage/prizes/PrizeQueue.h"
#include "game/orders/rewards/ShownBalances.h"
#include "tests/game/support/BoardFixture.h"
#include "tests/game/support/GameRun.h"
#include "tests/support/TempDataFolder.h"

namespace {

using board_test::ProbeEffect;

// The board with the three counters as UI targets and the reward manager with the game's claim
// pop; a chain of coins (the fixture's coin_1 leads to coin_2), a gem of value 12, an energy
// piece of value 1.
class CurrencyItemTest : public board_test::BoardFixture {
protected:
    CurrencyItemTest() {
        auto* targets = scene.CreateObject("UITargetRegistry")->AddComponent<UITargetRegistry>();
        for (const char* key : {"Coin", "Gem", "Energy"}) {
            // Each counter is registered under the key of its currency, giving all three a target
            // object in the scene.
            lumi::Object* counter = canvas->CreateChild(key);
            counter->Rect().Place({0, 1}, {100, -60}, {60, 60});
            targets->RegisterTarget(key, counter);
        }
        rewards = scene.CreateObject("RewardManager")->AddComponent<RewardManager>();
        rewards->_claimRewardAnimatorPrefab = &RewardTemplates::ClaimPop;
        rewards->_rewardAnimatorPrefab = &RewardTemplates::FlyIcon;

        Currency(coin, "coin_1", CurrencyType::Coins, 3, &coin2);
        Currency(coin2, "coin_2", CurrencyType::Coins, 8, nullptr);
        // This coin and the gem below lead to the same next piece as coin_1. A merge rule that
        // compared only the next piece would accept both; the gem must be refused for its
        // currency.
        Currency(otherCoin, "coin_1b", CurrencyType::Coins, 3, &coin2);
        Currency(gem, "gem_4", CurrencyType::Gems, 12, &coin2);
        Currency(spark, "energy_1", CurrencyType::Energy, 1, nullptr);
        // A known starting amount, on which the value cases add what a piece pays.
        PlayerProgress::SetEnergy(10, false, false);
        lumi::Signals::Get<ItemCollectedSignal>().AddListener(
            this, [this](const std::string& id) { collected.push_back(id); });
        Step();
    }

    static void Currency(CurrencyItemData& data, const std::string& id, CurrencyType type, int value,
                         ItemData* next) {
        Define(data, id, 1, next);
        data.currencyType = type;
        data.currencyValue = value;
    }
    // Gives null if the board made a view of another class for this data.
    CurrencyItemController* Place(CurrencyItemData& data, GridPos cell) {
        return dynamic_cast<CurrencyItemController*>(Spawn(data, cell));
    }
    // Counts the pops that exist at this moment, so the answer depends on how far time has been
    // stepped.
    int Pops() const { return static_cast<int>(scene.FindAll<ClaimRewardAnimator>(true).size()); }

    RewardManager* rewards = nullptr;
    CurrencyItemData coin2, otherCoin, gem, spark;
    std::vector<std::string> collected;
};

// The piece leaves its cell in the step its value is paid, so no save ever holds both or
// neither; the pops only show it, the counter catching up when the first ends.
TEST_F(CurrencyItemTest, TheSecondTapCollectsThePieceWhichLeavesAsItsValueIsPaidOnce) {
    CurrencyItemController* piece = Place(coin, {2, 2});
    ASSERT_NE(piece, nullptr);
    Tap(CellCentre({2, 2}));
    EXPECT_FALSE(piece->IsCollecting()) << "the first tap only selects";
    Tap(CellCentre({2, 2}));
    // Two more taps than needed: neither may start a second collection, or the balance and the
    // collected list below would hold the piece twice.
    Tap(CellCentre({2, 2}));
    Tap(CellCentre({2, 2}));
    EXPECT_TRUE(piece->IsCollecting());
    // The payment is not part of the tap itself; the balance moves only as time is stepped.
    EXPECT_EQ(PlayerProgress::Coins(), 0);
    StepSeconds(0.45f);
    EXPECT_EQ(Pops(), 3) << "one pop a coin of its value, 0.1 s apart";
    EXPECT_EQ(PlayerProgress::Coins(), 3);
    EXPECT_EQ(collected, std::vector<std::string>{"coin_1"});
    EXPECT_TRUE(manager->IsPositionEmpty({2, 2}));
    // Shown takes the real balance and gives what the counter should display: 3 coins are owned,
    // but all 3 are held back until a pop ends.
    EXPECT_EQ(ShownBalances::Shown(RewardData::RewardType::Coins, 3), 0);
    StepSeconds(1.75f);
    EXPECT_EQ(PlayerProgress::Coins(), 3);
    EXPECT_EQ(ShownBalances::Shown(RewardData::RewardType::Coins, 3), 3);
    EXPECT_EQ(collected, std::vector<std::string>{"coin_1"});
}

// The last three fields are gains over the starting balances, not totals. Pops are listed apart
// from the value because they are bounded at both ends: 12 gems give 8 pops, and a value of 0
// still gives 1.
struct ValueCase {
    const char* name;
    CurrencyType type;
    int value;
    int pops;
    int coins, gems, energy;
};

class CurrencyValueTest : public CurrencyItemTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(CurrencyValueTest, ThePiecePaysItsCurrencyWithAtMostEightPops) {
    const ValueCase& c = GetParam();
    CurrencyItemData piece;
    Currency(piece, "piece", c.type, c.value, nullptr);
    Place(piece, {1, 1})->ConvertToCurrency();
    StepSeconds(1.1f);  // every pop has appeared, none has ended
    EXPECT_EQ(Pops(), c.pops);
    StepSeconds(3);
    EXPECT_EQ(PlayerProgress::Coins(), c.coins);
    // The fixture's player starts with 30 gems and the constructor sets 10 energy, so the
    // twelve-gem case ends at 42 gems and 10 energy.
    EXPECT_EQ(PlayerProgress::Gems(), 30 + c.gems);
    EXPECT_EQ(PlayerProgress::Energy(), 10 + c.energy);
}

INSTANTIATE_TEST_SUITE_P(Pieces, CurrencyValueTest,
                         ::testing::Values(ValueCase{"gemsOfTwelve", CurrencyType::Gems, 12, 8, 0, 12, 0},
                                           ValueCase{"energyOfOne", CurrencyType::Energy, 1, 1, 0, 0, 1},
                                           ValueCase{"coinsOfNothing", CurrencyType::Coins, 0, 1, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CurrencyItemTest, WithoutARewardManagerTheValueIsStillCredited) {
    lumi::Object::Destroy(&rewards->GetObject());
    // A frame passes so that the piece is collected with the reward manager already gone.
    Step();
    Place(gem, {3, 3})->ConvertToCurrency();
    // Read with no step since the conversion: 30 + 12 at once, as there are no pops to wait for.
    // The second reading a second later would catch a late double payment.
    EXPECT_EQ(PlayerProgress::Gems(), 42);
    StepSeconds(1);
    EXPECT_EQ(PlayerProgress::Gems(), 42);
    EXPECT_TRUE(manager->IsPositionEmpty({3, 3}));
    EXPECT_EQ(collected, std::vector<std::string>{"gem_4"});
}

// Each flag changes one side of the pair; with all of them false, coin_1 is dragged onto another
// coin that has the same next piece.
struct MergeCase {
    const char* name;
    bool gemTarget;  // else a coin of the same next piece
    bool draggedDusty;
    bool targetDusty;  // the target is then the dragged piece's twin
    bool targetBubbled;
    bool merges;
};

class CurrencyMergeTest : public CurrencyItemTest, public ::testing::WithParamInterface<MergeCase> {};

TEST_P(CurrencyMergeTest, PiecesMergeOnlyWithTheirOwnCurrency) {
    const MergeCase& c = GetParam();
    CurrencyItemController* dragged = Place(coin, {0, 0});
    // The dusty case needs the same data as the dragged piece, while the plain case needs a
    // different id, so that sharing the next piece is what allows the merge.
    CurrencyItemData& targetData = c.gemTarget ? gem : (c.targetDusty ? coin : otherCoin);
    CurrencyItemController* target = Place(targetData, {1, 0});
    if (c.draggedDusty)
        dragged->AddEffect(std::make_unique<ProbeEffect>(EffectMergeRole::Dust));
    if (c.targetDusty)
        target->AddEffect(std::make_unique<ProbeEffect>(EffectMergeRole::Dust));
    if (c.targetBubbled)
        target->AddEffect(std::make_unique<ProbeEffect>(EffectMergeRole::Bubble));
    // Only the question is asked; no merge is run, so the pieces and their effects stay as set up.
    EXPECT_EQ(dragged->CanMergeWith(*target), c.merges);
}

// Dust counts by side: a clean coin may go onto its dusty twin, but a dusty coin may not be
// dragged onto another. A bubble on the target refuses the merge even between matching coins.
INSTANTIATE_TEST_SUITE_P(
    Pairs, CurrencyMergeTest,
    ::testing::Values(MergeCase{"aCoinAndAGemWithTheSameNext", true, false, false, false, false},
                      MergeCase{"twoCoinsWithTheSameNext", false, false, false, false, true},
                      MergeCase{"aCleanCoinOntoItsDustyTwin", false, false, true, false, true},
                      MergeCase{"aDustyCoinOntoAnything", false, true, false, false, false},
                      MergeCase{"aCleanCoinOntoABubbledCoin", false, false, false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CurrencyItemTest, APieceBeingCollectedTakesNoMerge) {
    CurrencyItemController* dragged = Place(coin, {0, 0});
    CurrencyItemController* collecting = Place(otherCoin, {1, 0});
    // No frame is stepped afterwards, so the piece has to refuse from the moment of the call,
    // whether it is the dragged side, the target, or asked through the board.
    collecting->ConvertToCurrency();
    EXPECT_FALSE(dragged->CanMergeWith(*collecting));
    EXPECT_FALSE(collecting->CanMergeWith(*dragged));
    EXPECT_FALSE(manager->TryMergeItems({0, 0}, {1, 0}));
}

TEST_F(CurrencyItemTest, AMergeCanDropARealCoin) {
    // The chance is set on a2, the piece a1 leads to, and not on the pieces being merged; 1 makes
    // the drop certain.
    a2.coinSpawnProbability = 1;
    Spawn(a1, {0, 0});
    Spawn(b1, {1, 0});
    manager->TryMergeItems({0, 0}, {1, 0});
    StepSeconds(1);
    int coins = 0;
    for (ItemControllerBase* item : manager->GetAllItems())
        coins += dynamic_cast<CurrencyItemController*>(item) ? 1 : 0;
    // This also covers the merge, whose result is not checked above: without a merge there would
    // be no coin to count.
    EXPECT_EQ(coins, 1);
}

// The welcome coins of a new player's first board come off the prize stack as a real coin.
TEST(WelcomeCoinTest, TheWelcomeCoinsCanBeCollected) {
    // Declared before the run so that it is destroyed after it; the game still has its data folder
    // while it shuts down.
    lumi::test::TempDataFolder data;
    save_test::GameRun run;
    run.Start();
    run.Wait(1);
    run.prizes->CollectAllPrizes();
    run.Wait(1);
    CurrencyItemController* coins = nullptr;
    // Keeps the first currency piece found and passes over the rest.
    for (ItemControllerBase* item : run.manager->GetAllItems())
        coins = coins ? coins : dynamic_cast<CurrencyItemController*>(item);
    ASSERT_NE(coins, nullptr);
    // Value and balance are both read before the conversion: the piece leaves the board during the
    // wait, and the test compares the gain, not a fixed total.
    const int value = coins->GetCurrencyValue();
    EXPECT_GT(value, 0);
    const int before = PlayerProgress::Coins();
    coins->ConvertToCurrency();
    run.Wait(3);
    EXPECT_EQ(PlayerProgress::Coins(), before + value);
}

}  // namespace
