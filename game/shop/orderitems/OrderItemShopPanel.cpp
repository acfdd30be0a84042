/*
 * Sells a daily set of items for gems, one per slot, and lets the player pay for a new set.
 * Enabling the panel loads today's stored picks, or draws and saves new ones, and fills the slots.
 * A paid refresh takes the same draw-and-save path but redraws only once the gem animation is
 * done. The picks live in the settings as a date, a count and one id per index, and SaveItems and
 * GetOrPickTodaysItems must agree on that layout.
 */
#include "game/shop/orderitems/OrderItemShopPanel.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/data/Settings.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RtlText.h"
#include "game/board/audio/PlaySfx.h"
#include "game/board/items/ItemData.h"
#include "game/board/items/ItemDatabase.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/orders/OrderManager.h"
#include "game/orders/rewards/RewardManager.h"
#include "game/screens/ui/UITargetRegistry.h"
#include "game/shop/core/ShopDates.h"
#include "game/shop/orderitems/OrderItemPicker.h"
#include "game/shop/orderitems/OrderItemShopWidget.h"
#include "game/storage/save/Transaction.h"

using lumi::Log;
using lumi::Settings;

namespace {

std::string IdKey(int index) {
    // Index 2 gives the ids key followed by "_2".
    return lumi::Format("{0}_{1}", OrderItemShopPanel::PREF_IDS, index);
}

}  // namespace

void OrderItemShopPanel::OnEnable() {
    if (refreshCostText)
        refreshCostText->SetText(std::to_string(refreshGemCost));
    if (refreshButton) {
        // The panel can be enabled many times. A listener left from before would make one click
        // pay for two refreshes.
        refreshButton->OnClick().RemoveAllListeners();
        refreshButton->OnClick().AddListener([this] { OnRefreshClicked(); });
    }
    Refresh();
}

void OrderItemShopPanel::Refresh() {
    PopulateSlots(GetOrPickTodaysItems());
}

std::vector<ItemData*> OrderItemShopPanel::GetOrPickTodaysItems() {
    const std::string today = ShopTodayText();
    if (Settings::GetString(PREF_DATE) == today) {
        std::vector<ItemData*> stored;
        // No more picks than the panel has slots, whatever the file says.
        const int count = Settings::GetInt(PREF_COUNT, 0, 0, static_cast<int>(slots.size()));
        for (int i = 0; i < count; ++i) {
            const std::string id = Settings::GetString(IdKey(i));
            // An empty id or one the database no longer knows is skipped, so the stored set can
            // come back shorter than it was saved.
            if (ItemData* item = id.empty() ? nullptr : ItemDatabase::GetItem(id))
                stored.push_back(item);
        }
        // When nothing usable is stored, the day counts as not picked yet. An empty set that was
        // saved is therefore drawn again on the next refresh.
        if (!stored.empty())
            return stored;
    }
    return PickAndSaveNewItems();
}

std::vector<ItemData*> OrderItemShopPanel::PickItems(int count) const {
    UITargetRegistry* targets = UITargetRegistry::Instance();
    if (!targets)
        return {};
    // The order manager is found through the target registry. If either is absent there are no
    // picks, and the panel shows its empty label.
    lumi::Object* target = targets->GetTarget("OrderManager");
    OrderManager* orders = target ? target->GetComponent<OrderManager>() : nullptr;
    if (!orders) {
        Log::Warning("[OrderItemShopPanel] OrderManager.Instance is null.");
        return {};
    }
    return OrderItemPicker::PickItems(orders->GetActiveOrders(), count, highLevelThreshold);
}

std::vector<ItemData*> OrderItemShopPanel::PickAndSaveNewItems() {
    std::vector<ItemData*> items = PickItems(static_cast<int>(slots.size()));
    SaveItems(items, ShopTodayText());
    return items;
}

void OrderItemShopPanel::SaveItems(const std::vector<ItemData*>& items, const std::string& date) {
    Settings::SetString(PREF_DATE, date);
    // The count decides how many ids are read back. After a set of 6 is followed by one of 4, the
    // ids at indexes 4 and 5 may remain but are not read.
    Settings::SetInt(PREF_COUNT, static_cast<int>(items.size()));
    for (size_t i = 0; i < items.size(); ++i)
        Settings::SetString(IdKey(static_cast<int>(i)), items[i]->itemId);
    Settings::Save();
}

void OrderItemShopPanel::PopulateSlots(const std::vector<ItemData*>& items) {
    if (emptyLabel)
        emptyLabel->SetActive(items.empty());
    for (size_t j = 0; j < slots.size(); ++j) {
        OrderItemShopWidget* slot = slots[j].Get();
        if (!slot)
            continue;
        // Slots beyond the last item are hidden: with 4 items and 6 slots, the last two go.
        slot->GetObject().SetActive(j < items.size());
        if (j < items.size())
            slot->Initialize(items[j], gemCostPerItem, [](OrderItemShopWidget& bought) {
                Log::Info("[OrderItemShopPanel] Purchased: " + bought.GetItemData()->itemName);
            }, TABLE);
    }
}

void OrderItemShopPanel::OnRefreshClicked() {
    PlaySfx(AudioID::ButtonClick);
    // The gems and the new picks are one step, saved at once; the slots show them after the spend.
    bool paid = false;
    std::vector<ItemData*> picks;
    Transaction::Run("order item shop refresh", [&] {
        // The spend comes first, and its result decides whether new picks are drawn, so a player
        // short of gems keeps the stored set.
        paid = PlayerProgress::SpendGems(refreshGemCost);
        if (paid)
            picks = PickAndSaveNewItems();
    });
    if (!paid) {
        Log::Warning("[OrderItemShopPanel] Not enough gems to refresh.");
        return;
    }
    RewardManager* rewards = RewardManager::Instance();
    // The gems leave their counter for the refresh button.
    lumi::Object* target = refreshButton ? &refreshButton->GetObject() : &GetObject();
    lumi::Ref<OrderItemShopPanel> self(this);
    // The picks are copied and the panel is held by a checked reference, because the animation may
    // end after this method has returned or the panel is gone.
    auto redraw = [self, picks] {
        if (self)
            self->PopulateSlots(picks);
    };
    // Without a reward manager there is no animation to wait for, so the slots are redrawn at
    // once.
    if (rewards)
        rewards->ShowSpendAnimation(RewardData::RewardType::Gems, refreshGemCost, target, CanvasOrSelf(), redraw);
    else
        redraw();
}

lumi::Object* OrderItemShopPanel::CanvasOrSelf() const {
    // The animation plays on the canvas above the panel, or on the panel's own object if it has
    // none.
    auto* canvas = GetObject().GetComponentInParent<lumi::Canvas>();
    return canvas ? &canvas->GetObject() : &GetObject();
}
