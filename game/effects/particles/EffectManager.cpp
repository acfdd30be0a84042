/*
 * Plays named effects and recycles their instances through three maps keyed by effect name: the
 * registered entries, the queues of idle instances and the lists of those that are out. Awake
 * fills the entries and the pools, PlayEffect moves an instance from idle to out and schedules its
 * return, and ReturnToPool moves it back. Instances are held through lumi::Ref, so one destroyed
 * elsewhere reads as null and is passed over.
 */
#include "game/effects/particles/EffectManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/routine/DelayedCalls.h"
#include "engine/ui/RectTransform.h"

using lumi::Log;
using lumi::Object;

void EffectManager::Awake() {
    // If the claim fails, nothing is registered or built, and this manager finds no effect by
    // name.
    if (!ClaimInstance())
        return;
    InitializeEffects();
}

void EffectManager::InitializeEffects() {
    for (const EffectData& entry : effects) {
        if (!entry.effectPrefab)
            continue;
        // The entry is copied, so later edits to `effects` do not count until InitializeEffects
        // runs again.
        effectDict[entry.effectName] = entry;
        if (entry.useObjectPool)
            CreatePool(entry);
    }
}

// A template may return null. That null is passed on, so CreatePool can end up with fewer than
// poolSize instances and PlayEffect can return none.
Object* EffectManager::MakeInstance(const EffectData& effectData) {
    Object* instance = effectData.effectPrefab(GetObject());
    if (instance)
        Park(*instance);
    return instance;
}

// Moving the instance back under the manager matters for one played under another parent: left
// there, it would go when that parent does.
void EffectManager::Park(Object& instance) {
    instance.SetActive(false);
    instance.Rect().SetParent(&GetObject(), true);
}

void EffectManager::CreatePool(const EffectData& effectData) {
    std::deque<lumi::Ref<Object>> pool;
    for (int i = 0; i < effectData.poolSize; ++i) {
        if (Object* instance = MakeInstance(effectData))
            pool.emplace_back(instance);
    }
    effectPools[effectData.effectName] = std::move(pool);
    activeEffects[effectData.effectName] = {};
}

Object* EffectManager::GetPooledEffect(const std::string& effectName) {
    std::deque<lumi::Ref<Object>>& pool = effectPools[effectName];
    Object* instance = nullptr;
    // An instance played under a parent that went is gone from its queue too.
    while (!instance && !pool.empty()) {
        instance = pool.front().Get();
        pool.pop_front();
    }
    if (!instance) {
        Log::Info("Pool for '" + effectName + "' is empty, creating new instance");
        auto entry = effectDict.find(effectName);
        instance = entry == effectDict.end() ? nullptr : MakeInstance(entry->second);
    }
    // The instance is recorded as out with no return call yet. PlayEffect fills the call in
    // through back(), so nothing may be appended to this list in between. A caller that takes an
    // instance directly has to give it back itself or use StopEffect.
    if (instance)
        activeEffects[effectName].push_back({instance, -1});
    return instance;
}

Object* EffectManager::PlayEffect(const std::string& effectName, lumi::Vec2 position,
                                  std::optional<float> rotation) {
    auto entry = effectDict.find(effectName);
    if (entry == effectDict.end()) {
        Log::Warning("Effect '" + effectName + "' not found in EffectManager!");
        return nullptr;
    }
    const EffectData& data = entry->second;
    // Instances of effects without a pool are not put on the out list, so StopEffect and
    // ActiveCount do not see them; only their timer or a direct ReturnToPool ends them.
    const bool pooled = data.useObjectPool && effectPools.contains(effectName);
    Object* instance = pooled ? GetPooledEffect(effectName) : data.effectPrefab(GetObject());
    if (!instance)
        return nullptr;
    // The last sibling draws on top, so anything added to the canvas since the previous play does
    // not cover the effect.
    GetObject().SetAsLastSibling();
    instance->Rect().SetPosition(position);
    instance->Rect().SetRotation(rotation.value_or(0));
    instance->SetActive(true);
    if (auto* particles = instance->GetComponentInChildren<lumi::ParticleSystem>())
        particles->Play();
    if (data.duration >= 0) {
        // The delayed call holds Refs instead of plain pointers, since the instance or the manager
        // may be gone when the time is up.
        lumi::Ref<Object> played(instance);
        lumi::Ref<EffectManager> self(this);
        const int call = lumi::DelayedCalls::After(
            data.duration,
            [self, played, effectName] {
                if (self && played)
                    self->ReturnToPool(effectName, played.Get());
            },
            &GetObject());
        if (pooled)
            activeEffects[effectName].back().returnCall = call;
    }
    return instance;
}

