/*
 * Reads a first board's settings field by field out of its asset, keeping the default empty cell
 * when the asset's pair is malformed.
 */
#include "game/board/firstboard/FirstBoardConfig.h"

#include "engine/core/Log.h"
#include "game/board/assets/AssetReader.h"

void FirstBoardConfig::Read(AssetReader& reader) {
    reader.Field("boardWidth", boardWidth);
    reader.Field("boardHeight", boardHeight);
    // The position is read into a temporary list so its length can be checked: [3, 4] is taken,
    // [3] is logged and leaves the previous cell, and an empty list changes nothing.
    std::vector<int> empty;
    reader.Field("emptySlotPosition", empty);
    if (empty.size() == 2)
        emptySlotPosition = {empty[0], empty[1]};
    else if (!empty.empty())
        lumi::Log::Warning("[FirstBoardConfig] " + AssetName() + ": emptySlotPosition needs [x, y]; kept " +
                           emptySlotPosition.ToString());
    reader.List("unlockLevelGroups", unlockLevelGroups, [](AssetReader& group, UnlockLevelItemGroup& record) {
        group.Field("unlockLevel", record.unlockLevel);
        group.LinkList("items", record.items);
        group.Field("applyDustEffect", record.applyDustEffect);
    });
    reader.Link("dustConfig", dustConfig);
    reader.Link("dustCoverConfig", dustCoverConfig);
    reader.Field("dustCoverStartLevel", dustCoverStartLevel);
    reader.LinkList("welcomePrizes", welcomePrizes);
}
