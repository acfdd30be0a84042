/*
 * Shows one shop package on a card and passes its presses on. Initialize copies the package's id
 * and description and fills the texts, icon and reward slots; the button listeners read those
 * copies when pressed. PlayWiggleAnimation swings the optional tag around the angle that Start
 * recorded, and OnDestroy stops that tween.
 */
#include "game/shop/window/ShopWidget.h"

#include <memory>

#include "engine/core/Object.h"
#include "engine/signal/Signal.h"
#include "engine/tween/RectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RtlText.h"
#include "game/board/audio/PlaySfx.h"
#include "game/orders/rewards/RewardManager.h"
#include "game/screens/tooltips/TooltipManagerSignals.h"
#include "game/shop/core/ShopPackage.h"
#include "game/shop/manager/ShopManager.h"
#include "game/shop/window/ShopRewardItem.h"

void ShopWidget::AddListeners() {
    if (purchaseButton)
        purchaseButton->OnClick().AddListener([this] {
            // Read at press time, so the listener buys the package given to the latest Initialize.
            if (ShopManager* shop = ShopManager::Instance())
                shop->PurchaseProduct(packageId, &purchaseButton->GetObject());
        });
    if (infoButton)
        infoButton->OnClick().AddListener([this] {
            PlaySfx(AudioID::ButtonClick);
            lumi::Signals::Get<ShowTooltipSignal>().Dispatch(description, &infoButton->GetObject(), "");
        });
}

void ShopWidget::Start() {
    if (offTag)
        originalRotation = offTag->Rect().Rotation();
}

void ShopWidget::OnDestroy() {
    if (offTag)
        lumi::Tween::KillAll(offTag.Get());
}

void ShopWidget::Initialize(const ShopPackage& package) {
    packageId = package.packageId;
    description = package.description;
    if (packageName)
        packageName->SetText(package.displayName);
    if (packagePrice)
        packagePrice->SetText(package.PriceText());
    if (packageIcon)
        packageIcon->SetSprite(package.icon);
    const RewardManager* rewards = RewardManager::Instance();
    // Walks the slots, not the rewards: with two rewards and three slots, slot 2 is hidden. A slot
    // hidden for an earlier package is shown again if this one needs it.
    for (size_t i = 0; i < rewardItems.size(); ++i) {
        ShopRewardItem* slot = rewardItems[i].Get();
        if (!slot)
            continue;
        const bool shown = i < package.rewards.size();
        slot->GetObject().SetActive(shown);
        if (!shown)
            continue;
        // A copy, because the reward manager sets visuals on it and the package is const.
        auto reward = std::make_shared<RewardData>(package.rewards[i]);
        if (rewards)
            rewards->AutoConfigureRewardVisual(reward.get());
        slot->Initialize(std::move(reward));
    }
}

void ShopWidget::PlayWiggleAnimation() {
    if (!offTag)
        return;
    // A running wiggle is dropped first, or two sequences would turn the tag at once. The angles
    // below build on originalRotation, so cutting in does not shift the rest angle.
    lumi::Tween::KillAll(offTag.Get());
    lumi::RectTransform& tag = offTag->Rect();
    // Each loop takes two of these steps and the return one more: at the defaults 7 steps of
    // 0.125, or 0.875 in all.
    const float step = wiggleDuration * 0.25f;
    lumi::SequenceHandle sequence = lumi::Tween::Sequence();
    sequence.SetTarget(offTag.Get());
    for (int i = 0; i < wiggleLoops; ++i) {
        // Shrinks by 2 a loop, so the default swings are 10, 8 and 6.
        const float swing = wiggleAngle - 2.f * static_cast<float>(i);
        sequence.Append(lumi::Tweens::Rotate(tag, originalRotation + swing, step).SetEase(wiggleEase));
        sequence.Append(lumi::Tweens::Rotate(tag, originalRotation - swing, step).SetEase(wiggleEase));
    }
    sequence.Append(lumi::Tweens::Rotate(tag, originalRotation, step).SetEase(wiggleEase));
}
