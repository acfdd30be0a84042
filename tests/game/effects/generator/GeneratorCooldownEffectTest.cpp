#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "engine/core/Log.h"
#include "game/effects/generator/GeneratorCooldownEffect.h"
#include "game/effects/generator/GeneratorCooldownEffectConfig.h"
#include "tests/game/support/SpecialItemFixture.h"

namespace {

// A generator whose cooldown state is saved, and a new view of it made as after a restart that
// takes the saved state back the way the save file's restore does.
class CooldownRestore : public board_test::SpecialItemFixture {
protected:
    CooldownRestore() { view = PlaceGenerator(cell); }

    GeneratorCooldownEffectData Save() const { return view->CooldownEffect()->CaptureState(); }
    // The game closes, `away` seconds pass, and the game loads the saved state onto a new view.
    void Restart(const GeneratorCooldownEffectData& saved, int64_t away) {
        manager->RemoveItemImmediate(cell);
        Step();  // the old view's rest timer goes with it
        lumi::Clock::Advance(static_cast<double>(away));
        view = PlaceGenerator(cell);
        auto restored = std::make_unique<GeneratorCooldownEffect>(&cooldownConfig);
        restored->RestoreState(saved);
        restored->AdjustCooldownForTimePassed(away);
        view->AddEffect(std::move(restored));
    }
    GeneratorCooldownEffect& Cooldown() const { return *view->CooldownEffect(); }

    const GridPos cell{3, 4};
    GeneratorItemController* view = nullptr;
};

TEST_F(CooldownRestore, ACountBelowTheLimitComesBackAndTheNextItemStartsTheRest) {
    Cooldown().generationsCount = 2;
    Restart(Save(), 60);
    EXPECT_EQ(Cooldown().generationsCount, 2);
    EXPECT_EQ(Cooldown().generatorId, "generator_3_4");
    Cooldown().IncrementGeneration(*view);
    EXPECT_TRUE(Cooldown().isOnCooldown);
}

struct TimeAway {
    int64_t seconds;
    bool stillResting;
    float remaining;
};

void PrintTo(const TimeAway& away, std::ostream* out) {
    *out << away.seconds << " s away";
}

class RestLeftAtSaving : public CooldownRestore, public ::testing::WithParamInterface<TimeAway> {};

TEST_P(RestLeftAtSaving, RunsOnOrIsOverAfterTheTimeAway) {
    Cooldown().generationsCount = 3;
    Cooldown().StartCooldown(*view);
    Wait(90);  // 30 s of rest left
    lumi::LogCapture capture;
    Restart(Save(), GetParam().seconds);
    EXPECT_EQ(Cooldown().isOnCooldown, GetParam().stillResting);
    EXPECT_NEAR(Cooldown().GetRemainingCooldownTime(), GetParam().remaining, 1.0f);
    if (GetParam().stillResting) {
        EXPECT_TRUE(time->HasTimer(Cooldown().GetTimerId()));
        EXPECT_EQ(Cooldown().generationsCount, 3);
    } else {
        EXPECT_EQ(Cooldown().generationsCount, 0);
        EXPECT_TRUE(capture.Contains("Cooldown completed during offline time for generator_3_4"));
    }
}

INSTANTIATE_TEST_SUITE_P(Away, RestLeftAtSaving,
                         ::testing::Values(TimeAway{40, false, 0}, TimeAway{10, true, 20}),
                         [](const auto& info) { return std::to_string(info.param.seconds) + "SecondsAway"; });

TEST(GeneratorCooldownEffect, WithoutAConfigItUsesItsOwnNumbers) {
    GeneratorCooldownEffect effect;
    effect.SetMaxGenerationsBeforeCooldown(7);
    effect.SetCooldownDuration(30);
    EXPECT_EQ(effect.MaxGenerationsBeforeCooldown(), 7);
    EXPECT_FLOAT_EQ(effect.CooldownDuration(), 30);
    EXPECT_TRUE(effect.effectName.empty());
}

}  // namespace
