/*
 * Sells one item for gems from a shop slot. Initialize stores the item, price and callback and
 * binds the buy button; a press spends the gems and calls Grant inside one transaction. Grant
 * hands the reward to the RewardManager with a callback that reports the purchase to the slot's
 * owner.
 */
#include "game/shop/orderitems/OrderItemShopWidget.h"

#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedString.h"
#include "engine/ui/RtlText.h"
#include "game/board/audio/PlaySfx.h"
#include "game/board/items/ItemData.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/orders/rewards/RewardManager.h"
#include "game/storage/save/Transaction.h"

void OrderItemShopWidget::Initialize(ItemData* item, int cost, PurchasedCallback purchased,
                                     const std::string& table) {
    itemData = item;
    gemCost = cost;
    onPurchased = std::move(purchased);
    if (itemIcon && item)
        itemIcon->SetSprite(item->icon);
    if (itemLocalized && item)
        itemLocalized->SetReference(table, item->itemId);
    if (gemCostText)
        gemCostText->SetText(std::to_string(cost));
    if (buyButton) {
        // Initialize can run again on the same slot, and a listener left over would make one press
        // buy twice.
        buyButton->OnClick().RemoveAllListeners();
        buyButton->OnClick().AddListener([this] { OnBuyClicked(); });
        buyButton->SetInteractable(true);
    }
}

void OrderItemShopWidget::SetInteractable(bool interactable) {
    if (buyButton)
        buyButton->SetInteractable(interactable);
}

void OrderItemShopWidget::OnBuyClicked() {
    PlaySfx(AudioID::ButtonClick);
    RewardManager* rewards = RewardManager::Instance();
    // Checked before any gems are spent, so a missing manager costs the player nothing.
    if (!rewards) {
        lumi::Log::Error("[OrderItemShopWidget] No reward manager; the item cannot be granted");
        return;
    }
    // The gems and the item are one step, saved at once; the pop only shows it.
    bool bought = false;
    Transaction::Run("order item purchase", [&] {
        // The item is tested first, so a slot without one never reaches SpendGems.
        bought = itemData && PlayerProgress::SpendGems(gemCost);
        if (bought)
            Grant(*rewards);
    });
    if (!bought)
        lumi::Log::Warning("[OrderItemShopWidget] Not enough gems!");
}

// Needs a non-null itemData, which OnBuyClicked has checked; it is read here without a test.
void OrderItemShopWidget::Grant(RewardManager& rewards) {
    // Done before the pop, so a second press cannot buy the item again. Initialize enables the
    // button again.
    SetInteractable(false);
    auto reward = std::make_shared<RewardData>();
    reward->type = RewardData::RewardType::Item;
    reward->amount = 1;
    reward->itemData = itemData;
    reward->description = itemData->itemName;
    reward->source = "Order Item Shop";
    rewards.AutoConfigureRewardVisual(reward.get());
    auto* canvas = GetObject().GetComponentInParent<lumi::Canvas>();
    lumi::Object* parent = canvas ? &canvas->GetObject() : &GetObject();
    const lumi::Object& start = buyButton ? buyButton->GetObject() : GetObject();
    // The callback may come after the slot is gone, so it holds a Ref and tests it instead of
    // using this.
    lumi::Ref<OrderItemShopWidget> self(this);
    rewards.ShowSingleClaimReward(std::move(reward), start, parent, [self] {
        if (self && self->onPurchased)
            self->onPurchased(*self);
    });
}
