#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/board/assets/DataAsset.h"
#include "game/effects/EffectConfig.h"

// The data asset that lists every effect config. Saved effects find their config here by name;
// the lookup is built once, on the first look-up, from the configs listed at that moment.
class EffectDatabase : public DataAsset {
public:
    std::vector<EffectConfig*> allEffects;  // in the order the asset lists them

    // Builds the lookup afresh: configs by effectName, a later one replacing an earlier one of
    // the same name; configs without a name are left out.
    void Initialize();

    EffectConfig* GetEffect(std::string_view effectName);
    // effectType is the effect class a saved record names; the name alone decides.
    EffectConfig* GetEffect(std::string_view effectType, std::string_view effectName);
    // The config of that name when it is a T (or derives from one).
    template <class T>
    T* GetEffect(std::string_view effectName) {
        return dynamic_cast<T*>(GetEffect(effectName));
    }
    template <class T>
    std::vector<T*> GetAllEffectsOfType() const {
        std::vector<T*> found;
        for (EffectConfig* config : allEffects) {
            if (T* t = dynamic_cast<T*>(config))
                found.push_back(t);
        }
        return found;
    }

    void Read(AssetReader& reader) override;

private:
    std::optional<std::map<std::string, EffectConfig*, std::less<>>> effectLookup;
};
