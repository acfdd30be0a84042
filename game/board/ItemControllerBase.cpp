/*
 * Drives one item's view on the board: its list of effects, its animations and the drag gesture
 * that moves or merges it. A press arms the gesture, HandleDrag lifts the view out of its cell
 * once the pointer passes the threshold, and HandleDragEnd picks the outcome by the cell under the
 * pointer. Moves and merges are asked of BoardManager, and the view is then seated by
 * boardPosition_. Effects can block a drag and feed the merge rule through their roles. Animations
 * report their end through callbacks that capture the view, so tweens on its object are killed
 * when it is destroyed.
 */
#include "game/board/ItemControllerBase.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/signal/Signal.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/RectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/board/AudioManager.h"
#include "game/board/BoardManager.h"
#include "game/board/BoardSlot.h"
#include "game/board/BoardView.h"
#include "game/board/GameSignals.h"
#include "game/board/ItemData.h"
#include "game/board/MergeRule.h"

using lumi::Log;
using lumi::Signals;
using lumi::Tween;
using lumi::Vec2;
namespace Tweens = lumi::Tweens;

namespace {

// Callbacks are optional: RecoverFromCancelledMerge passes an empty one, which must not be called.
void Run(const ItemControllerBase::Callback& callback) {
    if (callback)
        callback();
}

void PlaySound(AudioID id) {
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySFX(id);
}

const std::string& NameOf(const ItemData* data) {
    // Static, because a reference to it is returned and has to outlive the call.
    static const std::string none = "(no item)";
    return data ? data->itemName : none;
}

}  // namespace

void ItemControllerBase::Initialize(BoardManager* boardManager, BoardView* boardView, ItemData* itemData,
                                    GridPos position) {
    _boardManager = boardManager;
    _boardView = boardView;
    _itemImage = GetObject().GetComponent<lumi::Image>();
    _canvasGroup = GetObject().GetComponent<lumi::CanvasGroup>();
    _rectTransform = &Rect();
    itemData_ = itemData;
    boardPosition_ = position;
    if (_itemImage && itemData_)
        _itemImage->SetSprite(itemData_->icon);
    // Effects that were in the list before the view was set up get their hook here, once image,
    // item and position are in place for it.
    for (ItemEffect* effect : GetAllEffects()) {
        if (effect->isActive)
            effect->ApplyEffect(*this);
    }
}

BoardManager* ItemControllerBase::Board() const {
    return _boardManager.Get();
}

BoardView* ItemControllerBase::View() const {
    return _boardView.Get();
}

void ItemControllerBase::SetOpacity(float alpha) {
    if (_canvasGroup)
        _canvasGroup->SetAlpha(alpha);
}

// ---- Effects ----

void ItemControllerBase::AddEffect(std::unique_ptr<ItemEffect> effect) {
    if (!effect)
        return;
    // The dynamic type decides, so a view holds at most one effect of each exact class through
    // this method; a derived class does not count as its base.
    const std::type_info& effectClass = typeid(*effect);
    if (ItemEffect* existing = GetEffect(effectClass)) {
        Log::Info(std::string("Effect ") + effect->TypeName() + " already exists on " + NameOf(itemData_) +
                  ". Replacing with new effect.");
        // The old effect goes out the full way, with its hook and an InventoryChangedSignal.
        // Adding sends no signal of its own.
        RemoveEffect(existing);
    }
    // The effect is in the list before its hook runs, so the hook can already find it. The
    // reference is to the effect itself, not to the vector's element, and survives a growing list.
    ItemEffect& added = *activeEffects.emplace_back(std::move(effect));
    added.ApplyEffect(*this);
    Log::Info("Added " + added.effectName + " effect to " + NameOf(itemData_));
}

