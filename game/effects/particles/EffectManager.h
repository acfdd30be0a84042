#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "game/effects/particles/EffectData.h"

// The particle pool: named visual effects (bursts of particles) played at a point for a set
// time and then taken back. Pooled effects keep their idle instances, inactive under the
// manager, in a first-in-first-out queue; an empty queue makes one more instance, which joins
// the queue when it comes back, so a pool grows with demand. The manager sits under the canvas
// and draws its instances above the windows.
class EffectManager : public lumi::Singleton<EffectManager> {
public:
    explicit EffectManager(std::vector<EffectData> entries = {}) : effects(std::move(entries)) {}

    std::vector<EffectData> effects;  // as the scene or a data asset gives them

    // Registers every entry that has a template (a later one of a name replaces an earlier one)
    // and fills the pools of the pooled ones. Runs when the manager is created.
    void InitializeEffects();
    void CreatePool(const EffectData& effectData);

    // Shows an instance of the effect at a world point, turned by `rotation` degrees (none: not
    // turned), starts its particles and takes it back after the entry's duration. None, with a
    // warning, for a name without an entry.
    lumi::Object* PlayEffect(const std::string& effectName, lumi::Vec2 position,
                             std::optional<float> rotation = std::nullopt);
    // ... under `parent`, at `localPosition` in it.
    lumi::Object* PlayEffect(const std::string& effectName, lumi::Object& parent, lumi::Vec2 localPosition);
    // The oldest idle instance of a pooled effect, or a new one when none is idle; it counts as out.
    lumi::Object* GetPooledEffect(const std::string& effectName);
    // Takes an instance back: into its queue for a pooled effect (only when it is out), else
    // destroys it.
    void ReturnToPool(const std::string& effectName, lumi::Object* effectInstance);
    // Takes back every instance of the effect that is out.
    void StopEffect(const std::string& effectName);
    void StopAllEffects();

    // Plays the effect at the centre of `at` on the scene's manager; nothing without one.
    static void Burst(const std::string& effectName, const lumi::Object& at);

    int IdleCount(const std::string& effectName) const;
    int ActiveCount(const std::string& effectName) const;

protected:
    void Awake() override;

private:
    // An instance that is out, and the delayed call that takes it back (-1: none).
    struct Out {
        lumi::Ref<lumi::Object> instance;
        int returnCall = -1;
    };

    lumi::Object* MakeInstance(const EffectData& effectData);
    void Park(lumi::Object& instance);

    std::map<std::string, EffectData, std::less<>> effectDict;
    std::map<std::string, std::deque<lumi::Ref<lumi::Object>>, std::less<>> effectPools;
    std::map<std::string, std::vector<Out>, std::less<>> activeEffects;
};
