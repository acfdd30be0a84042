/*
 * Shows one item in a cell, or blanks the cell when the item is null. SetItem keeps only the
 * pointer, so the item data must outlive the slot.
 */
#include "game/screens/popups/InfoSlot.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextBase.h"
#include "game/board/items/ItemData.h"

void InfoSlot::SetItem(const ItemData* itemData, bool isSelected) {
    _itemData = itemData;
    if (_itemImage)
        _itemImage->SetSprite(itemData ? itemData->icon : "");
    if (_levelText)
        _levelText->SetText(itemData ? std::to_string(itemData->level) : "");
    // Only the selected state sets a colour; otherwise the template's background stays.
    if (isSelected && _background)
        _background->SetColor(kSelectedColor);
}

void InfoSlot::SetLevelText(bool visible) {
    if (_levelText)
        _levelText->GetObject().SetActive(visible);
}
