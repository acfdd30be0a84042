/*
 * Shows one prize on its slot and passes a tap on to the queue. Setup stores a copy of the prize
 * and draws it once; when the stack changes, the queue makes a new slot rather than updating this
 * one. The hover and click animations aim at multiples of originalScale, not of the current scale,
 * so repeated gestures do not add up. Each visual part is optional and tested before use.
 */
#include "game/storage/prizes/PrizeSlotUI.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/tween/RectTweens.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextBase.h"
#include "engine/ui/UiTweens.h"
#include "game/board/items/ItemData.h"
#include "game/storage/prizes/PrizeQueue.h"

namespace {

constexpr float kPulseScale = 1.2f;
constexpr float kPulseDuration = 0.8f;
constexpr float kClickScale = 0.9f;
constexpr float kClickDuration = 0.1f;

}  // namespace

void PrizeSlotUI::Setup(const PrizeQueueItem& item, int /*index*/, PrizeQueue* queue) {
    prizeItem = item;
    prizeQueue = queue;
    UpdateDisplay();
}

void PrizeSlotUI::UpdateDisplay() {
    if (!prizeItem.itemData)
        return;
    if (itemIcon)
        itemIcon->SetSprite(prizeItem.itemData->icon);
    if (quantityText) {
        // A single copy shows no number; 3 copies show "3".
        const bool several = prizeItem.quantity > 1;
        quantityText->SetText(several ? std::to_string(prizeItem.quantity) : "");
        quantityText->GetObject().SetActive(several);
    }
    if (sourceText) {
        sourceText->SetText(prizeItem.sourceDescription);
        sourceText->GetObject().SetActive(!prizeItem.sourceDescription.empty());
    }
    UpdateVisualState();
}

void PrizeSlotUI::UpdateVisualState() {
    if (backgroundImage)
        backgroundImage->SetColor(collectableColor);
    if (collectableIndicator) {
        collectableIndicator->SetActive(true);
        lumi::RectTransform& pulse = collectableIndicator->Rect();
        // Runs without end between the indicator's scale at this moment and 1.2 times that. A
        // second call in mid-pulse, at 1.1, would aim at 1.32, so the pulse keeps its size only
        // with one call a slot.
        lumi::Tweens::Scale(pulse, pulse.LocalScale() * kPulseScale, kPulseDuration)
            .SetEase(lumi::Ease::InOutSine)
            .SetLoops(-1, lumi::LoopType::Yoyo);
    }
    if (auto* group = GetObject().GetComponent<lumi::CanvasGroup>())
        group->SetAlpha(1);
}

void PrizeSlotUI::OnPointerClick(lumi::PointerEventData& /*event*/) {
    if (!prizeQueue)
        return;
    // Started first, because collecting the last prize makes the queue destroy this slot.
    PlayClickAnimation();
    prizeQueue->CollectTopPrize();
}

void PrizeSlotUI::PlayClickAnimation() {
    // Down to 0.9 and back, 0.1 seconds each way. The end is originalScale, not the hover scale,
    // even with the pointer still over the slot.
    lumi::Tween::Sequence()
        .SetTarget(&GetObject())
        .Append(lumi::Tweens::Scale(Rect(), originalScale * kClickScale, kClickDuration)
                    .SetEase(lumi::Ease::OutQuart))
        .Append(lumi::Tweens::Scale(Rect(), originalScale, kClickDuration).SetEase(lumi::Ease::OutBack));
}

void PrizeSlotUI::OnPointerEnter(lumi::PointerEventData& /*event*/) {
    ScaleTo(originalScale * hoverScale);
    if (backgroundImage)
        lumi::Tweens::Tint(*backgroundImage, hoverColor, animationDuration);
    if (highlightEffect)
        highlightEffect->SetActive(true);
}

void PrizeSlotUI::OnPointerExit(lumi::PointerEventData& /*event*/) {
    ScaleTo(originalScale);
    if (backgroundImage)
        lumi::Tweens::Tint(*backgroundImage, collectableColor, animationDuration);
    if (highlightEffect)
        highlightEffect->SetActive(false);
}

void PrizeSlotUI::ScaleTo(lumi::Vec2 scale) {
    lumi::Tweens::Scale(Rect(), scale, animationDuration).SetEase(lumi::Ease::OutQuart);
}
