/*
 * Steps a scene frame by frame to check two looping or one-shot UI animations, a shine that sweeps
 * over an image and a badge that pulses in scale. The shine is read back through its location and
 * the image's material, the pulse through the local scale.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/ui/Indicator.h"
#include "game/screens/ui/UIShineController.h"

namespace {

using lumi::Object;
using lumi::Vec2;

constexpr float kFrame = 1 / 60.f;

class UIEffectsTest : public ::testing::Test {
protected:
    void RunFor(float seconds) {
        // Rounds to whole frames, so 0.5 s is 30 steps even if the division gives slightly less.
        for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame)); i < n; ++i)
            scene.Step(kFrame);
    }
    // An image whose shine is set up before it shows, as a template does.
    UIShineController* Shine(bool loop, lumi::Material material = {}) {
        Object* object = scene.CreateObject("Star");
        // Kept inactive while it is put together, so loop and loopDelay are set before the shine
        // starts.
        object->SetActive(false);
        image = object->AddComponent<lumi::Image>();
        image->SetMaterial(material);
        auto* shine = object->AddComponent<UIShineController>();
        shine->loop = loop;
        shine->loopDelay = 0.5f;
        object->SetActive(true);
        return shine;
    }

    lumi::Scene scene;
    lumi::Image* image = nullptr;
};

TEST_F(UIEffectsTest, ASweepCrossesThePictureAndRestsBeyondIt) {
    UIShineController* shine = Shine(false, lumi::Material("grayscale"));
    EXPECT_EQ(image->GetMaterial()->Effect(), "shine");
    EXPECT_FLOAT_EQ(image->GetMaterial()->GetFloat("_ShineWidth"), 0.1f);
    RunFor(0.5f);
    // The values fit an even sweep from -1 to 2 in one second: -1 + 3 * 0.5 = 0.5.
    EXPECT_NEAR(shine->ShineLocation(), 0.5f, 0.1f);
    RunFor(0.6f);
    EXPECT_FLOAT_EQ(shine->ShineLocation(), 2);
    RunFor(1);
    EXPECT_FLOAT_EQ(shine->ShineLocation(), 2);
    shine->StopShine();
    EXPECT_FLOAT_EQ(shine->ShineLocation(), -1);
}

TEST_F(UIEffectsTest, ALoopingSweepStartsAgainAfterItsPause) {
    UIShineController* shine = Shine(true);
    RunFor(1.3f);
    EXPECT_FLOAT_EQ(shine->ShineLocation(), 2);
    RunFor(0.4f);
    // At 1.7 s the one-second sweep and the 0.5 s pause are over, and 0.2 s of the next sweep
    // gives about -0.4.
    EXPECT_LT(shine->ShineLocation(), 0);
}

TEST_F(UIEffectsTest, ShinePropertiesAreWrittenAsTheyAreGiven) {
    UIShineController* shine = Shine(false);
    shine->UpdateShineProperties({}, 0.3f, {}, 0.2f);
    const lumi::Material& material = *image->GetMaterial();
    EXPECT_FLOAT_EQ(material.GetFloat("_ShineWidth"), 0.3f);
    EXPECT_FLOAT_EQ(material.GetFloat("_ShineSoftness"), 0.2f);
    EXPECT_FLOAT_EQ(material.GetFloat("_ShineAngle"), 45);
    EXPECT_FLOAT_EQ(material.GetFloat("_ShineColor.a"), 0.5f);
}

TEST_F(UIEffectsTest, AnIndicatorPulsesAroundTheScaleItStartedWith) {
    Object* badge = scene.CreateObject("Badge");
    badge->Rect().SetLocalScale({2, 2});
    auto* indicator = badge->AddComponent<Indicator>();
    RunFor(0.8f);
    // The pulse multiplies the starting scale: 2 * 1.2 = 2.4 at its peak, and back to 2 after
    // another 0.8 s.
    EXPECT_NEAR(badge->Rect().LocalScale().x, 2.4f, 0.02f);
    RunFor(0.8f);
    EXPECT_NEAR(badge->Rect().LocalScale().x, 2, 0.02f);
    RunFor(0.4f);
    // Stopped part-way through a pulse, so the exact 2 shows that the starting scale is put back
    // and not just left where it was.
    indicator->StopAnimation();
    EXPECT_EQ(badge->Rect().LocalScale(), (Vec2{2, 2}));
    RunFor(0.4f);
    EXPECT_EQ(badge->Rect().LocalScale(), (Vec2{2, 2}));
    indicator->RestartAnimation();
    RunFor(0.4f);
    EXPECT_GT(badge->Rect().LocalScale().x, 2.1f);
}

}  // namespace
