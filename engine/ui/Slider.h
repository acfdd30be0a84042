#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace lumi {

class RectTransform;

// A value between a minimum and a maximum, shown by a fill rectangle stretched from the start
// edge to the value (its anchors are set) and an optional handle placed at the value. While
// interactable, a press or drag on the slider sets the value from the pointer's place across
// the slider's own rectangle.
class Slider : public Component, public IPointerDownHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float Value() const { return value_; }
    // Clamped to the range (and rounded with whole numbers); listeners hear a change.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    // The value is clamped into the new range.
    void SetRange(float min, float max);
    // 0 at the minimum, 1 at the maximum (0 when the range is empty).
    float NormalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(Lerp(min_, max_, Clamp01(t))); }
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);

    Direction GetDirection() const { return direction_; }
    void SetDirection(Direction direction);
    void SetFillRect(RectTransform* fill);
    // The fill rectangle, none when unset or gone.
    RectTransform* FillRect() const;
    void SetHandleRect(RectTransform* handle);

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    UiEvent<float>& OnValueChanged() { return onValueChanged_; }

    void OnPointerDown(PointerEventData& event) override { SetFromPointer(event.position); }
    void OnDrag(PointerEventData& event) override { SetFromPointer(event.position); }

private:
    void Set(float value, bool notify);
    void SetFromPointer(Vec2 screen);
    void UpdateVisuals();

    float min_ = 0, max_ = 1, value_ = 0;
    bool wholeNumbers_ = false;
    Direction direction_ = Direction::LeftToRight;
    Ref<Object> fill_;
    Ref<Object> handle_;
    bool interactable_ = true;
    UiEvent<float> onValueChanged_;
};

}  // namespace lumi
