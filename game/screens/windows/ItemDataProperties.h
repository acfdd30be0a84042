#pragma once

#include "engine/window/WindowProperties.h"

class ItemData;

// What the item-info window opens with: the definition to describe.
class ItemDataProperties : public lumi::WindowProperties {
public:
    explicit ItemDataProperties(ItemData* itemData) : itemData(itemData) {}

    ItemData* itemData;
};
