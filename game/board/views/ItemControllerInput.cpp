// An item view's drag and drop: press, drag past the threshold, and the paths a release takes
// (back to its own cell, onto a partner, onto an empty cell, or back at once).
#include "engine/core/Object.h"
#include "engine/signal/Signal.h"
#include "engine/tween/RectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/board/GameSignals.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/grid/BoardSlot.h"
#include "game/board/grid/BoardView.h"
#include "game/board/views/ItemControllerBase.h"

using lumi::Signals;
using lumi::Tween;
using lumi::Vec2;
namespace Tweens = lumi::Tweens;

void ItemControllerBase::HandlePointerDown(lumi::PointerEventData& event) {
    // A view that is merging away takes no new gesture.
    if (_isDragging || _isMerging)
        return;
    // On the overlay canvas a screen point is a world point.
    _dragOffset = Rect().Position() - event.position;
    _startDragPosition = event.position;
    _isDragging = true;
    _hasDragStarted = false;
}

void ItemControllerBase::OnPointerUp(lumi::PointerEventData& event) {
    if (event.dragging)
        return;
    _isDragging = false;
    _hasDragStarted = false;
}

void ItemControllerBase::HandleDrag(lumi::PointerEventData& event) {
    if (!_isDragging || IsDragBlocked())
        return;
    if (!_hasDragStarted) {
        if (Vec2::Distance(event.position, _startDragPosition) <= _dragThreshold)
            return;
        StartDrag();
        if (!_hasDragStarted)
            return;
    }
    Rect().SetPosition(event.position + _dragOffset);
}

void ItemControllerBase::StartDrag() {
    _hasDragStarted = true;
    SetTakesPointer(false);
    const Vec2 scale = Rect().LocalScale();
    if (BoardView* view = View()) {
        Rect().SetParent(view->GetObject().Parent(), true);
        GetObject().SetAsLastSibling();
    }
    Rect().SetLocalScale(scale);
    _liftTweenId = Tweens::Scale(Rect(), scale * 1.1f, 0.1f).Id();
    Signals::Get<GameSignals::ItemDragStateChangedSignal>().Dispatch(this, true);
}

void ItemControllerBase::EndDrag() {
    _isDragging = false;
    _hasDragStarted = false;
    SetTakesPointer(true);
    // The lift may still be growing the view.
    Tween::Kill(_liftTweenId);
    _liftTweenId = -1;
    SeatInOwnCell();
    Tweens::Scale(Rect(), vectorOne, 0.1f);
    Signals::Get<GameSignals::ItemDragStateChangedSignal>().Dispatch(this, false);
}

void ItemControllerBase::SeatInOwnCell() {
    BoardSlot* cell = View() ? View()->GetSlot(boardPosition_) : nullptr;
    if (!cell || !cell->Container())
        return;
    Rect().SetParent(cell->Container(), true);
    Rect().SetLocalPosition(vectorZero);
    Rect().SetLocalScale(vectorOne);
}

void ItemControllerBase::HandleDragEnd(lumi::PointerEventData& event) {
    if (!_isDragging)
        return;
    if (IsDragBlocked() || !_hasDragStarted) {
        // An effect that came during the drag leaves the view lifted: it goes back into its cell.
        if (_hasDragStarted)
            EndDrag();
        _isDragging = false;
        _hasDragStarted = false;
        if (BoardManager* board = Board())
            board->ForceSelectItem(itemData_, boardPosition_);
        return;
    }
    if (ReleaseOnInventoryButton(event))
        return;
    BoardView* view = View();
    const GridPos target = view ? view->GetGridPosition(event.position) : boardPosition_;
    BoardSlot* cell = view ? view->GetSlot(target) : nullptr;
    ItemControllerBase* occupant = cell ? cell->CurrentItem() : nullptr;
    if (cell && target == boardPosition_) {
        ReleaseOnOwnCell(*cell);
    } else if (occupant && CanMergeWith(*occupant)) {
        ReleaseOntoPartner(*cell, *occupant);
    } else if (cell && !occupant) {
        ReleaseOnEmptyCell(*cell);
    } else {
        // Items are never swapped: the view is back in its cell at once.
        ReturnToOriginalPosition();
        EndDrag();
        return;
    }
    _isDragging = false;
    _hasDragStarted = false;
}

void ItemControllerBase::ReleaseOnOwnCell(BoardSlot& cell) {
    PlayMoveToPositionAnimation(cell.GetObject().Rect().Position(), [this] { EndDrag(); });
}

void ItemControllerBase::ReleaseOntoPartner(BoardSlot& cell, ItemControllerBase& partner) {
    NotifyEffectsOfMergeAttempt(partner);
    const Vec2 destination = cell.GetObject().Rect().Position();
    if (_isMerging) {
        // The cell's drop handler has already started the merge, which shrinks this view: it only
        // glides onto its partner meanwhile.
        Tweens::Move(Rect(), destination, 0.7f * moveAnimationDuration).SetEase(moveEaseType);
        return;
    }
    const GridPos from = boardPosition_, to = cell.GridPosition();
    PlayMergeToTargetAnimation(destination, [this, from, to] {
        BoardManager* board = Board();
        if (!board || !board->TryMergeItems(from, to))
            RecoverFromCancelledMerge();
    });
}

void ItemControllerBase::ReleaseOnEmptyCell(BoardSlot& cell) {
    const GridPos to = cell.GridPosition();
    PlayMoveToPositionAnimation(cell.GetObject().Rect().Position(), [this, to] {
        if (BoardManager* board = Board())
            board->TryMoveItem(boardPosition_, to);
        EndDrag();
    });
}

void ItemControllerBase::RecoverFromCancelledMerge() {
    Tween::KillAll(&GetObject());
    _isMerging = false;
    _isDragging = false;
    _hasDragStarted = false;
    SetTakesPointer(true);
    BoardSlot* cell = View() ? View()->GetSlot(boardPosition_) : nullptr;
    const bool lifted = cell && GetObject().Parent() != cell->Container();
    SeatInOwnCell();
    if (lifted)
        Signals::Get<GameSignals::ItemDragStateChangedSignal>().Dispatch(this, false);
    PlayMergeInAnimation({});
}
