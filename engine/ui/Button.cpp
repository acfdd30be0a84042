/*
 * Scales the rect while the button is held and passes clicks to the listeners while it is
 * interactable.
 */
#include "engine/ui/Button.h"

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace lumi {

bool Button::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && CanvasGroup::StateAt(GetObject()).interactable;
}

void Button::OnPointerDown(PointerEventData&) {
    // Without the held_ test, a second press at scale 0.9 would save 0.9 as the rest scale and
    // shrink to 0.81.
    if (!IsInteractable() || pressScale_ == 1 || held_)
        return;
    held_ = true;
    restScale_ = Rect().LocalScale();
    Rect().SetLocalScale(restScale_ * pressScale_);
}

void Button::OnPointerUp(PointerEventData&) {
    Release();
}

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable())
        onClick_.Invoke();
}

// Runs on pointer up and on disable; held_ lets only the first restore the scale.
void Button::Release() {
    if (!held_)
        return;
    held_ = false;
    Rect().SetLocalScale(restScale_);
}

}  // namespace lumi
