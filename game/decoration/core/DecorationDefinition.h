#pragma once

#include <string>

#include "game/board/assets/DataAsset.h"

// One decoration of a room (assets/Data/Home): bought once with coins from a player level on;
// once shown it brings the room's colour up to `progressValue` (0 all grey, 255 all colour).
//   {"asset": "livingroom_sofa", "kind": "DecorationDefinition", "decorationId": "livingroom_sofa",
//    "displayName": "مبل راحتی", "goldCost": 60, "unlockLevel": 3, "icon": "emoji:🛋️",
//    "dialogueFile": "LivingRoom_Build", "progressValue": 150}
class DecorationDefinition : public DataAsset {
public:
    std::string decorationId;  // unique across all rooms; the key a purchase is stored under
    std::string displayName;
    int goldCost = 0;
    int unlockLevel = 0;
    std::string icon;          // sprite name
    std::string dialogueFile;  // the dialogue file holding the conversation `decorationId`; "" for none
    float progressValue = 100;

    void Read(AssetReader& reader) override;
};
