#pragma once

#include "game/board/items/ItemData.h"

// An obstacle on the board; clearing it leaves its reward item in the cell.
class ObstacleItemData : public ItemData {
public:
    int requiredEnergyToClear = 10;
    ItemData* rewardWhenCleared = nullptr;

    void Read(AssetReader& reader) override;
};
