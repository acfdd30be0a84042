/*
 * Drives the particle effect manager by hand-stepped frames and checks how instances are lent out,
 * returned and destroyed. The fixture registers three entries that cover a pooled effect, an
 * unpooled one and one without a template, and counts the calls to their shared factory. Comparing
 * that count with the idle and active counts tells reuse from new creation. The last test leaves
 * the fixture aside and runs the shipped effect list directly through its particle systems.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/board/assets/DataAssets.h"
#include "game/effects/particles/EffectManager.h"
#include "game/effects/particles/ParticleEffectList.h"

namespace {

constexpr float kFrame = 1 / 60.f;

// A manager with a pooled burst ("Pop", five ready, back after 1 s) and one made afresh for
// every play ("Flash", gone after 0.5 s).
class EffectManagerTest : public ::testing::Test {
protected:
    EffectManagerTest() {
        auto burst = [this](lumi::Object& parent) {
            // Counts real creations, which is how the tests see whether a play reused an instance.
            ++made;
            lumi::Object* object = parent.CreateChild("Burst");
            object->AddComponent<lumi::ParticleSystem>()->Config().bursts = {{0, 3}};
            return object;
        };
        manager = scene.CreateObject("EffectManager")
                      ->AddComponent<EffectManager>(std::vector<EffectData>{
                          {"Pop", burst, 1.0f, true, 5},
                          {"Flash", burst, 0.5f, false, 5},
                          {"Nothing", nullptr, 1.0f, true, 5},
                      });
    }
    void StepSeconds(float seconds) {
        // Adding 0.5 rounds to the nearest frame, as the cast alone cuts off: 1.1 s gives 66.5 and
        // so 66 frames, and a product just under a whole number does not lose one.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i)
            scene.Step(kFrame);
    }

    lumi::Scene scene;
    EffectManager* manager = nullptr;
    int made = 0;
};

TEST_F(EffectManagerTest, APoolGrowsWithDemandAndTakesItsInstancesBackAfterTheirTime) {
    // Only "Pop" is filled in advance. "Flash" names five as well but is not pooled, and "Nothing"
    // has no factory to call.
    EXPECT_EQ(made, 5);
    EXPECT_EQ(manager->IdleCount("Pop"), 5);
    lumi::LogCapture log;
    std::vector<lumi::Object*> out;
    for (int i = 0; i < 6; ++i)
        out.push_back(manager->PlayEffect("Pop", {100, 200}));
    EXPECT_TRUE(log.Contains(lumi::LogLevel::Info, "Pool for 'Pop' is empty, creating new instance"));
    EXPECT_EQ(made, 6);
    EXPECT_EQ(manager->ActiveCount("Pop"), 6);
    EXPECT_TRUE(out.back()->ActiveSelf());
    EXPECT_EQ(out.back()->Rect().Position(), (lumi::Vec2{100, 200}));
    EXPECT_TRUE(out.back()->GetComponent<lumi::ParticleSystem>()->IsPlaying());

    StepSeconds(1.1f);
    EXPECT_EQ(manager->ActiveCount("Pop"), 0);
    // The sixth instance, made on demand, stays in the pool instead of being destroyed.
    EXPECT_EQ(manager->IdleCount("Pop"), 6);
    EXPECT_FALSE(out.front()->ActiveSelf());
    EXPECT_EQ(out.front()->Parent(), &manager->GetObject());
}

TEST_F(EffectManagerTest, AStoppedInstanceIsQueuedOnceAndItsOldReturnLeavesANewPlayAlone) {
    lumi::Object* first = manager->PlayEffect("Pop", {0, 0});
    StepSeconds(0.5f);
    manager->StopEffect("Pop");
    // Four never played plus the stopped one. A count of six would mean it had been queued twice.
    EXPECT_EQ(manager->IdleCount("Pop"), 5);
    // Four others are older in the queue: the stopped one comes out fifth.
    for (int i = 0; i < 5; ++i)
        manager->PlayEffect("Pop", {0, 0});
    EXPECT_TRUE(first->ActiveSelf());
    // The first play started at 0 s and was due back at 1 s; the second started at 0.5 s and is
    // due at 1.5 s. The clock now reads 1.1 s, between the two, and the next step takes it to 1.6
    // s.
    StepSeconds(0.6f);  // past the first play's 1 s, not the second's
    EXPECT_TRUE(first->ActiveSelf()) << "the first play's return was called off";
    EXPECT_EQ(manager->ActiveCount("Pop"), 5);
    StepSeconds(0.5f);
    EXPECT_EQ(manager->IdleCount("Pop"), 5);
}

TEST_F(EffectManagerTest, AnUnpooledEffectIsMadeForEachPlayAndDestroyedAfterItsTime) {
    lumi::Object* a = manager->PlayEffect("Flash", {0, 0});
    lumi::Object* b = manager->PlayEffect("Flash", {0, 0});
    EXPECT_NE(a, b);
    // Five from filling the pool and one for each of the two plays.
    EXPECT_EQ(made, 7);
    // A Ref turns false once its object is destroyed, whereas the raw pointer could not be asked.
    lumi::Ref<lumi::Object> watched(a);
    StepSeconds(0.6f);
    EXPECT_FALSE(watched);
}

TEST_F(EffectManagerTest, UnknownNamesAndEntriesWithoutATemplateAreRefused) {
    lumi::LogCapture log;
    EXPECT_EQ(manager->PlayEffect("Missing", {0, 0}), nullptr);
    EXPECT_EQ(manager->PlayEffect("Nothing", {0, 0}), nullptr);
    EXPECT_TRUE(log.Contains(lumi::LogLevel::Warning, "Effect 'Missing' not found in EffectManager!"));
    EXPECT_TRUE(log.Contains(lumi::LogLevel::Warning, "Effect 'Nothing' not found in EffectManager!"));
}

// With a parent given, the position is local to that parent. Stopping has to move the instance
// back under the manager, not merely hide it where it is.
TEST_F(EffectManagerTest, PlayedUnderAParentItSitsThereAndComesBackToTheManager) {
    lumi::Object* holder = scene.CreateObject("Holder");
    holder->Rect().Place({0, 0}, {300, 400}, {10, 10});
    lumi::Object* instance = manager->PlayEffect("Pop", *holder, {5, 0});
    EXPECT_EQ(instance->Parent(), holder);
    EXPECT_EQ(instance->Rect().LocalPosition(), (lumi::Vec2{5, 0}));
    manager->StopAllEffects();
    EXPECT_EQ(instance->Parent(), &manager->GetObject());
}

TEST(ParticleEffectListTest, EveryShippedBurstThrowsItsParticlesAtOnce) {
    DataAssets::ResetForTests();
    const auto* list = DataAssets::Find<ParticleEffectList>("ParticleEffects");
    ASSERT_NE(list, nullptr);
    lumi::Scene scene;
    lumi::Object* root = scene.CreateObject("Root");
    for (const EffectData& entry : list->ToEffectData()) {
        SCOPED_TRACE(entry.effectName);
        lumi::Object* burst = entry.effectPrefab(*root);
        auto* particles = burst->GetComponent<lumi::ParticleSystem>();
        ASSERT_NE(particles, nullptr);
        particles->Play();
        // A single frame is enough for the whole burst to be out; particles that trickled in later
        // would leave the count too low here.
        particles->Simulate(kFrame);
        EXPECT_GT(particles->ParticleCount(), 4);
        // The entry's duration is when the pool would reclaim the instance, so particles still
        // alive after it would be cut off in view.
        particles->Simulate(entry.duration);
        EXPECT_FALSE(particles->IsAlive()) << "a burst dies out before the pool takes it back";
    }
    DataAssets::ResetForTests();
}

}  // namespace
