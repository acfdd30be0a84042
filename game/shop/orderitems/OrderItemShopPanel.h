#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace lumi {
class Button;
class Object;
class RtlText;
}  // namespace lumi
class ItemData;
class OrderItemShopWidget;

// The shop window's panel of single high-level items for gems: one pick per slot, drawn once a
// local day (OrderItemPicker) and kept in the settings under "OrderShop_Date", "OrderShop_Count"
// and "OrderShop_Ids_<i>" so the same items are offered all day. A paid refresh draws new picks
// when its gem animation ends.
class OrderItemShopPanel : public lumi::Component {
public:
    static constexpr const char* PREF_DATE = "OrderShop_Date";
    static constexpr const char* PREF_COUNT = "OrderShop_Count";
    static constexpr const char* PREF_IDS = "OrderShop_Ids";
    static constexpr const char* TABLE = "ItemUI";

    std::vector<lumi::Ref<OrderItemShopWidget>> slots;
    int gemCostPerItem = 10;
    int refreshGemCost = 10;
    int highLevelThreshold = 6;
    lumi::Ref<lumi::Button> refreshButton;
    lumi::Ref<lumi::RtlText> refreshCostText;
    lumi::Ref<lumi::Object> emptyLabel;

    // Shows today's picks (the shop window calls it whenever it loads).
    void Refresh();
    void OnRefreshClicked();

    std::vector<ItemData*> GetOrPickTodaysItems();

protected:
    void OnEnable() override;

private:
    std::vector<ItemData*> PickItems(int count) const;
    std::vector<ItemData*> PickAndSaveNewItems();
    static void SaveItems(const std::vector<ItemData*>& items, const std::string& date);
    void PopulateSlots(const std::vector<ItemData*>& items);
    lumi::Object* CanvasOrSelf() const;
};
