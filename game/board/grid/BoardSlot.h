#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/PointerEvents.h"
#include "game/board/grid/GridPos.h"

namespace lumi {
class Image;
class Object;
}  // namespace lumi

class BoardManager;
class ItemControllerBase;

// One cell of the board: its grid position, the item view seated in it and its checker
// background, which turns green while its item is wanted by an order and grey once it has shown a
// locked cell. It is also the drop target that starts a merge when an item is released over it.
class BoardSlot : public lumi::Component, public lumi::IDropHandler {
public:
    // Set by the cell template.
    lumi::Ref<lumi::Image> background;
    lumi::Ref<lumi::Object> container;  // seated item views go under it
    lumi::Color orderRequestColor{0.2f, 0.8f, 0.2f, 1};
    lumi::Color lockedColor{0.5f, 0.5f, 0.5f, 0.8f};

    // Light colour where x + y is even, dark elsewhere.
    void Initialize(GridPos position, BoardManager* boardManager, lumi::Color light, lumi::Color dark);

    GridPos GridPosition() const { return gridPosition; }
    ItemControllerBase* CurrentItem() const { return currentItem.Get(); }
    lumi::Object* Container() const { return container.Get(); }
    lumi::Color NormalColor() const { return normalColor; }

    // Seats a view (none: empties the cell) under the container at the centre.
    void SetItem(ItemControllerBase* item);
    void ClearItem();

    // Recompute the background from the order side's counts.
    void UpdateHighlight();
    void ForceUpdateHighlight() { UpdateHighlight(); }
    void SetAsLocked();
    void SetBackgroundColorForOrder(bool isRequested);

    // A dragged item was released over this cell (or over an item in it without a drop handler).
    void HandleDrop(lumi::PointerEventData& event);

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void OnDrop(lumi::PointerEventData& event) final { HandleDrop(event); }
    void OnItemDragStateChanged(ItemControllerBase* item, bool isDragging);
    void FadeBackground(lumi::Color target, float duration, lumi::Ease ease);

    lumi::Color normalColor;
    bool _isRequested = false;
    bool _isLocked = false;
    GridPos gridPosition;
    lumi::Ref<BoardManager> boardManager;
    lumi::Ref<ItemControllerBase> currentItem;
    lumi::TweenHandle _colorTween;
};
