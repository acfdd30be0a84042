/*
 * Shows one inventory place and passes on its taps. SetItem and SetEmpty switch the picture and
 * the button together, and HandleSlotClick reads the state they leave behind.
 */
#include "game/storage/inventory/InventorySlot.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/board/items/ItemData.h"

InventorySlot::InventorySlot(lumi::Image* itemImage, lumi::Button* slotBtn)
    : _itemImage(itemImage), _slotBtn(slotBtn) {}

void InventorySlot::Awake() {
    if (_slotBtn)
        clickListener = _slotBtn->OnClick().AddListener([this] { HandleSlotClick(); });
}

void InventorySlot::OnDestroy() {
    // The Ref is tested again because the button may already be gone at this point.
    if (_slotBtn)
        _slotBtn->OnClick().RemoveListener(clickListener);
}

void InventorySlot::SetItem(ItemData* definition, int inventoryIndex, bool /*isSelected*/) {
    _currentItem = definition;
    _inventoryIndex = inventoryIndex;
    _isEmpty = false;
    if (_itemImage) {
        _itemImage->SetSprite(definition ? definition->icon : "");
        // Needed because SetEmpty may have hidden the picture.
        _itemImage->GetObject().SetActive(true);
        _itemImage->SetColor(lumi::Color::White());
    }
    if (_slotBtn)
        _slotBtn->SetInteractable(true);
}

// _inventoryIndex keeps its last value, so it has a meaning only while IsEmpty() is false.
void InventorySlot::SetEmpty() {
    _currentItem = nullptr;
    _isEmpty = true;
    if (_itemImage) {
        _itemImage->SetSprite(_emptySlotSprite);
        _itemImage->GetObject().SetActive(!_emptySlotSprite.empty());
        _itemImage->SetColor(_emptyColor);
    }
    if (_slotBtn)
        _slotBtn->SetInteractable(false);
}

void InventorySlot::HandleSlotClick() {
    // A slot set with a null definition is not empty, yet it has no item to report, so both are
    // tested.
    if (_isEmpty || !_currentItem)
        return;
    OnSlotClicked.Invoke(_currentItem, _inventoryIndex);
}