void ItemControllerBase::RemoveEffect(ItemEffect* effect) {
    // Compares addresses without dereferencing the argument, so a pointer to an effect that is
    // already gone is simply not found.
    auto isIt = [effect](const auto& e) { return e.get() == effect; };
    if (!effect || std::none_of(activeEffects.begin(), activeEffects.end(), isIt))
        return;
    // Copied now, since the effect is destroyed before the log line needs its name.
    const std::string name = effect->effectName;
    effect->RemoveEffect(*this);
    // The hook may have changed the list, so the effect is looked up again.
    std::erase_if(activeEffects, isIt);
    Signals::Get<GameSignals::InventoryChangedSignal>().Dispatch();
    Log::Info("Removed " + name + " effect from " + NameOf(itemData_));
}

// Takes an effect out with its hook but without the signal and log of RemoveEffect. The iterator
// is not used after the hook, which may change the list and invalidate it.
void ItemControllerBase::DropEffect(std::vector<std::unique_ptr<ItemEffect>>::iterator it) {
    ItemEffect* effect = it->get();
    effect->RemoveEffect(*this);
    std::erase_if(activeEffects, [effect](const auto& e) { return e.get() == effect; });
}

ItemEffect* ItemControllerBase::GetEffect(const std::type_info& effectClass) const {
    for (const auto& effect : activeEffects) {
        if (typeid(*effect) == effectClass)
            return effect.get();
    }
    return nullptr;
}

// A snapshot of plain pointers, with ownership staying in activeEffects: callers can loop over it
// while hooks add to the list.
std::vector<ItemEffect*> ItemControllerBase::GetAllEffects() const {
    std::vector<ItemEffect*> all;
    for (const auto& effect : activeEffects)
        all.push_back(effect.get());
    return all;
}

// Goes by role alone: an effect whose isActive is false still counts.
bool ItemControllerBase::HasEffectInRole(EffectMergeRole role) const {
    return std::any_of(activeEffects.begin(), activeEffects.end(),
                       [role](const auto& effect) { return effect->MergeRole() == role; });
}

void ItemControllerBase::NotifyEffectsOfMergeAttempt(ItemControllerBase& other) {
    // Effects added during this pass are not in the snapshot and are not told.
    for (ItemEffect* effect : GetAllEffects()) {
        // An effect told earlier may have removed this one.
        if (std::any_of(activeEffects.begin(), activeEffects.end(),
                        [effect](const auto& e) { return e.get() == effect; }))
            effect->OnMergeAttempt(*this, other);
    }
}

bool ItemControllerBase::IsDragBlocked() const {
    return std::any_of(activeEffects.begin(), activeEffects.end(),
                       [](const auto& effect) { return effect->BlocksDragging(); });
}

// Reduces the view to what MergeRule judges: the definition and three flags, in the order bubble,
// frozen, dust.
MergeSide ItemControllerBase::MergeState() const {
    return {itemData_, HasEffectInRole(EffectMergeRole::Bubble), HasEffectInRole(EffectMergeRole::Frozen),
            HasEffectInRole(EffectMergeRole::Dust)};
}

bool ItemControllerBase::CanMergeWith(const ItemControllerBase& other) const {
    // The rule sees only definitions and flags, so it could not tell this view from a second,
    // identical item.
    if (&other == this)
        return false;
    return MergeRule::CanMerge(MergeState(), other.MergeState());
}

// ---- Frame and destruction ----

void ItemControllerBase::Update() {
    // Index loop: an effect's tick may change the list.
    for (size_t i = 0; i < activeEffects.size(); ++i) {
        // Inactive effects stay in the list and keep their role, but get no tick.
        if (activeEffects[i]->isActive)
            activeEffects[i]->Update(*this);
    }
}

void ItemControllerBase::OnDestroy() {
    HandleDestroyed();
}

void ItemControllerBase::HandleDestroyed() {
    CancelSpawnTweens();
    SetOpacity(1);
    Rect().SetLocalScale(vectorOne);
    // The effects are destroyed without their RemoveEffect hooks, unlike in RemoveEffect and
    // DropEffect.
    activeEffects.clear();
    Tween::KillAll(&GetObject());
}

