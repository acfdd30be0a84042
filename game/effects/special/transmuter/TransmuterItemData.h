#pragma once

#include <string>
#include <vector>

#include "game/board/items/ItemData.h"

class TransmuterCooldownEffectConfig;

// One thing the transmuter accepts and what it turns it into.
struct TransmutationRecipe {
    ItemData* inputItem = nullptr;
    ItemData* outputItem = nullptr;
    std::string description;
};

// The transmuter: turns an item dropped on it into another after a working time.
class TransmuterItemData : public ItemData {
public:
    TransmuterCooldownEffectConfig* cooldownConfig = nullptr;
    std::vector<TransmutationRecipe> recipes;

    // The output of the first recipe, in list order, that takes this input; none without one.
    const ItemData* GetOutputForInput(const ItemData* inputItem) const;

    void Read(AssetReader& reader) override;
    void OnLoaded() override { isGenerator = true; }
};
