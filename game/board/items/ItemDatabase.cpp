/*
 * Indexes the loaded item assets by id on first use; the look-ups call Initialize themselves, so
 * no caller has to load first. The map serves look-ups, while the separate id list keeps a stable
 * order that an unordered map would not give.
 */
#include "game/board/items/ItemDatabase.h"

#include "engine/core/Log.h"
#include "game/board/assets/DataAssets.h"
#include "game/board/items/ItemData.h"

void ItemDatabase::Initialize() {
    if (_isInitialized)
        return;
    _items.clear();
    _order.clear();
    for (ItemData* item : DataAssets::All<ItemData>()) {
        if (item->itemId.empty()) {
            lumi::Log::Warning("ItemData " + item->AssetName() + " has no itemId assigned!");
            continue;
        }
        // On a duplicate id the later definition replaces the earlier one, but the id keeps its
        // first place in the list. Each listed id therefore occurs once and has a map entry, which
        // the at() in GetAllItems relies on.
        auto [it, added] = _items.insert_or_assign(item->itemId, item);
        if (added)
            _order.push_back(item->itemId);
    }
    _isInitialized = true;
    lumi::Log::Info("ItemDatabase initialized with " + std::to_string(_items.size()) + " items");
}

ItemData* ItemDatabase::GetItem(const std::string& itemId) {
    ItemData* item = Find(itemId);
    if (!item)
        lumi::Log::Warning("Item with ID '" + itemId + "' not found!");
    return item;
}

ItemData* ItemDatabase::Find(const std::string& itemId) {
    Initialize();
    auto it = _items.find(itemId);
    return it != _items.end() ? it->second : nullptr;
}

std::vector<ItemData*> ItemDatabase::GetAllItems() {
    Initialize();
    std::vector<ItemData*> items;
    items.reserve(_order.size());
    for (const std::string& id : _order)
        items.push_back(_items.at(id));
    return items;
}

void ItemDatabase::ResetForTests() {
    _items.clear();
    _order.clear();
    _isInitialized = false;
    DataAssets::ResetForTests();
}
