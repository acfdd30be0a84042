/*
 * Keeps one cell's item reference and background colour in step with the board and the orders.
 * Seating or clearing an item, an inventory refresh and a change of order requirements all end in
 * UpdateHighlight, which picks locked grey, order green or the checker colour. The choice is kept
 * in _isRequested and _isLocked, which the drag handler and later updates consult, and colour
 * fades share the single _colorTween. A drop on the cell is passed to the board manager as a merge
 * attempt.
 */
#include "game/board/grid/BoardSlot.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/routine/DelayedCalls.h"
#include "engine/signal/Signal.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/board/GameSignals.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/items/ItemData.h"
#include "game/board/views/ItemControllerBase.h"
#include "game/board/views/LockedSlotItemController.h"
#include "game/orders/InventoryManager.h"

using lumi::Color;
using lumi::Signals;

void BoardSlot::AddListeners() {
    Signals::Get<GameSignals::ItemDragStateChangedSignal>().AddListener(
        this, [this](ItemControllerBase* item, bool dragging) { OnItemDragStateChanged(item, dragging); });
    Signals::Get<GameSignals::InventoryRefreshedSignal>().AddListener(this, [this] { UpdateHighlight(); });
    Signals::Get<OrderRequirementsChangedSignal>().AddListener(this, [this] { UpdateHighlight(); });
}

void BoardSlot::RemoveListeners() {
    Signals::Get<GameSignals::ItemDragStateChangedSignal>().RemoveListener(this);
    Signals::Get<GameSignals::InventoryRefreshedSignal>().RemoveListener(this);
    Signals::Get<OrderRequirementsChangedSignal>().RemoveListener(this);
}

void BoardSlot::Initialize(GridPos position, BoardManager* manager, Color light, Color dark) {
    gridPosition = position;
    boardManager = manager;
    // Neighbours in a row or column always differ: (0, 0) sums to 0 and is light, (1, 0) and (0,
    // 1) sum to 1 and are dark.
    normalColor = (position.x + position.y) % 2 == 0 ? light : dark;
    if (background)
        background->SetColor(normalColor);
    // The call runs 0.1 seconds later, when the cell may already have been destroyed by a board
    // reset, so it holds a Ref and tests it instead of using this.
    lumi::Ref<BoardSlot> self(this);
    lumi::DelayedCalls::After(
        0.1f,
        [self] {
            if (self)
                self->UpdateHighlight();
        },
        &GetObject());
}

// Replaces the reference without touching the view seated before. The view is sized to the
// container as it is now, so the cell should have its final size first.
void BoardSlot::SetItem(ItemControllerBase* item) {
    currentItem = item;
    if (item && container) {
        lumi::RectTransform& rect = item->Rect();
        rect.SetParent(container.Get(), true);
        rect.SetLocalPosition({0, 0});
        rect.SetLocalScale({1, 1});
        rect.SetSizeDelta(container->Rect().Size());
    }
    UpdateHighlight();
}

void BoardSlot::ClearItem() {
    currentItem.Reset();
    UpdateHighlight();
}

// The locked test comes first because it needs no order counts: a locked cell turns grey even
// while there is no InventoryManager.
void BoardSlot::UpdateHighlight() {
    ItemControllerBase* item = currentItem.Get();
    if (dynamic_cast<LockedSlotItemController*>(item)) {
        SetAsLocked();
        return;
    }
    // Until the order side counts the board a cell keeps the colour it has.
    const InventoryManager* counts = InventoryManager::Instance();
    if (!counts)
        return;
    // Only an item free of effects can be handed in, so only such an item turns its cell green.
    const ItemData* data = item && !item->HasEffects() ? item->GetItemData() : nullptr;
    // Being named in an order is not enough: at least one such item must be counted and the order
    // must still require some.
    const bool requested = data && counts->IsItemInOrder(data->itemId) &&
                           counts->GetItemCount(data->itemId) > 0 &&
                           counts->GetOrderRequirement(data->itemId) > 0;
    SetBackgroundColorForOrder(requested);
}

// Clearing _isRequested makes the drag handler ignore this cell, and _isLocked makes
// SetBackgroundColorForOrder return before it can paint over the grey.
void BoardSlot::SetAsLocked() {
    _isRequested = false;
    _isLocked = true;
    if (background)
        background->SetColor(lockedColor);
}

void BoardSlot::SetBackgroundColorForOrder(bool isRequested) {
    if (_isLocked || !background)
        return;
    _isRequested = isRequested;
    // A fade still on its way to the other colour would paint over this answer.
    _colorTween.Kill();
    const Color target = isRequested ? orderRequestColor : normalColor;
    const Color current = background->GetColor();
    const float dr = current.r - target.r, dg = current.g - target.g, db = current.b - target.b,
                da = current.a - target.a;
    // This is a squared distance, so colours less than about 0.00001 apart count as equal and no
    // tween is started. A single channel off by 0.01 gives 0.0001 and still fades.
    if (dr * dr + dg * dg + db * db + da * da < 9.9999994e-11f) {
        background->SetColor(target);
        return;
    }
    FadeBackground(target, 0.3f, lumi::Ease::InOutQuad);
}

// The signal reaches every listening cell, so the item is compared first. A requested cell loses
// its green while its item is lifted and gets it back when the drag ends with the item still
// seated here.
void BoardSlot::OnItemDragStateChanged(ItemControllerBase* item, bool isDragging) {
    if (!item || item != currentItem.Get() || !_isRequested)
        return;
    if (isDragging)
        FadeBackground(normalColor, 0.15f, lumi::Ease::OutQuad);
    else
        FadeBackground(orderRequestColor, 0.3f, lumi::Ease::InOutQuad);
}

// Needs a background. Both callers ensure it: SetBackgroundColorForOrder tests it, and the drag
// handler goes on only when _isRequested is set, which happens after that test.
void BoardSlot::FadeBackground(Color target, float duration, lumi::Ease ease) {
    _colorTween.Kill();
    lumi::Ref<lumi::Image> image = background;
    const Color from = background->GetColor();
    _colorTween = lumi::Tween::Value<Color>(from, target, duration,
                                            [image](Color c) {
                                                if (image)
                                                    image->SetColor(c);
                                            })
                      .SetEase(ease)
                      .SetTarget(&GetObject());
}

void BoardSlot::HandleDrop(lumi::PointerEventData& event) {
    lumi::Log::Info("Drop at position: " + gridPosition.ToString());
    lumi::Object* dragged = event.dragged.Get();
    // The dragged object may carry no item view, and then the drop does nothing. Otherwise the
    // item's own board position is the source of the merge and this cell the target.
    ItemControllerBase* item = dragged ? dragged->GetComponent<ItemControllerBase>() : nullptr;
    if (item && boardManager)
        boardManager->TryMergeItems(item->GetBoardPosition(), gridPosition);
}
