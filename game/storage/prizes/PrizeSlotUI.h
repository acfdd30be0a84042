#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "game/storage/prizes/PrizeQueueItem.h"

namespace lumi {
class Image;
class Object;
class TextBase;
}  // namespace lumi

class PrizeQueue;

// The view of the top prize: its item's icon, the number of copies and where it came from. A
// tap collects it; the pointer over it lifts and tints it. Its tweens are tied to its objects,
// so they end when it is destroyed.
class PrizeSlotUI : public lumi::Component,
                    public lumi::IPointerClickHandler,
                    public lumi::IPointerEnterHandler,
                    public lumi::IPointerExitHandler {
public:
    lumi::Ref<lumi::Image> itemIcon;
    lumi::Ref<lumi::TextBase> quantityText;
    lumi::Ref<lumi::TextBase> sourceText;
    lumi::Ref<lumi::Image> backgroundImage;
    lumi::Ref<lumi::Object> highlightEffect;       // shown while the pointer is over the slot
    lumi::Ref<lumi::Object> collectableIndicator;  // pulses while the slot can be collected
    lumi::Color hoverColor{1, 0.92156863f, 0.015686275f, 1};
    lumi::Color collectableColor{0, 1, 0, 1};
    float hoverScale = 1.1f;
    float animationDuration = 0.2f;

    // Binds the prize and its stack and draws the slot (the index is not used).
    void Setup(const PrizeQueueItem& item, int index, PrizeQueue* queue);
    const PrizeQueueItem& PrizeItem() const { return prizeItem; }

    void OnPointerClick(lumi::PointerEventData& event) override;
    void OnPointerEnter(lumi::PointerEventData& event) override;
    void OnPointerExit(lumi::PointerEventData& event) override;

private:
    void UpdateDisplay();
    void UpdateVisualState();
    void PlayClickAnimation();
    void ScaleTo(lumi::Vec2 scale);

    PrizeQueueItem prizeItem;
    lumi::Ref<PrizeQueue> prizeQueue;
    lumi::Vec2 originalScale{1, 1};
};
