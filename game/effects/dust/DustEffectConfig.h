#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "game/effects/EffectConfig.h"

// The look of dust on an item: the dust picture over it, the grey material its picture is drawn
// with, and the fade when the dust is cleaned off.
class DustEffectConfig : public EffectConfig {
public:
    std::string dustOverlaySprite;
    lumi::Color dustColor{0.7f, 0.6f, 0.4f, 0.8f};
    std::string grayscaleMaterial = "grayscale";  // the renderer's material effect whose copy greys the item
    float grayscaleAmount = 0.8f;
    bool requiresMergeToRemove = true;
    bool blocksDirectInteraction = true;  // descriptive: the effect's own flag decides
    float fadeOutDuration = 0.3f;
    lumi::Ease fadeEaseType = lumi::Ease::OutQuart;

    std::unique_ptr<ItemEffect> CreateEffectInstance() const override;
    void Read(AssetReader& reader) override;
};
