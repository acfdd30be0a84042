/*
 * Turns the particle asset into entries the effect pool can play. Read gives each row the settings
 * of a one-shot burst and then lets the row's own fields replace some of them. ToEffectData wraps
 * each entry in a template that builds one particle object from a copy of its settings.
 */
#include "game/effects/particles/ParticleEffectList.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "game/board/assets/AssetReader.h"

namespace {

// Two numbers give the bounds and one gives a fixed value: [80, 200] becomes 80 to 200, and [5]
// becomes 5 to 5. A list of any other length leaves the range as it was.
void ReadRange(AssetReader& reader, const char* member, lumi::FloatRange& range) {
    std::vector<float> bounds;
    reader.Field(member, bounds);
    if (bounds.size() == 2)
        range = {bounds[0], bounds[1]};
    else if (bounds.size() == 1)
        range = {bounds[0], bounds[0]};
}

void ReadBurst(AssetReader& burst, ParticleEffectList::Entry& entry) {
    lumi::ParticleConfig& p = entry.particles;
    burst.Field("count", entry.count);
    ReadRange(burst, "lifetime", p.lifetime);
    ReadRange(burst, "speed", p.speed);
    ReadRange(burst, "angle", p.angle);
    ReadRange(burst, "size", p.size);
    burst.Field("colorA", p.startColorA);
    burst.Field("colorB", p.startColorB);
    burst.Field("deathTint", p.deathTint);
    burst.Field("deathSizeScale", p.deathSizeScale);
    burst.Field("emitRadius", p.emitRadius);
    burst.Field("sprite", p.sprite);
    std::vector<float> gravity;
    burst.Field("gravity", gravity);
    // Gravity needs exactly two values, x and y; otherwise the config's default stays.
    if (gravity.size() == 2)
        p.gravity = {gravity[0], gravity[1]};
}

}  // namespace

void ParticleEffectList::Read(AssetReader& reader) {
    reader.List("effects", effects, [](AssetReader& row, Entry& entry) {
        // A one-shot burst: everything at the start, nothing after.
        entry.particles.looping = false;
        entry.particles.rate = 0;
        entry.particles.duration = 0.1f;
        // These two are only defaults and must be set before ReadBurst, which may replace them
        // from the row. Looping, rate and the emission length have no field of their own there.
        entry.particles.deathTint = lumi::Color::Clear();
        entry.particles.deathSizeScale = 0.4f;
        row.Field("effectName", entry.effectName);
        // This is how long the instance stays out, apart from the 0.1 s emission length in
        // particles.duration.
        row.Field("duration", entry.duration);
        row.Field("useObjectPool", entry.useObjectPool);
        row.Field("poolSize", entry.poolSize);
        ReadBurst(row, entry);
    });
}

std::vector<EffectData> ParticleEffectList::ToEffectData() const {
    std::vector<EffectData> data;
    for (const Entry& entry : effects) {
        // The template captures this copy by value, so it goes on working after the list is
        // changed or destroyed.
        lumi::ParticleConfig particles = entry.particles;
        particles.bursts = {{0, entry.count}};
        // The cap equals the burst, so all its particles fit, but it never drops below 1: a count
        // of 16 gives 16, a count of 0 gives 1.
        particles.maxParticles = std::max(entry.count, 1);
        data.push_back({entry.effectName,
                        [particles, name = entry.effectName](lumi::Object& parent) {
                            lumi::Object* burst = parent.CreateChild(name);
                            burst->Rect().Place({0.5f, 0.5f}, {0, 0}, {1, 1});
                            burst->AddComponent<lumi::ParticleSystem>()->Config() = particles;
                            return burst;
                        },
                        entry.duration, entry.useObjectPool, entry.poolSize});
    }
    return data;
}