// ---- Animations ----

void ItemControllerBase::PlaySpawnAnimation(Vec2 from, Callback onComplete, bool isFromGenerator) {
    ForceVisibleState();
    if (isFromGenerator)
        PlayGeneratorFlight(from, std::move(onComplete));
    else
        PlayPopIn(std::move(onComplete));
}

void ItemControllerBase::PlayGeneratorFlight(Vec2 from, Callback onComplete) {
    // Remembered before the view leaves its cell for the flight, and tested again on landing, as
    // the view may have had no parent.
    lumi::Ref<lumi::Object> home = GetObject().Parent();
    Rect().SetParent(GetSpawnAnimationParent(), true);
    const Vec2 end = home ? home->Rect().TransformPoint(vectorZero) : from;
    const Vec2 middle = (from + end) / 2;
    // The control point lies half the distance above the middle, which lifts the curve by a
    // quarter of it. From (0, 0) to (400, 0) the control is (200, 200), and at t = 0.5 the view
    // passes (200, 100).
    const Vec2 control = middle + Vec2{0, 1} * (Vec2::Distance(from, end) / 2);
    PlaySound(AudioID::Generate);
    // SetTarget ties this value tween to the object, so that KillAll on the object reaches it; its
    // id is not stored. Opacity is full at t = 0.5 and scale at t = 2/3, both before landing.
    Tween::Value<float>(0.f, 1.f, spawnAnimationDuration,
                        [this, from, control, end](float t) {
                            Rect().SetPosition(CalculateBezierPoint(t, from, control, end));
                            Rect().SetLocalScale(vectorOne * std::clamp(1.5f * t, 0.f, 1.f));
                            SetOpacity(std::clamp(2 * t, 0.f, 1.f));
                        })
        .SetEase(lumi::Ease::OutQuad)
        .SetTarget(&GetObject())
        .OnComplete([this, home, onComplete] {
            if (home)
                Rect().SetParent(home.Get(), true);
            Rect().SetLocalPosition(vectorZero);
            Rect().SetLocalScale(vectorOne);
            SetOpacity(1);
            Run(onComplete);
        });
}

void ItemControllerBase::PlayPopIn(Callback onComplete) {
    Rect().SetLocalPosition(vectorZero);
    Rect().SetLocalScale({0, 0});
    SetOpacity(0);
    if (_canvasGroup)
        _spawnAlphaTweenId = Tweens::Fade(*_canvasGroup, 1, 0.6f * spawnAnimationDuration).Id();
    // The fade takes only 60% of the time, so the end of the animation hangs on the scale tween.
    _spawnScaleTweenId = Tweens::Scale(Rect(), vectorOne, spawnAnimationDuration)
                             .SetEase(spawnEaseType)
                             .OnComplete([this, onComplete] {
                                 Rect().SetLocalScale(vectorOne);
                                 SetOpacity(1);
                                 // Cleared before the callback runs, so that an id stored by a new
                                 // animation started there is not wiped.
                                 _spawnScaleTweenId = -1;
                                 Run(onComplete);
                             })
                             .Id();
}

// Fade and shrink last equally long, and just one of them carries the callback, so it runs once
// with or without a canvas group.
void ItemControllerBase::PlayMergeOutAnimation(Callback onComplete) {
    auto shrink = Tweens::Scale(Rect(), vectorZero, mergeAnimationDuration).SetEase(mergeEaseType);
    if (_canvasGroup)
        Tweens::Fade(*_canvasGroup, 0, mergeAnimationDuration).OnComplete([onComplete] { Run(onComplete); });
    else
        shrink.OnComplete([onComplete] { Run(onComplete); });
}

