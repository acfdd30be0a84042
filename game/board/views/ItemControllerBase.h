#pragma once

#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/PointerEvents.h"
#include "game/board/grid/GridPos.h"
#include "game/board/grid/MergeRule.h"
#include "game/effects/ItemEffect.h"

namespace lumi {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace lumi

class BoardManager;
class BoardView;
class BoardSlot;
class ItemData;

// The three input roles of an item view: press, drag and drag end.
class IActionHandler : public lumi::IPointerDownHandler,
                       public lumi::IDragHandler,
                       public lumi::IEndDragHandler {};

// The on-screen view of one item in one board cell, and the base of every item kind. It holds the
// definition, the cell, the item's effects, the drag and drop of the item and the animations the
// board plays on it. It never changes what the cells hold itself: it asks the board manager.
class ItemControllerBase : public lumi::Component, public IActionHandler, public lumi::IPointerUpHandler {
public:
    using Callback = std::function<void()>;

    // Binds the view to the board and its cell and applies the active effects it already carries.
    virtual void Initialize(BoardManager* boardManager, BoardView* boardView, ItemData* itemData,
                            GridPos position);

    ItemData* GetItemData() const { return itemData_; }
    GridPos GetBoardPosition() const { return boardPosition_; }
    // The board manager moved the item to another cell.
    void UpdateBoardPosition(GridPos position) { boardPosition_ = position; }
    lumi::Image* ItemImage() const { return _itemImage.Get(); }
    lumi::CanvasGroup* ItemCanvas() const { return _canvasGroup.Get(); }

    // Effects.
    void AddEffect(std::unique_ptr<ItemEffect> effect);
    void RemoveEffect(ItemEffect* effect);
    // Removes the last effect that is a T, without a signal.
    template <class T>
    void RemoveEffect() {
        for (auto it = activeEffects.rbegin(); it != activeEffects.rend(); ++it) {
            if (dynamic_cast<T*>(it->get())) {
                DropEffect(std::next(it).base());
                return;
            }
        }
    }
    // The first effect of exactly that class.
    ItemEffect* GetEffect(const std::type_info& effectClass) const;
    // The first effect that is a T.
    template <class T>
    T* GetEffect() const {
        for (const auto& effect : activeEffects) {
            if (T* t = dynamic_cast<T*>(effect.get()))
                return t;
        }
        return nullptr;
    }
    bool HasEffect(const std::type_info& effectClass) const { return GetEffect(effectClass) != nullptr; }
    template <class T>
    bool HasEffect() const {
        return HasEffect(typeid(T));
    }
    bool HasEffects() const { return !activeEffects.empty(); }
    std::vector<ItemEffect*> GetAllEffects() const;
    bool HasEffectInRole(EffectMergeRole role) const;
    // The item as the merge rule sees it.
    MergeSide MergeState() const;
    void NotifyEffectsOfMergeAttempt(ItemControllerBase& other);
    // Whether an effect keeps the item from following the pointer (bubbles, dust covers, ice...).
    bool IsDragBlocked() const;

    // Whether this view, dragged, may merge into the other's cell.
    virtual bool CanMergeWith(const ItemControllerBase& other) const;

    // Animations.
    virtual void PlaySpawnAnimation(lumi::Vec2 from, Callback onComplete, bool isFromGenerator);
    virtual void PlayMergeOutAnimation(Callback onComplete);
    virtual void PlayMergeInAnimation(Callback onComplete);
    // Shrinks and fades away, then asks the board to remove the item (a used-up generator or chest).
    void ShrinkAwayAndLeave();
    virtual void PlayMoveToPositionAnimation(lumi::Vec2 target, Callback onComplete);
    virtual void PlayMergeToTargetAnimation(lumi::Vec2 target, Callback onComplete);
    virtual void ReturnToOriginalPosition();
    virtual void ReturnToOriginalScale();
    void ForceVisibleState();
    void CancelSpawnTweens();
    // Stops every animation of the view and seats it in its cell, whole and opaque, wherever an
    // animation had taken it (a spawn flight runs above the board).
    void SnapIntoCell();
    lumi::Object* GetSpawnAnimationParent() const;
    static lumi::Vec2 CalculateBezierPoint(float t, lumi::Vec2 p0, lumi::Vec2 p1, lumi::Vec2 p2);
    // A looping pulse while highlighted; back to unit scale otherwise.
    void SelectItem(bool highlight);

