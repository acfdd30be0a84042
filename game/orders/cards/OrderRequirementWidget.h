#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace lumi {
class Button;
class Image;
class Object;
class RtlText;
}  // namespace lumi

class ItemData;

// One required item on an order card: the item's icon and name, the quantity asked for and a done
// mark. Tapping it opens the item's info window. A row without an item definition reads
// "کالای ناشناخته" and has neither a done mark nor the info button.
class OrderRequirementWidget : public lumi::Component {
public:
    lumi::Ref<lumi::Image> itemIcon;
    lumi::Ref<lumi::RtlText> quantityText;
    lumi::Ref<lumi::RtlText> itemNameText;
    lumi::Ref<lumi::Object> completedIndicator;
    lumi::Ref<lumi::Button> itemButton;

    void Initialize(ItemData* itemData, int quantity);
    void UpdateCompletionStatus(bool isCompleted);
    void OnItemButtonClicked() const;

    ItemData* GetItemData() const { return _itemData; }
    int GetRequiredQuantity() const { return _requiredQuantity; }
    bool IsCompleted() const { return _isCompleted; }

private:
    ItemData* _itemData = nullptr;
    int _requiredQuantity = 0;
    bool _isCompleted = false;
};
