// The animations the board plays on an item view: spawn (pop-in or flight from a generator),
// merge-out and merge-in, moves, and the selection pulse.
#include <algorithm>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/RectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/board/audio/AudioManager.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/grid/BoardView.h"
#include "game/board/views/ItemControllerBase.h"

using lumi::Tween;
using lumi::Vec2;
namespace Tweens = lumi::Tweens;

namespace {

// A Callback may be empty, as the one RecoverFromCancelledMerge passes, and calling an empty
// std::function throws.
void Run(const ItemControllerBase::Callback& callback) {
    if (callback)
        callback();
}

}  // namespace

// Both ways start from what ForceVisibleState leaves behind: earlier spawn tweens cancelled,
// opacity 0 and scale zero, so the view does not show at full size before the first tween step.
void ItemControllerBase::PlaySpawnAnimation(Vec2 from, Callback onComplete, bool isFromGenerator) {
    ForceVisibleState();
    if (isFromGenerator)
        PlayGeneratorFlight(from, std::move(onComplete));
    else
        PlayPopIn(std::move(onComplete));
}

// Hangs the view under the spawn layer for the flight and drives position, scale and opacity from
// a single tween running from 0 to 1. The completion seats the view again before it runs
// onComplete, so the caller finds it in place and taking input.
void ItemControllerBase::PlayGeneratorFlight(Vec2 from, Callback onComplete) {
    lumi::Ref<lumi::Object> home = GetObject().Parent();
    Rect().SetParent(GetSpawnAnimationParent(), true);
    // The former parent's local origin, in world space, is where the flight ends. Without a parent
    // the end equals the start, so the view only grows on the spot.
    const Vec2 end = home ? home->Rect().TransformPoint(vectorZero) : from;
    const Vec2 middle = (from + end) / 2;
    // The control point is pushed along +y by half the length of the flight. From (0, 0) to (200,
    // 0) it is (100, 100), and at t = 0.5 the view is at (100, 50).
    const Vec2 control = middle + Vec2{0, 1} * (Vec2::Distance(from, end) / 2);
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySFX(AudioID::Generate);
    // While it flies over the generator the item must not catch the player's next tap.
    SetTakesPointer(false);
    Tween::Value<float>(0.f, 1.f, spawnAnimationDuration,
                        [this, from, control, end](float t) {
                            Rect().SetPosition(CalculateBezierPoint(t, from, control, end));
                            // The view is whole before it lands: opacity is full at t = 0.5 and
                            // scale at t = 2/3. At t = 0.4 they are 0.8 and 0.6.
                            Rect().SetLocalScale(vectorOne * std::clamp(1.5f * t, 0.f, 1.f));
                            SetOpacity(std::clamp(2 * t, 0.f, 1.f));
                        })
        .SetEase(lumi::Ease::OutQuad)
        .SetTarget(&GetObject())
        .OnComplete([this, home, onComplete] {
            // The parent may have gone during the flight, hence the test. Reparenting keeps the
            // world position, so the local position can be zeroed only afterwards.
            if (home)
                Rect().SetParent(home.Get(), true);
            Rect().SetLocalPosition(vectorZero);
            Rect().SetLocalScale(vectorOne);
            SetOpacity(1);
            SetTakesPointer(true);
            Run(onComplete);
        });
}

void ItemControllerBase::SetTakesPointer(bool takes) {
    if (_canvasGroup)
        _canvasGroup->SetBlocksRaycasts(takes);
}

// Grows the view at its parent's centre. The fade takes 0.6 of the growth time, 0.3 s of the
// default 0.5 s, so the view is opaque well before it stops growing. Both ids are kept for
// CancelSpawnTweens.
void ItemControllerBase::PlayPopIn(Callback onComplete) {
    Rect().SetLocalPosition(vectorZero);
    Rect().SetLocalScale({0, 0});
    SetOpacity(0);
    if (_canvasGroup)
        _spawnAlphaTweenId = Tweens::Fade(*_canvasGroup, 1, 0.6f * spawnAnimationDuration).Id();
    _spawnScaleTweenId = Tweens::Scale(Rect(), vectorOne, spawnAnimationDuration)
                             .SetEase(spawnEaseType)
                             .OnComplete([this, onComplete] {
                                 Rect().SetLocalScale(vectorOne);
                                 SetOpacity(1);
                                 // Cleared before the callback runs, so that a spawn started from
                                 // the callback keeps its own id.
                                 _spawnScaleTweenId = -1;
                                 Run(onComplete);
                             })
                             .Id();
}

