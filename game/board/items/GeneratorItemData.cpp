/*
 * Reads a generator's tuning, weighted outputs and deck on top of the base item fields, and sums
 * the deck on request.
 */
#include "game/board/items/GeneratorItemData.h"

#include "game/board/assets/AssetReader.h"

int GeneratorItemData::TotalDeckSize() const {
    int total = 0;
    // Counts copies, not lines: entries of 3 and 2 copies give 5, and an empty deck gives 0. The
    // sum is taken anew on each call, so it follows the entries.
    for (const DeckEntry& entry : deckEntries)
        total += entry.count;
    return total;
}

void GeneratorItemData::Read(AssetReader& reader) {
    ItemData::Read(reader);
    reader.Field("spawnCooldown", spawnCooldown);
    reader.Field("generationsBeforeCooldown", generationsBeforeCooldown);
    reader.Field("cooldownDuration", cooldownDuration);
    reader.List("possibleOutputs", possibleOutputs, [](AssetReader& row, GeneratorOutput& output) {
        row.Link("item", output.item);
        row.Field("probability", output.probability);
    });
    reader.Field("speedUpGemCost", speedUpGemCost);
    reader.Field("canSpeedUp", canSpeedUp);
    reader.Link("cooldownConfig", cooldownConfig);
    reader.List("deckEntries", deckEntries, [](AssetReader& row, DeckEntry& entry) {
        row.Link("item", entry.item);
        row.Field("count", entry.count);
    });
}