    // Input.
    virtual void HandlePointerDown(lumi::PointerEventData& event);
    virtual void HandleDrag(lumi::PointerEventData& event);
    virtual void HandleDragEnd(lumi::PointerEventData& event);
    virtual void StartDrag();
    virtual void EndDrag();

    // A merge that was called off leaves this view standing: it goes back into its cell and grows
    // back to full size.
    void RecoverFromCancelledMerge();
    bool IsMerging() const { return _isMerging; }
    void SetMerging(bool merging) { _isMerging = merging; }
    bool IsDragging() const { return _isDragging; }
    bool HasDragStarted() const { return _hasDragStarted; }

    // Tunable per template.
    float spawnAnimationDuration = 0.5f;
    float mergeAnimationDuration = 0.3f;
    float moveAnimationDuration = 0.3f;
    lumi::Ease spawnEaseType = lumi::Ease::OutBack;
    lumi::Ease mergeEaseType = lumi::Ease::InBack;
    lumi::Ease moveEaseType = lumi::Ease::OutQuart;
    float _dragThreshold = 10;

protected:
    void Update() override;
    void OnDestroy() override;
    // Cleans up when the view's object is destroyed.
    virtual void HandleDestroyed();

    BoardManager* Board() const;
    BoardView* View() const;
    void SetOpacity(float alpha);
    // Seats the view in the object of the cell at its board position (centre, unit scale).
    void SeatInOwnCell();

    lumi::Ref<BoardManager> _boardManager;
    lumi::Ref<BoardView> _boardView;
    lumi::Ref<lumi::Image> _itemImage;
    lumi::Ref<lumi::CanvasGroup> _canvasGroup;
    lumi::RectTransform* _rectTransform = nullptr;  // the view's own rectangle

    const lumi::Vec2 vectorOne{1, 1};
    const lumi::Vec2 vectorZero{0, 0};
    std::vector<std::unique_ptr<ItemEffect>> activeEffects;

private:
    void OnPointerDown(lumi::PointerEventData& event) final { HandlePointerDown(event); }
    void OnDrag(lumi::PointerEventData& event) final { HandleDrag(event); }
    void OnEndDrag(lumi::PointerEventData& event) final { HandleDragEnd(event); }
    // A press released without a drag leaves the view idle again.
    void OnPointerUp(lumi::PointerEventData& event) final;

    void DropEffect(std::vector<std::unique_ptr<ItemEffect>>::iterator it);
    void PlayGeneratorFlight(lumi::Vec2 from, Callback onComplete);
    void SetTakesPointer(bool takes);
    void PlayPopIn(Callback onComplete);
    // The release paths of a drag.
    void ReleaseOnOwnCell(BoardSlot& cell);
    void ReleaseOntoPartner(BoardSlot& cell, ItemControllerBase& partner);
    void ReleaseOnEmptyCell(BoardSlot& cell);
    // Hands the item to the inventory button when released over it (ItemControllerInventoryDrop.cpp).
    bool ReleaseOnInventoryButton(const lumi::PointerEventData& event);

    ItemData* itemData_ = nullptr;
    GridPos boardPosition_;
    bool _isDragging = false;
    bool _hasDragStarted = false;
    bool _isMerging = false;
    lumi::Vec2 _dragOffset;
    lumi::Vec2 _startDragPosition;
    int _spawnScaleTweenId = -1;
    int _spawnAlphaTweenId = -1;
    int _spawnMoveTweenId = -1;
    int _liftTweenId = -1;  // the grow of a starting drag
};
