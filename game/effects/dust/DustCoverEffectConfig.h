#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "game/effects/EffectConfig.h"

// The look of a dust cover on a board cell: the cover picture, how far it fades the item under it,
// whether that item takes input, and the clearing animation.
class DustCoverEffectConfig : public EffectConfig {
public:
    std::string dustCoverSprite;
    lumi::Color dustCoverColor{0.6f, 0.5f, 0.3f, 0.9f};  // its alpha is the picture's final opacity
    bool dimItemsInSlot = true;
    bool blocksItemInteraction = true;
    float itemDimAmount = 0.4f;  // opacity of the covered item's picture
    float clearAnimationDuration = 0.8f;
    lumi::Ease clearEaseType = lumi::Ease::OutCirc;

    // A cover made here counts its item for orders, unlike one the first board lays directly.
    std::unique_ptr<ItemEffect> CreateEffectInstance() const override;
    void Read(AssetReader& reader) override;
};