void ItemControllerBase::PlayMergeInAnimation(Callback onComplete) {
    Rect().SetLocalScale(vectorZero);
    SetOpacity(0);
    if (_canvasGroup)
        Tweens::Fade(*_canvasGroup, 1, mergeAnimationDuration / 2);
    Tweens::Scale(Rect(), vectorOne, mergeAnimationDuration)
        .SetEase(lumi::Ease::OutBack)
        .OnComplete([this, onComplete] {
            Rect().SetLocalScale(vectorOne);
            SetOpacity(1);
            Run(onComplete);
        });
}

void ItemControllerBase::PlayMoveToPositionAnimation(Vec2 target, Callback onComplete) {
    Tweens::Move(Rect(), target, moveAnimationDuration).SetEase(moveEaseType).OnComplete([onComplete] {
        Run(onComplete);
    });
}

void ItemControllerBase::PlayMergeToTargetAnimation(Vec2 target, Callback onComplete) {
    Tweens::Move(Rect(), target, 0.7f * moveAnimationDuration)
        .SetEase(moveEaseType)
        .OnComplete([this, onComplete] {
            PlayMergeOutAnimation(onComplete);
            // Runs right after the shrink has been started, not when it is over.
            ReturnToOriginalScale();
        });
}

void ItemControllerBase::ReturnToOriginalPosition() {
    const Vec2 home = View() ? View()->GetWorldPosition(boardPosition_) : Vec2{};
    Tweens::Move(Rect(), home, 0.3f).SetEase(lumi::Ease::OutQuart);
}

void ItemControllerBase::ReturnToOriginalScale() {
    Rect().SetLocalScale(vectorOne);
}

// Leaves the view at alpha 0 and scale 0, the state from which both spawn animations bring it up.
void ItemControllerBase::ForceVisibleState() {
    CancelSpawnTweens();
    SetOpacity(0);
    Rect().SetLocalScale(vectorZero);
}

void ItemControllerBase::CancelSpawnTweens() {
    for (int* id : {&_spawnScaleTweenId, &_spawnAlphaTweenId, &_spawnMoveTweenId}) {
        // An id can outlive its tween, as the fade's is not cleared when it finishes, so the tween
        // is checked before it is killed.
        if (*id != -1 && Tween::IsActive(*id))
            Tween::Kill(*id);
        *id = -1;
    }
}

// Gives the root of the view's own tree, or a named layer when there is no canvas group, so the
// flight is not tied to a cell.
lumi::Object* ItemControllerBase::GetSpawnAnimationParent() const {
    if (_canvasGroup) {
        lumi::Object* top = &_canvasGroup->GetObject();
        while (top->Parent())
            top = top->Parent();
        return top;
    }
    return GetScene().FindByPath("SpawnAnimationLayer");
}

// Quadratic curve: t = 0 gives p0 and t = 1 gives p2, while p1 only pulls. At t = 0.5 the weights
// are 1/4, 1/2 and 1/4.
Vec2 ItemControllerBase::CalculateBezierPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2) {
    const float u = 1 - t;
    return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

void ItemControllerBase::SelectItem(bool highlight) {
    if (highlight) {
        Tweens::Scale(Rect(), vectorOne * 1.1f, 0.5f)
            .SetEase(lumi::Ease::InOutSine)
            .SetLoops(-1, lumi::LoopType::Yoyo);
        return;
    }
    // The pulse loops without end and may be stopped at any size, so the scale is set back by
    // hand. Other tweens on the object stop with it.
    Tween::KillAll(&GetObject());
    Rect().SetLocalScale(vectorOne);
}

// ---- Input ----

void ItemControllerBase::HandlePointerDown(lumi::PointerEventData& event) {
    // A view that is merging away takes no new gesture.
    if (_isDragging || _isMerging)
        return;
    // On the overlay canvas a screen point is a world point.
    _dragOffset = Rect().Position() - event.position;
    _startDragPosition = event.position;
    // This flag means the pointer went down on the view; _hasDragStarted means it has also moved
    // past the threshold.
    _isDragging = true;
    _hasDragStarted = false;
}

void ItemControllerBase::OnPointerUp(lumi::PointerEventData& event) {
    // A release that ends a drag belongs to HandleDragEnd, which would return at its first check
    // if the flags were already cleared here.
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
        // Code reached from StartDrag, such as a listener to its signal, may have ended the drag
        // again.
        if (!_hasDragStarted)
            return;
    }
    // The offset keeps the grabbed point under the pointer: a view at (300, 200) pressed at (310,
    // 190) has offset (-10, 10), and a pointer at (400, 250) puts it at (390, 260).
    Rect().SetPosition(event.position + _dragOffset);
}

