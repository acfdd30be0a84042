#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/board/assets/DataAsset.h"
#include "game/decoration/core/RoomTemplateData.h"

class DecorationDefinition;

// One room of the home (assets/Data/Home): its id (the key everywhere, part of its file name and
// the "ItemUI" entry of its shown name), its name for logs, the level that unlocks it, its picture
// and its decorations in the order they are listed.
//   {"asset": "Room01", "kind": "RoomDefinition", "roomId": "Room01", "roomName": "LivingRoom",
//    "unlockLevel": 1, "thumbnail": "emoji:🛋️", "defaultDecorations": ["livingroom_floor"],
//    "roomPrefab": {"wallColor": "#efe0c4", "floorTop": 0.6, "decorationObjects": [
//        {"definition": "livingroom_floor", "paint": "floor", "place": [0, 0.6, 1, 0.4],
//         "indicatorPosition": [0.5, 0.8]}]}}
class RoomDefinition : public DataAsset {
public:
    std::string roomId;
    std::string roomName;
    int unlockLevel = 0;
    std::optional<RoomTemplateData> roomPrefab;             // none: the room has no picture
    std::string thumbnail;                                  // sprite name on the vision board
    std::vector<DecorationDefinition*> defaultDecorations;  // null entries are skipped

    // Starts `missingDecorations` afresh; false when there is no picture, else adds every listed
    // decoration the picture does not place and answers whether none was missing.
    bool ValidateRoomPrefab(std::vector<std::string>& missingDecorations) const;

    void Read(AssetReader& reader) override;
};
