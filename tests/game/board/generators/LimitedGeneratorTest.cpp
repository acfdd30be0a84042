/*
 * Follows a generator with a fixed number of uses from its first tap until it leaves the board. A
 * generation takes one use and one energy, and the remaining uses drive the text, the tint and the
 * final removal. The fixture fills the data and configs, then spawns the view from them; the tests
 * tap it or set its remaining uses directly, as a load would. Unlike the plain generator it has no
 * wait between items and does not count towards a rest.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/TextBase.h"
#include "game/board/generators/LimitedGeneratorItemController.h"
#include "game/board/items/LimitedGeneratorItemData.h"
#include "game/effects/generator/GeneratorCooldownEffect.h"
#include "game/effects/generator/GeneratorLimitedUseEffect.h"
#include "game/effects/generator/GeneratorLimitedUseEffectConfig.h"
#include "tests/game/support/SpecialItemFixture.h"

namespace {

// A limited generator of three uses at (3, 4), with the generator's deck and rest settings.
class LimitedGeneratorTest : public board_test::SpecialItemFixture {
protected:
    LimitedGeneratorTest() {
        usesConfig.effectName = "GeneratorLimitedUse";
        usesConfig.maxGenerations = 3;
        limited.SetAssetName("TestLimitedGenerator");
        limited.itemId = limited.itemName = "limited";
        limited.icon = "emoji:🧳";
        limited.isGenerator = true;
        limited.cooldownConfig = &cooldownConfig;
        limited.limitedUseConfig = &usesConfig;
        limited.deckEntries = generator.deckEntries;
        // Spawned last, when the data is complete. The cast gives null if the board made another
        // kind of view, which the first test asserts against.
        view = dynamic_cast<LimitedGeneratorItemController*>(Spawn(limited, home));
    }
    // A tap, and time for the item it may produce to fly off the generator.
    void TapIt() {
        Tap(CellCentre(home));
        StepSeconds(0.6f);
    }
    std::string UsesText() const { return view->usesRemainingText->GetText(); }
    lumi::Color Tint() const { return view->ItemImage()->GetColor(); }

    const GridPos home{3, 4};
    // The item data keeps the address of this config, so a test can change the limit here and
    // spawn again to get it.
    GeneratorLimitedUseEffectConfig usesConfig;
    LimitedGeneratorItemData limited;
    LimitedGeneratorItemController* view = nullptr;
};

TEST_F(LimitedGeneratorTest, UsesCountDownWithoutASpawnCooldownUntilItLeavesTheBoard) {
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(UsesText(), "3");
    TapIt();
    EXPECT_EQ(ItemsBesides(home), 0) << "the first tap selects";
    TapIt();
    EXPECT_EQ(UsesText(), "2");
    EXPECT_EQ(PlayerProgress::Energy(), 9);
    EXPECT_EQ(Tint(), usesConfig.readyColor);

    TapIt();  // well within 5 s: a limited generator has no spawn cooldown
    EXPECT_EQ(UsesText(), "1");
    EXPECT_EQ(Tint(), usesConfig.lowUsesColor);

    // Tapped without the time step of the helper, so the empty look can be checked before the
    // generator is gone. Three uses have taken energy from 10 to 7.
    Tap(CellCentre(home));  // the last use: the generator starts to leave at once
    EXPECT_EQ(UsesText(), "0");
    EXPECT_EQ(Tint(), usesConfig.emptyColor);
    EXPECT_TRUE(view->emptyVisuals->ActiveSelf());
    EXPECT_EQ(PlayerProgress::Energy(), 7);
    StepSeconds(0.75f);
    EXPECT_EQ(manager->GetItem(home), nullptr);
    EXPECT_EQ(ItemsBesides(home), 3);
}

TEST_F(LimitedGeneratorTest, ItNeverRestsByCounting) {
    // More than the three items after which the generator's rest settings start a rest. One
    // selecting tap and five uses leave 10 - 5 = 5.
    usesConfig.maxGenerations = 10;
    manager->RemoveItemImmediate(home);
    view = dynamic_cast<LimitedGeneratorItemController*>(Spawn(limited, home));
    TapIt();
    for (int i = 0; i < 5; ++i)
        TapIt();
    EXPECT_EQ(view->GetRemainingUses(), 5);
    EXPECT_FALSE(view->CooldownEffect()->isOnCooldown);
    EXPECT_EQ(view->CooldownEffect()->generationsCount, 0);
}

TEST_F(LimitedGeneratorTest, WithNoEnergyTheUsesStay) {
    PlayerProgress::SetEnergy(0, false, false);
    TapIt();
    TapIt();
    EXPECT_EQ(windowsShown, std::vector<std::string>{"OutOfEnergyWindow"});
    EXPECT_EQ(view->GetRemainingUses(), 3);
}

TEST_F(LimitedGeneratorTest, AnEmptyOneIsNeverSelectedByATap) {
    // Sets the remaining uses to zero directly, without the last tap that would produce an item.
    view->LimitedUseEffect()->SetState(0);
    board_test::SignalLog log;
    TapIt();
    TapIt();
    EXPECT_TRUE(log.Only({"ItemSelected"}).empty());
    EXPECT_EQ(ItemsBesides(home), 0);
}

struct RestoredUses {
    int saved;
    bool staysOnBoard;
};

// googletest finds this by argument lookup, so it has to stay in the namespace of the type it
// prints.
void PrintTo(const RestoredUses& uses, std::ostream* out) {
    *out << uses.saved << " uses left";
}

class RestoredLimitedGenerator : public LimitedGeneratorTest,
                                 public ::testing::WithParamInterface<RestoredUses> {};

TEST_P(RestoredLimitedGenerator, ComesBackWithItsSavedUsesAndLeavesWhenItHasNone) {
    // The view was spawned with three uses; loading replaces what remains but not the maximum.
    view->SetLimitedGeneratorStateFromLoad(GetParam().saved);
    EXPECT_EQ(view->GetRemainingUses(), GetParam().saved);
    EXPECT_EQ(view->LimitedUseEffect()->MaxGenerations(), 3) << "the maximum comes from the config";
    StepSeconds(0.75f);
    // Two uses keep it on the board, while zero makes it leave within the 0.75 s just stepped,
    // with no tap needed.
    EXPECT_EQ(manager->GetItem(home) != nullptr, GetParam().staysOnBoard);
}

// The case names, "2UsesLeft" and "0UsesLeft", have to be unique and made of letters, digits or
// underscores for googletest to accept them.
INSTANTIATE_TEST_SUITE_P(Uses, RestoredLimitedGenerator,
                         ::testing::Values(RestoredUses{2, true}, RestoredUses{0, false}),
                         [](const auto& info) { return std::to_string(info.param.saved) + "UsesLeft"; });

}  // namespace
