#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/signal/Event.h"

namespace lumi {
class Button;
class Image;
}  // namespace lumi

class ItemData;

// One place of the inventory window: the picture of the stored item it shows, or an empty
// place. A tap on an occupied place raises OnSlotClicked with the item and its inventory index.
class InventorySlot : public lumi::Component {
public:
    InventorySlot(lumi::Image* itemImage, lumi::Button* slotBtn);

    lumi::Ref<lumi::Image> _itemImage;
    lumi::Ref<lumi::Button> _slotBtn;
    lumi::Color _emptyColor = lumi::Color::White();
    std::string _emptySlotSprite;  // "" hides the picture of an empty place

    lumi::Event<ItemData*, int> OnSlotClicked;

    // The last argument is not used.
    void SetItem(ItemData* definition, int inventoryIndex, bool isSelected);
    void SetEmpty();
    void ClearItem() { SetEmpty(); }
    bool IsEmpty() const { return _isEmpty; }
    ItemData* GetItem() const { return _currentItem; }
    int InventoryIndex() const { return _inventoryIndex; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void HandleSlotClick();

    ItemData* _currentItem = nullptr;
    bool _isEmpty = true;
    int _inventoryIndex = -1;
    int clickListener = -1;
};
