#pragma once

#include <string>
#include <vector>

#include "game/board/assets/DataAsset.h"

// The word game's streak reward track (assets/Data/Events/WordGameRewards.json): the energy of
// each step, in streak order, and the steps' icon. The N-th found word of a streak pays step N;
// past the last step, the last one again.
//   {"asset": "WordGameRewards", "kind": "WordGameRewardTrack", "icon": "emoji:⚡",
//    "amounts": [5, 10, 15]}
class WordGameRewardTrack : public DataAsset {
public:
    std::vector<int> amounts;
    std::string icon = "emoji:⚡";

    void Read(AssetReader& reader) override;
};
