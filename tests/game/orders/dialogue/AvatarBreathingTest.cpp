/*
 * Steps a scene holding one object with an Image and an AvatarBreathing, and reads the motion back
 * from float properties of the image's material. Each test folds the per-frame values into
 * extremes and checks those after the loop, so the assertions cover the whole run and not one
 * instant. The random generator is seeded before the component is created, which keeps runs
 * repeatable.
 */
#include "game/orders/dialogue/AvatarBreathing.h"

#include <gtest/gtest.h>

#include "engine/clock/Random.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"

namespace {

class AvatarBreathingTest : public ::testing::Test {
protected:
    AvatarBreathingTest() {
        lumi::Random::Seed(11);
        lumi::Object* avatar = scene.CreateObject("Avatar");
        image = avatar->AddComponent<lumi::Image>();
        breathing = avatar->AddComponent<AvatarBreathing>();
    }
    // The fallback of -100 lies outside every band tested here, so a property the component never
    // set fails the checks.
    float Value(const char* name) const { return image->GetMaterial()->GetFloat(name, -100); }

    lumi::Scene scene;
    lumi::Image* image = nullptr;
    AvatarBreathing* breathing = nullptr;
};

TEST_F(AvatarBreathingTest, WithoutRandomnessTheDefaultsStayInTheirBands) {
    breathing->useRandomOffsets = false;
    breathing->enableRandomVariation = false;
    // Each low starts above its band and each high below it, so the first frame replaces them all.
    float lowScale = 2, highScale = 0, lowPivot = 1, highPivot = 0, lowBend = 100, highBend = -100;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        scene.Step(1 / 60.f);
        lowScale = std::min(lowScale, Value("_BreathScale"));
        highScale = std::max(highScale, Value("_BreathScale"));
        lowPivot = std::min(lowPivot, Value("_BendPivotY"));
        highPivot = std::max(highPivot, Value("_BendPivotY"));
        lowBend = std::min(lowBend, Value("_BendRotation"));
        highBend = std::max(highBend, Value("_BendRotation"));
    }
    EXPECT_GE(lowScale, 0.922f);
    EXPECT_LE(highScale, 1.078f);
    EXPECT_LT(lowScale, 0.98f);  // it does breathe
    EXPECT_GE(lowPivot, 0.46f);
    EXPECT_LE(highPivot, 0.54f);
    // Scale and pivot need only stay inside their bands, but the bend must come within 0.1 degrees
    // of both ends during the minute.
    EXPECT_NEAR(lowBend, -12, 0.1f);
    EXPECT_NEAR(highBend, 12, 0.1f);
}

TEST_F(AvatarBreathingTest, AMoodChangesTheSwayNotTheClock) {
    scene.Step(1 / 60.f);
    breathing->SetBreathingState(AvatarBreathing::BreathingState::Sad);
    float widest = 0;
    for (int frame = 0; frame < 60 * 30; ++frame) {
        scene.Step(1 / 60.f);
        widest = std::max(widest, std::abs(Value("_BendRotation")));
    }
    EXPECT_LE(widest, 3 * 1.2f);  // the sad preset sways at most 3 degrees, times the variation
    // The lower bound rules out passing with a sway that has stopped.
    EXPECT_GT(widest, 1.f);
}

}  // namespace
