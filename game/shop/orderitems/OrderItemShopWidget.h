#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace lumi {
class Button;
class Image;
class LocalizedString;
class RtlText;
}  // namespace lumi
class ItemData;
class RewardManager;

// One slot of the order-item shop: an item for gems. Buying takes the gems at once, disables the
// slot and pops the item out of the buy button under the enclosing canvas (which outlives the
// shop window, so the item reaches the prize stack even when the window closes first). The
// purchase is not remembered: populating the slot again makes it buyable again.
class OrderItemShopWidget : public lumi::Component {
public:
    using PurchasedCallback = std::function<void(OrderItemShopWidget&)>;

    lumi::Ref<lumi::Image> itemIcon;
    lumi::Ref<lumi::RtlText> itemNameText;
    lumi::Ref<lumi::RtlText> gemCostText;
    lumi::Ref<lumi::Button> buyButton;
    lumi::Ref<lumi::LocalizedString> itemLocalized;

    void Initialize(ItemData* item, int cost, PurchasedCallback onPurchased, const std::string& table);
    void SetInteractable(bool interactable);
    ItemData* GetItemData() const { return itemData; }
    int GemCost() const { return gemCost; }

    void OnBuyClicked();
    // Pays the bought item (the gems are spent) and pops it up at the button.
    void Grant(RewardManager& rewards);

private:
    ItemData* itemData = nullptr;
    int gemCost = 0;
    PurchasedCallback onPurchased;
};
