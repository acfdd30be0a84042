#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"

namespace lumi {
class Object;
}  // namespace lumi

// A screen element that rewards fly to while it is normally tucked away (the season-pass
// button): it slides out to its popped-up marker while rewards are on their way, and slides back
// to its resting marker a little after the last of them arrived.
class PopupRewardTarget : public lumi::Component {
public:
    // Markers of the two places, set by the template.
    lumi::Ref<lumi::Object> normalPosition;
    lumi::Ref<lumi::Object> poppedUpPosition;
    float popUpDuration = 0.4f;
    float popDownDuration = 0.3f;
    float delayBeforeHiding = 0.8f;
    lumi::Ease popUpEase = lumi::Ease::OutBack;
    lumi::Ease popDownEase = lumi::Ease::InBack;
    bool scaleOnPopUp = true;
    lumi::Vec2 normalScale{1, 1};
    lumi::Vec2 poppedUpScale{1.2f, 1.2f};

    bool IsPoppedUp() const { return isPoppedUp_; }
    int PendingRewards() const { return pendingRewards; }
    float GetPopUpDuration() const { return popUpDuration; }

    void NotifyRewardIncoming();
    void NotifyRewardArrived();
    void PopUp();
    void PopDown();
    void SnapToNormal();
    // The anchored position that puts the element's pivot on the marker.
    lumi::Vec2 PivotToAnchoredPosition(const lumi::Object& reference) const;

protected:
    void Start() override { SnapToNormal(); }

private:
    void ScheduleHide();
    lumi::Routine HideAfterDelay();
    void MoveTo(const lumi::Ref<lumi::Object>& marker, lumi::Vec2 scale, float duration, lumi::Ease ease);

    int pendingRewards = 0;
    bool isPoppedUp_ = false;
    lumi::RoutineHandle slideBack_;
};
