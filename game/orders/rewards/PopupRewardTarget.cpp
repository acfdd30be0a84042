/*
 * Slides the element between its two markers, driven by a count of rewards on their way. Each
 * incoming notice raises the count and pops the element up or calls off a scheduled slide back;
 * the arrival that brings the count to zero starts a delayed one. Every incoming notice therefore
 * needs a matching arrival, or the element stays out.
 */
#include "game/orders/rewards/PopupRewardTarget.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/routine/Waits.h"
#include "engine/tween/RectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace Tweens = lumi::Tweens;

void PopupRewardTarget::NotifyRewardIncoming() {
    ++pendingRewards;
    if (!isPoppedUp_) {
        PopUp();
        return;
    }
    StopRoutine(slideBack_);
    slideBack_ = {};
}

void PopupRewardTarget::NotifyRewardArrived() {
    // Clamped so that a surplus arrival cannot leave a negative count that would swallow the next
    // incoming notice.
    pendingRewards = std::max(0, pendingRewards - 1);
    if (pendingRewards == 0)
        ScheduleHide();
}

void PopupRewardTarget::ScheduleHide() {
    StopRoutine(slideBack_);
    slideBack_ = StartRoutine(HideAfterDelay());
}

lumi::Routine PopupRewardTarget::HideAfterDelay() {
    co_await lumi::WaitForSeconds(delayBeforeHiding);
    // Forgets the handle while this routine is finishing, so a later StopRoutine does not act on a
    // finished one.
    slideBack_ = {};
    if (pendingRewards <= 0)
        PopDown();
}

void PopupRewardTarget::PopUp() {
    if (isPoppedUp_)
        return;
    isPoppedUp_ = true;
    StopRoutine(slideBack_);
    slideBack_ = {};
    MoveTo(poppedUpPosition, poppedUpScale, popUpDuration, popUpEase);
}

void PopupRewardTarget::PopDown() {
    if (!isPoppedUp_)
        return;
    isPoppedUp_ = false;
    MoveTo(normalPosition, normalScale, popDownDuration, popDownEase);
}

void PopupRewardTarget::MoveTo(const lumi::Ref<lumi::Object>& marker, lumi::Vec2 scale, float duration,
                               lumi::Ease ease) {
    // Ends a slide still under way, so two tweens never pull the element towards different
    // markers.
    lumi::Tween::KillAll(&GetObject());
    if (marker)
        Tweens::AnchoredMove(Rect(), PivotToAnchoredPosition(*marker), duration).SetEase(ease);
    if (scaleOnPopUp)
        Tweens::Scale(Rect(), scale, duration).SetEase(ease);
}

void PopupRewardTarget::SnapToNormal() {
    lumi::Tween::KillAll(&GetObject());
    if (normalPosition)
        Rect().SetAnchoredPosition(PivotToAnchoredPosition(*normalPosition));
    Rect().SetLocalScale(normalScale);
    isPoppedUp_ = false;
}

lumi::Vec2 PopupRewardTarget::PivotToAnchoredPosition(const lumi::Object& reference) const {
    const lumi::Vec2 world = reference.Rect().Position();
    lumi::Object* parent = GetObject().Parent();
    // For example, with the element at local (300, 160) and anchored (0, -40), a marker at local
    // (300, 260) gives anchored (0, 60).
    lumi::Vec2 local = world;
    if (parent && !parent->Rect().InverseTransformPoint(world, local))
        return Rect().AnchoredPosition();
    // The anchored position and the pivot's local position differ by a fixed offset.
    return Rect().AnchoredPosition() + (local - Rect().LocalPosition());
}
