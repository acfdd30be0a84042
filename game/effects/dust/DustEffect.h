#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Material.h"
#include "game/effects/ItemEffect.h"
#include "game/storage/save/EffectStateData.h"

namespace lumi {
class Object;
}  // namespace lumi

class DustEffectConfig;

// Dust on an item: its picture is drawn grey under a dust picture, and it cannot be dragged. A
// clean twin dropped on it cleans it: the merge leaves one clean item of the same kind.
class DustEffect : public ItemEffect {
public:
    DustEffect() : DustEffect(nullptr) {}
    explicit DustEffect(const DustEffectConfig* config);

    // Own values, used without a config.
    std::string dustOverlaySprite;
    lumi::Color dustColor{0.7f, 0.6f, 0.4f, 0.8f};
    bool requiresMergeToRemove = true;    // this flag, not the config's, is what a save keeps
    bool blocksDirectInteraction = true;  // nothing clears it: a dusty item never drags
    float grayscaleAmount = 0.8f;         // taken from the config when the grey is applied

    // The config's values, or the effect's own without a config.
    bool RequiresMergeToRemove() const;
    const std::string& DustSprite() const;
    lumi::Color DustColor() const;
    const DustEffectConfig* Config() const { return config; }

    const char* TypeName() const override { return "DustEffect"; }
    // Lays the dust picture over the item and greys its picture.
    void ApplyEffect(ItemControllerBase& item) override;
    // Fades the dust picture away and gives the item its colours back at once.
    void RemoveEffect(ItemControllerBase& item) override;
    // A clean twin dropped on the dusty item cleans it.
    void OnMergeAttempt(ItemControllerBase& item, ItemControllerBase& other) override;
    EffectMergeRole MergeRole() const override { return EffectMergeRole::Dust; }
    bool BlocksDragging() const override { return blocksDirectInteraction; }

    DustEffectData CaptureState() const { return {requiresMergeToRemove}; }
    void RestoreState(const DustEffectData& state) { requiresMergeToRemove = state.requiresMerge; }

private:
    void CreateDustOverlay(ItemControllerBase& item);
    void ApplyGrayscaleEffect(ItemControllerBase& item);

    const DustEffectConfig* config;
    lumi::Ref<lumi::Object> dustOverlay;
    std::optional<lumi::Material> originalMaterial;  // the item picture's material before the grey
    bool greyed = false;
};
