#pragma once

#include "game/board/items/ItemData.h"

class GarbageEffectConfig;

// The garbage bin: holds a thrown-in item for a while before it is gone.
class GarbageItemData : public ItemData {
public:
    float itemRetentionDuration = 60;  // seconds
    GarbageEffectConfig* garbageConfig = nullptr;

    void Read(AssetReader& reader) override;
};
