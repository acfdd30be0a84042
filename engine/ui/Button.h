#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace lumi {

// Runs its click listeners on a tap: a press and a release on it with no drag in between,
// while it is interactable. It needs a hit-target graphic on its object or below it to be
// reached. With a press scale other than 1 it shrinks (or grows) by that factor while held.
// A button whose interactable flag is off looks it: it is drawn darkened with everything on it,
// does not shrink when pressed and runs no listener, so the click they play stays silent.
class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
public:
    static constexpr float kDisabledShade = 0.55f;

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // Interactable, enabled on an active object and not under a non-interactable canvas group.
    bool IsInteractable() const;

    // Listeners run on every tap; OnClick().Invoke() runs them from code.
    UiEvent<>& OnClick() { return onClick_; }

    float PressScale() const { return pressScale_; }
    void SetPressScale(float factor) { pressScale_ = factor; }

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerClick(PointerEventData& event) override;

protected:
    void OnDisable() override { Release(); }

private:
    void Release();

    UiEvent<> onClick_;
    bool interactable_ = true;
    float pressScale_ = 1;
    bool held_ = false;
    Vec2 restScale_{1, 1};
};

}  // namespace lumi
