/*
 * Copies the spawner's tunables from asset data into the fields, under keys equal to the field
 * names; a key changed here needs the same change in the data.
 */
#include "game/effects/bubble/BubbleSystemSettings.h"

#include "game/board/assets/AssetReader.h"

void BubbleSystemSettings::Read(AssetReader& reader) {
    reader.Field("cooldownMerges", cooldownMerges);
    reader.Field("pityMerges", pityMerges);
    reader.Field("minMergeLevel", minMergeLevel);
    reader.Field("highMergeLevel", highMergeLevel);
    reader.Field("midLevelChance", midLevelChance);
    reader.Field("highLevelChance", highLevelChance);
    reader.Field("levelsBelow", levelsBelow);
    reader.Field("fallbackToNextLevel", fallbackToNextLevel);
    reader.Field("fallbackMinLevel", fallbackMinLevel);
}
