#pragma once

#include <string>

#include "game/board/assets/DataAsset.h"

// The definition of one kind of item at one level of its merge chain. Definitions are shared
// data assets that never change at run time: the board, the inventory, orders, rewards and
// the save file refer to them (the files by itemId). Special items use subclasses.
class ItemData : public DataAsset {
public:
    std::string itemName;     // display name (order cards) and the name in log lines
    std::string itemId;       // unique key: database, save and order files, "ItemUI" name entry
    std::string description;  // free text; the player reads the "ItemUI" description instead
    std::string icon;         // sprite name, e.g. "emoji:🔩"
    int level = 0;
    ItemData* nextLevelItem = nullptr;  // what two of these merge into; none at the chain's end
    ItemData* rootItem = nullptr;       // first item of the chain
    ItemData* generator = nullptr;      // the generator that produces this item
    bool isGenerator = false;
    int sellPrice = 0;  // coins the market stall pays
    bool canBeSold = true;
    bool canBeGift = false;
    float coinSpawnProbability = 0;  // chance that a merge into this item also yields a coin

    const std::string& LocalizationKey() const { return itemId; }
    std::string DescriptionLocalizationKey() const { return itemId + "_DESCRIPTION"; }

    void Read(AssetReader& reader) override;
};