Object* EffectManager::PlayEffect(const std::string& effectName, Object& parent, lumi::Vec2 localPosition) {
    // The other overload places the instance in world space under the manager, so it runs first.
    // The local position is set after the change of parent and has the last word.
    Object* instance = PlayEffect(effectName, parent.Rect().TransformPoint(localPosition));
    if (instance) {
        instance->Rect().SetParent(&parent, true);
        instance->Rect().SetLocalPosition(localPosition);
    }
    return instance;
}

void EffectManager::ReturnToPool(const std::string& effectName, Object* effectInstance) {
    if (!effectInstance)
        return;
    auto entry = effectDict.find(effectName);
    if (entry == effectDict.end() || !entry->second.useObjectPool) {
        Object::Destroy(effectInstance);
        return;
    }
    std::vector<Out>& out = activeEffects[effectName];
    auto it =
        std::find_if(out.begin(), out.end(), [&](const Out& o) { return o.instance == effectInstance; });
    // An instance that is not out is ignored. Without this a second return would queue the same
    // object twice, and two later plays would share it.
    if (it == out.end())
        return;
    // A call left running would cut short the instance's next play. With a duration of 2, an
    // instance stopped at 0.5 s and played again at 1 s would vanish at 2 s instead of 3 s.
    lumi::DelayedCalls::Cancel(it->returnCall);
    out.erase(it);
    if (auto* particles = effectInstance->GetComponentInChildren<lumi::ParticleSystem>(true))
        particles->Stop(true);
    Park(*effectInstance);
    effectPools[effectName].emplace_back(effectInstance);
}

void EffectManager::StopEffect(const std::string& effectName) {
    auto found = activeEffects.find(effectName);
    if (found == activeEffects.end())
        return;
    // The loop runs over a copy because ReturnToPool erases from the live list.
    const std::vector<Out> out = found->second;
    for (const Out& o : out) {
        if (o.instance)
            ReturnToPool(effectName, o.instance.Get());
    }
}

void EffectManager::StopAllEffects() {
    std::vector<std::string> names;
    for (const auto& [name, out] : activeEffects)
        names.push_back(name);
    for (const std::string& name : names)
        StopEffect(name);
}

void EffectManager::Burst(const std::string& effectName, const Object& at) {
    if (EffectManager* manager = Instance())
        manager->PlayEffect(effectName, at.Rect().WorldRect().Center());
}

int EffectManager::IdleCount(const std::string& effectName) const {
    auto found = effectPools.find(effectName);
    if (found == effectPools.end())
        return 0;
    // Destroyed instances stay in the queue until GetPooledEffect pops them, so the living ones
    // are counted instead of taking the queue's size.
    return static_cast<int>(std::count_if(found->second.begin(), found->second.end(),
                                          [](const lumi::Ref<Object>& o) { return static_cast<bool>(o); }));
}

int EffectManager::ActiveCount(const std::string& effectName) const {
    auto found = activeEffects.find(effectName);
    if (found == activeEffects.end())
        return 0;
    return static_cast<int>(std::count_if(found->second.begin(), found->second.end(),
                                          [](const Out& o) { return static_cast<bool>(o.instance); }));
}
