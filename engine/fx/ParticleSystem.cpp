/*
 * Steps a list of particles through time and turns it into coloured squares to draw. Each step
 * first ages and moves the live particles and then, while playing, emits the bursts and the steady
 * flow, so a new particle starts at age zero and first moves in the following step. Random values
 * come from one generator, so the order of the picks is part of what a seed reproduces.
 */
#include "engine/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace lumi {

// Live particles are kept; only the cycle, the owed fraction and the random sequence start afresh.
void ParticleSystem::Play() {
    playing_ = true;
    cycleTime_ = 0;
    pending_ = 0;
    random_.seed(config_.seed);
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear)
        Clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i)
        EmitOne();
}

void ParticleSystem::Start() {
    if (config_.playOnStart)
        Play();
}

void ParticleSystem::Update() {
    Simulate(Time::DeltaTime());
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0)
        return;
    Age(seconds);
    if (playing_)
        RunEmission(seconds);
}

void ParticleSystem::Age(float seconds) {
    std::erase_if(particles_, [&](Particle& p) {
        p.age += seconds;
        if (p.age >= p.lifetime)
            return true;
        // Velocity changes before position, so the move uses the new velocity: from rest, gravity
        // {0, -500} and a step of 0.1 s give a speed of 50 downwards and a move of 5 pixels.
        p.velocity += config_.gravity * seconds;
        p.position += p.velocity * seconds;
        return false;
    });
}

void ParticleSystem::RunEmission(float seconds) {
    float end = cycleTime_ + seconds;
    EmitBursts(cycleTime_, std::min(end, config_.duration));
    // The fraction is carried between steps: a rate of 10 and steps of 0.25 s owe 2.5, so 2 are
    // emitted and 0.5 is kept, and the next step emits 3.
    pending_ += config_.rate * seconds;
    int owed = static_cast<int>(pending_);
    pending_ -= static_cast<float>(owed);
    Emit(owed);

    if (end < config_.duration) {
        cycleTime_ = end;
    } else if (config_.looping && config_.duration > 0) {
        // With a duration of 1, a step from 0.9 to 1.2 has run the bursts in [0.9, 1) above; here
        // it wraps to 0.2 and runs those in [0, 0.2), so a burst at time 0 is not lost.
        cycleTime_ = std::fmod(end, config_.duration);
        EmitBursts(0, cycleTime_);
    } else {
        playing_ = false;
    }
}

void ParticleSystem::EmitBursts(float from, float to) {
    for (const ParticleBurst& burst : config_.bursts) {
        // The upper bound is left out, so a burst lying exactly where two steps meet fires in the
        // second one only.
        if (burst.time >= from && burst.time < to)
            Emit(burst.count);
    }
}

void ParticleSystem::EmitOne() {
    // At the cap a particle is dropped, not put off: `pending_` has already been reduced for it.
    if (static_cast<int>(particles_.size()) >= config_.maxParticles)
        return;
    Particle p;
    float radians = Pick(config_.angle) * std::numbers::pi_v<float> / 180.f;
    Vec2 direction{std::cos(radians), std::sin(radians)};
    p.velocity = direction * Pick(config_.speed);
    float offsetAngle = Pick({0, 2 * std::numbers::pi_v<float>});
    // Area grows with the square of the radius, so the square root spreads the starts evenly over
    // the disc; a plain pick would crowd the centre.
    float offset = config_.emitRadius * std::sqrt(Pick({0, 1}));
    p.position = Origin() + Vec2{std::cos(offsetAngle), std::sin(offsetAngle)} * offset;
    // The floor keeps the lifetime above zero, because Quads divides by it.
    p.lifetime = std::max(Pick(config_.lifetime), 1e-3f);
    p.startSize = Pick(config_.size);
    p.startColor = Color::Lerp(config_.startColorA, config_.startColorB, Pick({0, 1}));
    particles_.push_back(p);
}

float ParticleSystem::Pick(FloatRange range) {
    // Equal or reversed bounds give `min` and draw nothing from the generator, so turning a range
    // into a fixed value shifts the picks that follow.
    if (range.max <= range.min)
        return range.min;
    return std::uniform_real_distribution<float>(range.min, range.max)(random_);
}

Vec2 ParticleSystem::Origin() const {
    // World particles take the emitter's position once, at birth; local ones start around zero and
    // are placed by Quads.
    return config_.space == SimulationSpace::World ? Rect().Position() : Vec2{};
}

std::vector<ParticleQuad> ParticleSystem::Quads() const {
    std::vector<ParticleQuad> quads;
    quads.reserve(particles_.size());
    bool local = config_.space == SimulationSpace::Local;
    Affine toWorld = Rect().LocalToWorld();
    // Only the horizontal scale counts for size, and fabs keeps a mirrored emitter from giving
    // negative sizes.
    float scale = local ? std::fabs(Rect().LossyScale().x) : 1;
    for (const Particle& p : particles_) {
        // Age removes a particle once its age reaches its lifetime, so this runs from 0 to just
        // under 1.
        float life = p.age / p.lifetime;
        Color tint = Color::Lerp(config_.birthTint, config_.deathTint, life);
        Color c = p.startColor;
        float size = p.startSize * Lerp(1, config_.deathSizeScale, life) * scale;
        quads.push_back({local ? toWorld.Apply(p.position) : p.position,
                         size,
                         {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}});
    }
    return quads;
}

}  // namespace lumi
