/*
 * Resolves effect names to configs through a map built lazily from the asset's list.
 */
#include "game/effects/EffectDatabase.h"

#include "engine/core/Log.h"
#include "game/board/assets/AssetReader.h"

void EffectDatabase::Initialize() {
    // Emplacing discards any earlier map, so old names do not linger. It also marks the lookup as
    // built even when the list is empty, which keeps GetEffect from rebuilding on each call.
    effectLookup.emplace();
    for (EffectConfig* config : allEffects) {
        if (!config || config->effectName.empty())
            continue;
        lumi::Log::Info(config->effectName);
        (*effectLookup)[config->effectName] = config;
    }
}

EffectConfig* EffectDatabase::GetEffect(std::string_view effectName) {
    if (!effectLookup)
        Initialize();
    auto it = effectLookup->find(effectName);
    return it == effectLookup->end() ? nullptr : it->second;
}

EffectConfig* EffectDatabase::GetEffect(std::string_view /*effectType*/, std::string_view effectName) {
    return GetEffect(effectName);
}

void EffectDatabase::Read(AssetReader& reader) {
    reader.LinkList("allEffects", allEffects);
}
