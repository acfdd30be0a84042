/*
 * Steps particle systems by hand with Simulate and reads back their particles, so the results
 * depend on the seconds passed in and not on a clock. The fixture's settings keep counts
 * predictable, with no steady rate, no speed and a ten second life, and each test then changes
 * what it is about. The last test runs the scene's frames instead, to check how a system starts
 * and when it stands still.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/RectTransform.h"

namespace lumi {
namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    ParticleSystemTest() {
        emitter = scene.CreateObject("Sparkles");
        emitter->Rect().Place({0, 0}, {100, 200}, {10, 10});
        particles = emitter->AddComponent<ParticleSystem>();
        config().rate = 0;
        // Ten seconds outlast the simulated time of the tests that keep this value, so in those no
        // particle dies during a count.
        config().lifetime = {10, 10};
        config().speed = {0, 0};
    }
    ParticleConfig& config() { return particles->Config(); }

    Scene scene;
    Object* emitter;
    ParticleSystem* particles;
};

TEST_F(ParticleSystemTest, EmitsAtItsRateAndInBurstsEachCycle) {
    config().rate = 10;
    config().bursts = {{0, 5}, {0.5f, 2}};
    particles->Play();
    particles->Simulate(0.4f);
    // 5 from the burst at 0, and 10 per second for 0.4 s gives 4 more.
    EXPECT_EQ(particles->ParticleCount(), 5 + 4);
    particles->Simulate(0.4f);  // passes the burst at 0.5
    EXPECT_EQ(particles->ParticleCount(), 9 + 4 + 2);
    particles->Simulate(0.4f);  // into the next cycle: its burst at 0 again
    // After 1.2 s the rate has given 12 and the bursts 5 + 2 + 5 = 12, together 24.
    EXPECT_EQ(particles->ParticleCount(), 15 + 4 + 5);
    EXPECT_TRUE(particles->IsPlaying());
}

TEST_F(ParticleSystemTest, OneShotStopsEmittingAndDiesOut) {
    config().looping = false;
    config().lifetime = {0.5f, 0.5f};
    config().bursts = {{0, 3}};
    particles->Play();
    particles->Simulate(0.3f);
    EXPECT_EQ(particles->ParticleCount(), 3);
    // The particles reach an age of 1.1 s here, well past their life of 0.5 s.
    particles->Simulate(0.8f);  // past the cycle: no more bursts; the first ones die
    EXPECT_FALSE(particles->IsPlaying());
    EXPECT_EQ(particles->ParticleCount(), 0);
    EXPECT_FALSE(particles->IsAlive());
}

TEST_F(ParticleSystemTest, StopKeepsLiveParticlesUnlessCleared) {
    config().rate = 100;
    config().maxParticles = 20;
    particles->Play();
    particles->Simulate(1);
    EXPECT_EQ(particles->ParticleCount(), 20);  // capped
    particles->Stop();
    // Two seconds old at the end of this step, the particles are still far from their ten second
    // life, so only clearing could remove them.
    particles->Simulate(1);
    EXPECT_EQ(particles->ParticleCount(), 20);
    EXPECT_TRUE(particles->IsAlive());
    particles->Stop(true);
    EXPECT_FALSE(particles->IsAlive());
}

TEST_F(ParticleSystemTest, GravityAndLifeTintShapeEachParticle) {
    config().gravity = {0, -100};
    config().lifetime = {1, 1};
    config().size = {10, 10};
    config().deathSizeScale = 0;
    config().startColorA = config().startColorB = Color{1, 0.5f, 0, 1};
    config().deathTint = Color{1, 1, 1, 0};
    particles->Emit(1);
    particles->Simulate(0.5f);
    const Particle& p = particles->Particles().at(0);
    // The velocity is updated before the position: -100 x 0.5 = -50, then -50 x 0.5 = -25. Moving
    // first would leave the particle at 0.
    EXPECT_FLOAT_EQ(p.velocity.y, -50);
    EXPECT_FLOAT_EQ(p.position.y, -25);
    ParticleQuad quad = particles->Quads().at(0);
    // Half of the one second life is over, so the size is halfway from 10 to 0. The tint is
    // halfway from opaque to clear white, which halves the alpha and leaves the colour alone.
    EXPECT_FLOAT_EQ(quad.size, 5);
    EXPECT_EQ(quad.color, (Color{1, 0.5f, 0, 0.5f}));
    EXPECT_EQ(quad.center, (Vec2{100, 175}));  // local space: relative to the pivot
}

TEST_F(ParticleSystemTest, LocalParticlesFollowTheEmitterWorldOnesStay) {
    Object* trail = emitter->CreateChild("Trail");
    trail->Rect().Place({0, 0}, {0, 0}, {10, 10});
    auto* world = trail->AddComponent<ParticleSystem>();
    // Trail is a child of the emitter and moves with it, so the space setting alone makes its
    // particle stay at (100, 200).
    world->Config().space = SimulationSpace::World;
    particles->Emit(1);
    world->Emit(1);
    emitter->Rect().SetPosition({400, 500});
    EXPECT_EQ(particles->Quads().at(0).center, (Vec2{400, 500}));
    EXPECT_EQ(world->Quads().at(0).center, (Vec2{100, 200}));
}

TEST_F(ParticleSystemTest, SameSeedSameParticles) {
    config().speed = {50, 150};
    config().size = {5, 20};
    config().bursts = {{0, 10}};
    ParticleSystem* twin = scene.CreateObject("Twin")->AddComponent<ParticleSystem>();
    // No seed is set in this test, so both systems have to start from the same one. They also get
    // the same steps, since the order of the random draws depends on them.
    twin->Config() = config();
    particles->Play();
    twin->Play();
    particles->Simulate(0.1f);
    twin->Simulate(0.1f);
    ASSERT_EQ(particles->ParticleCount(), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(particles->Particles()[i].velocity, twin->Particles()[i].velocity);
        EXPECT_EQ(particles->Particles()[i].startSize, twin->Particles()[i].startSize);
    }
    // A generator that repeats one number would pass the loop above; this rules it out.
    EXPECT_NE(particles->Particles()[0].startSize, particles->Particles()[1].startSize);
}

TEST_F(ParticleSystemTest, PlaysOnStartAndRunsWithTheFrames) {
    config().playOnStart = true;
    config().rate = 60;
    Object* other = scene.CreateObject("Other");
    auto* idle = other->AddComponent<ParticleSystem>();
    idle->Config().rate = 60;
    for (int i = 0; i < 30; ++i)
        scene.Step(1 / 60.f);
    // 30 frames of 1/60 s make 0.5 s, at 60 per second 30 particles. The tolerance of 1 absorbs
    // rounding in the summed frame times.
    EXPECT_NEAR(particles->ParticleCount(), 30, 1);
    // Same rate, but playOnStart was not set on it.
    EXPECT_EQ(idle->ParticleCount(), 0);
    emitter->SetActive(false);  // a hidden emitter stands still
    for (int i = 0; i < 30; ++i)
        scene.Step(1 / 60.f);
    EXPECT_NEAR(particles->ParticleCount(), 30, 1);
}

}  // namespace
}  // namespace lumi
