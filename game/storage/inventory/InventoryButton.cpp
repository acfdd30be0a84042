/*
 * Handles a board item dropped on the button: AcceptsDropAt answers whether the point counts, and
 * HandleItemDrop tries to store the item through InventorySystem. The result of that attempt picks
 * the flash colour, the tooltip text and the callback. Flash fades back to the colour that Start
 * remembered.
 */
#include "game/storage/inventory/InventoryButton.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/signal/Signal.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/board/items/ItemData.h"
#include "game/board/views/ItemControllerBase.h"
#include "game/screens/tooltips/TooltipManagerSignals.h"
#include "game/storage/inventory/InventorySystem.h"

void InventoryButton::Start() {
    if (buttonImage)
        originalColor = buttonImage->GetColor();
}

bool InventoryButton::AcceptsDropAt(lumi::Vec2 screenPoint) const {
    if (!GetObject().ActiveInHierarchy() || !Rect().ContainsScreenPoint(screenPoint))
        return false;
    const lumi::GroupState state = lumi::CanvasGroup::StateAt(GetObject());
    return state.interactable && state.blocksRaycasts;
}

void InventoryButton::HandleItemDrop(ItemControllerBase* item, const Callback& onSuccess,
                                     const Callback& onFailure) {
    const bool stored = InventorySystem::AddItemFromController(item);
    // IsFull is asked only after a refusal. An item that takes the last place, the tenth of 10,
    // still gets the added text although the inventory is now full.
    const char* text = stored ? kAddedText : InventorySystem::IsFull() ? kFullText : kRefusedText;
    Flash(stored ? successColor : failColor);
    const ItemData* definition = item ? item->GetItemData() : nullptr;
    lumi::Signals::Get<ShowTooltipSignal>().Dispatch(text, &GetObject(), definition ? definition->icon : "");
    // The callback runs last, when the item is no longer needed here, so it may take the item off
    // the board.
    const Callback& callback = stored ? onSuccess : onFailure;
    if (callback)
        callback();
}

void InventoryButton::Flash(lumi::Color color) {
    lumi::Image* image = buttonImage.Get();
    if (!image)
        return;
    // Stops a fade still running from an earlier drop, which would otherwise set colours against
    // the new one.
    lumi::Tween::KillAll(&image->GetObject());
    image->SetColor(color);
    // The fade outlives this call, so it holds its own Ref and tests it at every step in case the
    // image is gone.
    lumi::Ref<lumi::Image> target = buttonImage;
    lumi::Tween::Value(color, originalColor, kFlashDuration, [target](lumi::Color step) {
        if (target)
            target->SetColor(step);
    }).SetTarget(&image->GetObject());
}
