/*
 * Reads the lock's fields after the base ones; OnLoaded then overrides two base values, so the
 * asset cannot change them.
 */
#include "game/board/items/LockedSlotItemData.h"

#include "game/board/assets/AssetReader.h"

void LockedSlotItemData::Read(AssetReader& reader) {
    ItemData::Read(reader);
    reader.Field("requiredPlayerLevel", requiredPlayerLevel);
    reader.Field("unlockMessage", unlockMessage);
    reader.Field("lockIcon", lockIcon);
}

void LockedSlotItemData::OnLoaded() {
    nextLevelItem = nullptr;
    canBeSold = false;
}