void ItemControllerBase::StartDrag() {
    _hasDragStarted = true;
    // Lets the pointer reach the cell beneath instead of the dragged view; EndDrag and
    // RecoverFromCancelledMerge turn this back on.
    if (_canvasGroup)
        _canvasGroup->SetBlocksRaycasts(false);
    // Changing the parent may change the local scale, so it is read before and set again after.
    const Vec2 scale = Rect().LocalScale();
    if (BoardView* view = View()) {
        Rect().SetParent(view->GetObject().Parent(), true);
        GetObject().SetAsLastSibling();
    }
    Rect().SetLocalScale(scale);
    _liftTweenId = Tweens::Scale(Rect(), scale * 1.1f, 0.1f).Id();
    Signals::Get<GameSignals::ItemDragStateChangedSignal>().Dispatch(this, true);
}

// Closes what StartDrag opened. The lift is killed before seating so it cannot go on scaling the
// view, and the signal goes out last, when the view is back in a cell.
void ItemControllerBase::EndDrag() {
    _isDragging = false;
    _hasDragStarted = false;
    if (_canvasGroup)
        _canvasGroup->SetBlocksRaycasts(true);
    // The lift may still be growing the view.
    Tween::Kill(_liftTweenId);
    _liftTweenId = -1;
    SeatInOwnCell();
    Tweens::Scale(Rect(), vectorOne, 0.1f);
    Signals::Get<GameSignals::ItemDragStateChangedSignal>().Dispatch(this, false);
}

// Reads boardPosition_ at the moment of the call, so after a move the view lands where the board
// now has it. Without a view, cell or container nothing changes.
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
    // A pull shorter than the threshold, or one on a blocked view, ends as a selection of the
    // item.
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
    BoardView* view = View();
    // Without a board view the cell stays null, so the release falls through to the last branch.
    const GridPos target = view ? view->GetGridPosition(event.position) : boardPosition_;
    BoardSlot* cell = view ? view->GetSlot(target) : nullptr;
    ItemControllerBase* occupant = cell ? cell->CurrentItem() : nullptr;
    // Tested first, because the occupant of this cell can be the dragged view itself.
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
    // The gesture is over, though the glide may still run; the drag signal follows when it lands.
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
    // Copied at release, because the board is asked only after the glide and the shrink. A missing
    // board counts as a refused merge.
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
        // The result is not needed: moved or refused, EndDrag seats the view by boardPosition_.
        if (BoardManager* board = Board())
            board->TryMoveItem(boardPosition_, to);
        EndDrag();
    });
}

void ItemControllerBase::RecoverFromCancelledMerge() {
    // Leftover tweens go first, or they would work against the seating and the new animation.
    Tween::KillAll(&GetObject());
    _isMerging = false;
    _isDragging = false;
    _hasDragStarted = false;
    if (_canvasGroup)
        _canvasGroup->SetBlocksRaycasts(true);
    BoardSlot* cell = View() ? View()->GetSlot(boardPosition_) : nullptr;
    // Has to be worked out before seating, which makes the cell's container the parent again. It
    // limits the closing drag signal to a view that had left its cell.
    const bool lifted = cell && GetObject().Parent() != cell->Container();
    SeatInOwnCell();
    if (lifted)
        Signals::Get<GameSignals::ItemDragStateChangedSignal>().Dispatch(this, false);
    // The shrink left the view invisible, so it grows back in.
    PlayMergeInAnimation({});
}