// The callback hangs on one tween only, the fade if there is a canvas group and the shrink
// otherwise, so it runs once. The view ends at zero scale; a merge that is called off has to bring
// it back, as RecoverFromCancelledMerge does through PlayMergeInAnimation.
void ItemControllerBase::PlayMergeOutAnimation(Callback onComplete) {
    auto shrink = Tweens::Scale(Rect(), vectorZero, mergeAnimationDuration).SetEase(mergeEaseType);
    if (_canvasGroup)
        Tweens::Fade(*_canvasGroup, 0, mergeAnimationDuration).OnComplete([onComplete] { Run(onComplete); });
    else
        shrink.OnComplete([onComplete] { Run(onComplete); });
}

void ItemControllerBase::ShrinkAwayAndLeave() {
    auto shrink = Tweens::Scale(Rect(), 0.f, 0.3f).SetEase(lumi::Ease::InBack);
    // The view may be destroyed before the tween ends, so the completion holds a Ref and tests it.
    // The cell is read at that moment too, which follows an item moved in the meantime.
    lumi::Ref<ItemControllerBase> self(this);
    auto leave = [self] {
        if (BoardManager* board = self ? self->Board() : nullptr)
            board->RemoveItem(self->GetBoardPosition());
    };
    if (_canvasGroup)
        Tweens::Fade(*_canvasGroup, 0, 0.3f).OnComplete(leave);
    else
        shrink.OnComplete(leave);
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

// The glide takes 0.7 of a normal move, 0.21 s by default, and onComplete waits for the merge-out
// that follows it.
void ItemControllerBase::PlayMergeToTargetAnimation(Vec2 target, Callback onComplete) {
    Tweens::Move(Rect(), target, 0.7f * moveAnimationDuration)
        .SetEase(moveEaseType)
        .OnComplete([this, onComplete] {
            PlayMergeOutAnimation(onComplete);
            ReturnToOriginalScale();
        });
}

// The cell is looked up from boardPosition_ at the time of the call, so a view whose item was
// moved goes to its present cell.
void ItemControllerBase::ReturnToOriginalPosition() {
    const Vec2 home = View() ? View()->GetWorldPosition(boardPosition_) : Vec2{};
    Tweens::Move(Rect(), home, 0.3f).SetEase(lumi::Ease::OutQuart);
}

void ItemControllerBase::ReturnToOriginalScale() {
    Rect().SetLocalScale(vectorOne);
}

void ItemControllerBase::ForceVisibleState() {
    CancelSpawnTweens();
    SetOpacity(0);
    Rect().SetLocalScale(vectorZero);
}

void ItemControllerBase::CancelSpawnTweens() {
    for (int* id : {&_spawnScaleTweenId, &_spawnAlphaTweenId, &_spawnMoveTweenId}) {
        // An id of -1 means no tween. A stored id can also belong to a tween that has finished,
        // which is why IsActive is asked before the kill.
        if (*id != -1 && Tween::IsActive(*id))
            Tween::Kill(*id);
        *id = -1;
    }
}

void ItemControllerBase::SnapIntoCell() {
    CancelSpawnTweens();
    // A generator flight stores no id but names this object as its target, so this call is what
    // reaches it. It has to stop before the view is seated, or its next step would carry the view
    // off again.
    Tween::KillAll(&GetObject());
    SeatInOwnCell();
    // SeatInOwnCell returns early when there is no cell or container, so position and scale are
    // set here in either case.
    Rect().SetLocalPosition(vectorZero);
    Rect().SetLocalScale(vectorOne);
    SetOpacity(1);
}

// With a canvas group, climbs from the view to the root of its hierarchy; the named layer is
// looked up only without one.
lumi::Object* ItemControllerBase::GetSpawnAnimationParent() const {
    if (_canvasGroup) {
        lumi::Object* top = &_canvasGroup->GetObject();
        while (top->Parent())
            top = top->Parent();
        return top;
    }
    return GetScene().FindByPath("SpawnAnimationLayer");
}

// Quadratic Bezier: the weights add up to 1, giving p0 at t = 0 and p2 at t = 1. At t = 0.5 they
// are 0.25, 0.5 and 0.25, so the curve bends towards p1 without reaching it.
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
    // The pulse loops without end and its id is not kept, so it is stopped through its target,
    // along with any other tween on this object. That can leave the scale anywhere in the pulse,
    // hence the reset after it.
    Tween::KillAll(&GetObject());
    Rect().SetLocalScale(vectorOne);
}
