/*
 * Loads the transmuter's cooldown settings and recipe list from its asset, then finds the output
 * for an input item by comparing item pointers.
 */
#include "game/effects/special/transmuter/TransmuterItemData.h"

#include "game/board/assets/AssetReader.h"

void TransmuterItemData::Read(AssetReader& reader) {
    ItemData::Read(reader);
    reader.Link("cooldownConfig", cooldownConfig);
    reader.List("recipes", recipes, [](AssetReader& row, TransmutationRecipe& recipe) {
        row.Link("inputItem", recipe.inputItem);
        row.Link("outputItem", recipe.outputItem);
        row.Field("description", recipe.description);
    });
}

const ItemData* TransmuterItemData::GetOutputForInput(const ItemData* inputItem) const {
    for (const TransmutationRecipe& recipe : recipes) {
        // A null input is refused here, as it would otherwise match a recipe whose inputItem
        // stayed unset.
        if (inputItem && recipe.inputItem == inputItem)
            return recipe.outputItem;
    }
    return nullptr;
}
