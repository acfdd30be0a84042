#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"

namespace lumi {

// A number picked evenly between two bounds for each particle.
struct FloatRange {
    float min = 0, max = 0;
};

// Where particles live: under the emitter (they move with it) or in the world (they stay
// where they were emitted).
enum class SimulationSpace { Local, World };

struct ParticleBurst {
    float time = 0;  // seconds into each cycle
    int count = 0;
};

// How a particle system emits and moves its particles. Distances are pixels, times seconds,
// angles degrees counter-clockwise from +x (90 is up); y is up, so gravity {0, -500} pulls down.
struct ParticleConfig {
    float duration = 1;  // length of one emission cycle
    bool looping = true;
    bool playOnStart = false;
    float rate = 10;  // particles a second while playing
    std::vector<ParticleBurst> bursts;
    int maxParticles = 500;

    FloatRange lifetime{1, 1};
    FloatRange speed{100, 100};
    FloatRange angle{0, 360};  // direction of the start velocity
    FloatRange size{10, 10};
    Color startColorA = Color::White();  // each particle starts at a colour between A and B
    Color startColorB = Color::White();
    float emitRadius = 0;  // particles start within this distance of the pivot

    Vec2 gravity{};
    // Colour and size over a particle's life: its start values multiplied by these,
    // blended from the first (at birth) to the second (at death).
    Color birthTint = Color::White();
    Color deathTint = Color::White();
    float deathSizeScale = 1;

    SimulationSpace space = SimulationSpace::Local;  // set before emitting: particles keep their coordinates
    std::string sprite;                              // "" draws plain squares
    uint32_t seed = 1;
};

struct Particle {
    Vec2 position;  // pixels, in the simulation space (local: relative to the pivot)
    Vec2 velocity;
    float age = 0;
    float lifetime = 1;
    float startSize = 0;
    Color startColor;
};

// One particle as drawn: a square of `size` pixels centred on `center` in world (screen) space.
// The renderer multiplies `color` by the graphic's colour and its canvas groups like any graphic.
struct ParticleQuad {
    Vec2 center;
    float size = 0;
    Color color;
};

// A small CPU particle emitter drawn among the user interface (a graphic that takes no hits).
class ParticleSystem : public Graphic {
public:
    ParticleSystem() : Graphic(false) {}

    ParticleConfig& Config() { return config_; }
    const ParticleConfig& Config() const { return config_; }

    // Starts emitting from the start of a cycle; the random sequence restarts from the seed.
    void Play();
    // Stops emitting; live particles finish their lives unless cleared.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    // Emits this many at once, playing or not.
    void Emit(int count);
    // Emitting, or not yet done with a cycle that has not run out.
    bool IsPlaying() const { return playing_; }
    // Playing or with particles still alive.
    bool IsAlive() const { return playing_ || !particles_.empty(); }

    // Advances by a time step (Update does it every frame with the frame's delta).
    void Simulate(float seconds);

    const std::vector<Particle>& Particles() const { return particles_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    std::vector<ParticleQuad> Quads() const;

protected:
    void Start() override;
    void Update() override;

private:
    void EmitOne();
    void Age(float seconds);
    void RunEmission(float seconds);
    // Bursts whose time lies in [from, to) of the cycle.
    void EmitBursts(float from, float to);
    float Pick(FloatRange range);
    // The emitter's origin in the simulation space.
    Vec2 Origin() const;

    ParticleConfig config_;
    std::vector<Particle> particles_;
    std::mt19937 random_{1};
    bool playing_ = false;
    float cycleTime_ = 0;
    float pending_ = 0;  // fraction of a particle owed to the rate
};

}  // namespace lumi
