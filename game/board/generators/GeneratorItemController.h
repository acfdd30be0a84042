#pragma once

#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "game/board/generators/GeneratorDeck.h"
#include "game/board/views/ItemControllerBase.h"

namespace lumi {
class Image;
class Object;
class TextBase;
}  // namespace lumi

class GeneratorCooldownEffect;
class GeneratorCooldownEffectConfig;
class GeneratorItemData;

// The view of a generator. The first tap selects it; a tap on the selected generator spends one
// energy and flies the next item of its shuffled deck to a free cell of the nearest ring around
// it. Two limits apply: a short spawn cooldown between two generations, and the rest of its
// cooldown effect after a set number of items, which the toolbar may end at once (speed-up).
class GeneratorItemController : public ItemControllerBase, public lumi::IPointerClickHandler {
public:
    // Set by the template.
    float generationCooldown = 1;            // seconds; the definition's spawnCooldown replaces it
    lumi::Ref<lumi::Object> spawnPoint;      // where a flight starts; the generator itself without one
    lumi::Ref<lumi::Image> cooldownOverlay;  // filled during a rest; its parent is shown and hidden
    lumi::Ref<lumi::TextBase> cooldownText;  // seconds of rest left
    lumi::Ref<lumi::TextBase> generationCounterText;                // items since the last rest
    lumi::Ref<lumi::Object> generatorParticleEffect;                // shown while the generator is ready
    const GeneratorCooldownEffectConfig* cooldownConfig = nullptr;  // the definition's config wins

    void Initialize(BoardManager* boardManager, BoardView* boardView, ItemData* itemData,
                    GridPos position) override;

    // Taps.
    virtual void HandleClick(lumi::PointerEventData& event);
    // The tap rule: select, else check the spawn cooldown and the rest, then generate.
    virtual void TryGenerateOnClick();
    // One generation: energy, a free cell, a card, the flight. False when nothing was produced;
    // nothing is spent then and the card stays in the deck (a card without an item aside).
    virtual bool TryGenerateItem();
    // True while the cooldown effect exists and is not resting.
    virtual bool CanGenerate() const;
    // A free cell drawn from the nearest ring around the generator's current cell.
    std::optional<GridPos> FindAnyEmptyPosition() const;

    GeneratorItemData* GeneratorData() const { return generatorData; }
    GeneratorCooldownEffect* CooldownEffect() const;
    const std::string& GeneratorUniqueId() const { return generatorUniqueId; }
    const GeneratorDeck& Deck() const { return _deck; }
    // "Deck_" and the definition's asset name: one key for every generator of the kind.
    std::string DeckSaveKey() const;

    // The cooldown effect takes an id no other generator on the board uses, and the view takes
    // the effect's id as its own.
    void ClaimUniqueGeneratorId(GeneratorCooldownEffect& effect);

    // Called by the cooldown effect.
    void CooldownRefresh();
    void OnCooldownStarted(const GeneratorCooldownEffectConfig* config);
    void OnCooldownEnded(const GeneratorCooldownEffectConfig* config);
    void UpdateVisuals();
    void UpdateParticleEffect();

    // Speed-up, for the toolbar, which charges for it itself.
    bool CanSpeedUp() const;
    int GetSpeedUpCost() const;
    void CompleteCooldownWithSpeedUp();

protected:
    // Runs in place of the base's effect tick: the countdown of a rest is redrawn every frame.
    void Update() override;
    void HandleDestroyed() override;

    void PlayCooldownFeedback();
    void PlayGeneratorCooldownFeedback();
    void PlayNoEnergyFeedback();
    void PlayNoSpaceFeedback();
    void PlayGenerationEffect();
    void PlaySpeedUpEffect();

private:
    void OnPointerClick(lumi::PointerEventData& event) final { HandleClick(event); }
    void InitializeCooldownEffect();
    void InitializeDeck();
    void SaveDeck();
    void ApplyVisualSettings();
    // "generator_{x}_{y}" for the cell, with a number added when another generator has it.
    std::string UniqueIdFor(GridPos cell) const;
    bool IsGeneratorIdTaken(const std::string& id) const;

    GeneratorItemData* generatorData = nullptr;
    double lastGenerationTime = 0;  // game time of the last generation
    std::string generatorUniqueId;
    GeneratorDeck _deck;
};
