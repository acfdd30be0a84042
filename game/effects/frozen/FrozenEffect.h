#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/effects/ItemEffect.h"
#include "game/storage/save/EffectStateData.h"

namespace lumi {
class Object;
}  // namespace lumi

class FrozenEffectConfig;

// Ice on an item: the item is tinted under an ice picture and can be neither dragged nor merged
// as the dragged item. Each clean twin dropped on it costs the ice a turn: the merge leaves one
// item of the same kind, still frozen with a turn less, and clean once no turn is left.
class FrozenEffect : public ItemEffect {
public:
    FrozenEffect() : FrozenEffect(nullptr) {}
    explicit FrozenEffect(const FrozenEffectConfig* config);

    // Own values, used without a config.
    std::string frozenOverlaySprite;
    lumi::Color frozenTintColor{0.7f, 0.9f, 1, 0.8f};
    lumi::Color originalItemTint{0.8f, 0.95f, 1, 1};
    int turnsToUnfreeze = 3;
    bool blocksDragging = true;
    bool requiresMergeToUnfreeze = true;

    // The config's values, or the effect's own without a config.
    int TurnsToUnfreeze() const;
    bool BlocksDrag() const;
    bool RequiresMergeToUnfreeze() const;
    const std::string& FrozenSprite() const;
    lumi::Color FrozenTint() const;
    lumi::Color ItemTint() const;
    const FrozenEffectConfig* Config() const { return config; }
    // Turns left; 0 until the ice is first applied, which sets the full count.
    int CurrentTurns() const { return currentTurns; }
    // From 0 to the full count: saved ice never needs more merges than new ice.
    void SetTurns(int turns) { currentTurns = std::clamp(turns, 0, std::max(TurnsToUnfreeze(), 0)); }

    const char* TypeName() const override { return "FrozenEffect"; }
    // Tints the item under the ice picture and plays the freeze, which snaps the item into its cell.
    void ApplyEffect(ItemControllerBase& item) override;
    // Plays the thaw; when it ends the picture goes and the item has its colour and input back.
    void RemoveEffect(ItemControllerBase& item) override;
    // A clean twin dropped on the frozen item costs a turn; the last turn thaws it.
    void OnMergeAttempt(ItemControllerBase& item, ItemControllerBase& other) override;
    EffectMergeRole MergeRole() const override { return EffectMergeRole::Frozen; }
    bool BlocksDragging() const override { return BlocksDrag(); }
    // A merge with its twin leaves ice with one turn less, or none on the last turn.
    std::unique_ptr<ItemEffect> CarryToMergeResult(const ItemControllerBase& item,
                                                   const ItemControllerBase& partner) const override;

    FrozenEffectData CaptureState() const { return {currentTurns}; }
    void RestoreState(const FrozenEffectData& state) { currentTurns = state.turnsRemaining; }

private:
    void CreateFrozenOverlay(ItemControllerBase& item);
    void PlayFreezeAnimation(ItemControllerBase& item);
    void PlayUnfreezeAnimation(ItemControllerBase& item);

    const FrozenEffectConfig* config;
    int currentTurns = 0;
    lumi::Color originalColor = lumi::Color::White();
    lumi::Ref<lumi::Object> frozenOverlay;
};
