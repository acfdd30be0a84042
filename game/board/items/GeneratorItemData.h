#pragma once

#include <vector>

#include "game/board/items/DeckEntry.h"
#include "game/board/items/ItemData.h"

class GeneratorCooldownEffectConfig;

// A generator: an item that produces the items of its deck, one per tap and energy.
class GeneratorItemData : public ItemData {
public:
    struct GeneratorOutput {
        ItemData* item = nullptr;
        float probability = 0;  // a relative weight
    };

    float spawnCooldown = 5;             // seconds of game time between two generations
    int generationsBeforeCooldown = 50;  // the cooldown config's count is the one used
    float cooldownDuration = 120;        // the cooldown config's length is the one used
    std::vector<GeneratorOutput> possibleOutputs;
    int speedUpGemCost = 5;
    bool canSpeedUp = true;
    GeneratorCooldownEffectConfig* cooldownConfig = nullptr;
    std::vector<DeckEntry> deckEntries;  // the composition of one full deck

    int TotalDeckSize() const;

    void Read(AssetReader& reader) override;
    void OnLoaded() override { isGenerator = true; }
};
