#pragma once

#include <vector>

#include "game/board/assets/DataAsset.h"
#include "game/board/firstboard/UnlockLevelItemGroup.h"
#include "game/board/grid/GridPos.h"

class DustCoverEffectConfig;
class DustEffectConfig;

// The content of a new player's first board (assets/Data/Board): the cell kept empty, the
// groups of items around it, their dust, and the welcome prizes. SimpleBoardInitializer lays
// it out.
//   {"asset": "FirstBoard", "kind": "FirstBoardConfig", "emptySlotPosition": [3, 4],
//    "unlockLevelGroups": [{"unlockLevel": 1, "items": ["Toolbox"], "applyDustEffect": false}],
//    "dustConfig": "Dust", "dustCoverConfig": "DustCover", "welcomePrizes": ["DoughBowl"]}
class FirstBoardConfig : public DataAsset {
public:
    int boardWidth = 7;
    int boardHeight = 9;
    GridPos emptySlotPosition{3, 4};
    std::vector<UnlockLevelItemGroup> unlockLevelGroups;
    DustEffectConfig* dustConfig = nullptr;
    DustCoverEffectConfig* dustCoverConfig = nullptr;
    int dustCoverStartLevel = 2;
    std::vector<ItemData*> welcomePrizes;

    void Read(AssetReader& reader) override;
};
