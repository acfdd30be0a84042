#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace lumi {
class Image;
class TextBase;
}  // namespace lumi

class ItemData;

// One cell of the item-info window: an item's picture with its level, on a background that
// turns green for the item the window describes.
class InfoSlot : public lumi::Component {
public:
    static constexpr lumi::Color kSelectedColor{0, 1, 0, 1};

    // Set by the template.
    lumi::Ref<lumi::Image> _background;
    lumi::Ref<lumi::Image> _itemImage;
    lumi::Ref<lumi::TextBase> _levelText;

    void SetItem(const ItemData* itemData, bool isSelected);
    // Shows or hides the level number.
    void SetLevelText(bool visible);
    const ItemData* GetItemData() const { return _itemData; }

private:
    const ItemData* _itemData = nullptr;
};
