#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "game/board/assets/DataAsset.h"

class ItemEffect;

// The data asset behind one class of effect: its tunable numbers and looks, and the factory of
// new effects of that class. Each effect class has its own config class; the effect database
// finds a config by its effectName.
class EffectConfig : public DataAsset {
public:
    std::string effectName;  // must equal the effectName of the effects it makes
    // Descriptive only: no game rule reads them.
    std::string effectDescription;
    std::string effectIcon;  // sprite name
    int priority = 0;
    bool blocksInteraction = true;
    lumi::Color effectColor = lumi::Color::White();
    float animationDuration = 0.3f;
    lumi::Ease easeType = lumi::Ease::OutQuad;

    // A new effect of the config's effect class, bound to this config.
    virtual std::unique_ptr<ItemEffect> CreateEffectInstance() const = 0;

    void Read(AssetReader& reader) override;

protected:
    // An ease written by name ("OutBack", "in-out-quart"); a missing member keeps the default.
    static void ReadEase(AssetReader& reader, const char* member, lumi::Ease& ease);
};
