#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/effects/ItemEffect.h"

namespace lumi {
class Object;
}  // namespace lumi

class BoardSlot;
class DustCoverEffectConfig;

// A dust cover over a board cell: the cell shows a cover picture, its item is faded and takes no
// pointer input, and a merge on one of the four cells next to it clears it (DustCoverManager).
// The cover picture belongs to the cell but goes with the effect: an item that leaves the board
// still covered (say, as the target of a merge) takes its cover picture with it. The effect is
// also a lifetime, so the cover registry can hold Refs to it.
class DustCoverEffect : public ItemEffect, public lumi::Lifetime {
public:
    DustCoverEffect() : DustCoverEffect(nullptr) {}
    explicit DustCoverEffect(const DustCoverEffectConfig* config);
    ~DustCoverEffect() override;

    // Own values, used without a config.
    std::string dustCoverSprite;
    lumi::Color dustCoverColor{0.6f, 0.5f, 0.3f, 0.9f};
    bool dimItemsInSlot = true;
    bool blocksItemInteraction = true;
    float itemDimAmount = 0.4f;

    // The config's values, or the effect's own without a config.
    bool DimItemsInSlot() const;
    bool BlocksItemInteraction() const;
    float ItemDimAmount() const;
    const std::string& DustSprite() const;
    lumi::Color DustColor() const;

    const char* TypeName() const override { return "DustCoverEffect"; }
    // Covers the item's cell, fades and locks the item and registers the cover under the cell.
    void ApplyEffect(ItemControllerBase& item) override;
    // Unregisters the cover, plays the clearing animation and gives the item back.
    void RemoveEffect(ItemControllerBase& item) override;
    void OnMergeAttempt(ItemControllerBase&, ItemControllerBase&) override {}
    bool BlocksDragging() const override { return true; }

private:
    void CreateDustCoverOverlay(BoardSlot& cell);
    void ApplyEffectToItem(ItemControllerBase& item);
    void RestoreItemAppearance(ItemControllerBase& item);
    void PlayDustClearAnimation();

    const DustCoverEffectConfig* config;
    lumi::Ref<lumi::Object> dustCoverOverlay;
    lumi::Ref<BoardSlot> targetSlot;
    lumi::Ref<ItemControllerBase> affectedItem;
};
