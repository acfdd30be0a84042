#pragma once

#include "game/board/assets/DataAsset.h"

// The tunables of the bubble spawner (assets/Data/Effects/Bubbles.json): how often a merge
// brings a bubbled bonus item, how the pity counter forces one, and how far below an order's
// item the bubbled one is taken.
class BubbleSystemSettings : public DataAsset {
public:
    int cooldownMerges = 8;  // no random bubble while fewer merges were counted since the last
    int pityMerges = 25;     // from this many on, a bubble without a roll; also the ramp's scale
    int minMergeLevel = 4;   // merges into lower levels are counted but bring no bubble
    int highMergeLevel = 7;  // from this level on, highLevelChance
    float midLevelChance = 0.04f;
    float highLevelChance = 0.12f;
    int levelsBelow = 2;  // steps down the chain from the order's item
    bool fallbackToNextLevel = true;
    int fallbackMinLevel = 5;

    void Read(AssetReader& reader) override;
};
