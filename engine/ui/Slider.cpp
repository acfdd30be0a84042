/*
 * Keeps a value in its range and mirrors it in the anchors of the fill and handle. Value changes,
 * whether from code or the pointer, end in Set, which clamps, stores, redraws and then notifies.
 * Pointer input is first turned into a fraction of the slider's own rectangle.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace lumi {

// Both bounds are stored before the value is clamped again. A value of 8 in a new range of 0 to 5
// becomes 5, and listeners hear it.
void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    SetValue(value_);
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero. A descending one works: from 10 to 0, the value 7.5
    // gives 0.25.
    return max_ == min_ ? 0 : Clamp01((value_ - min_) / (max_ - min_));
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    SetValue(value_);
}

void Slider::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* fill) {
    fill_ = fill ? &fill->GetObject() : nullptr;
    UpdateVisuals();
}

RectTransform* Slider::FillRect() const {
    Object* fill = fill_.Get();
    return fill ? &fill->Rect() : nullptr;
}

void Slider::SetHandleRect(RectTransform* handle) {
    handle_ = handle ? &handle->GetObject() : nullptr;
    UpdateVisuals();
}

void Slider::Set(float value, bool notify) {
    // Sorted here because the minimum may be larger than the maximum.
    float low = std::fmin(min_, max_), high = std::fmax(min_, max_);
    value = std::fmin(std::fmax(value, low), high);
    if (wholeNumbers_)
        value = std::round(value);
    bool changed = value != value_;
    value_ = value;
    // Runs even when the value is unchanged, since a new range alone moves the fill and handle. It
    // comes before the event, so listeners find value and visuals up to date.
    UpdateVisuals();
    if (changed && notify)
        onValueChanged_.Invoke(value_);
}

void Slider::SetFromPointer(Vec2 screen) {
    if (!interactable_)
        return;
    Vec2 local;
    if (!Rect().ScreenPointToLocal(screen, local))
        return;
    lumi::Rect area = Rect().GetRect();
    bool horizontal = direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft;
    float length = horizontal ? area.width : area.height;
    if (length <= 0)
        return;
    // The local origin is the pivot, so the rectangle's low edge is subtracted first. With width
    // 200 and pivot 0.5, a local x of 50 gives 0.75, or 0.25 when running right to left.
    float t = Clamp01(horizontal ? (local.x - area.x) / length : (local.y - area.y) / length);
    bool reversed = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    SetNormalizedValue(reversed ? 1 - t : t);
}

// Changes anchors only along the slider's axis and leaves offsets and the other axis as they were
// set. At 0.3 reversed, the fill spans 0.7 to 1 and the handle sits at 0.7.
void Slider::UpdateVisuals() {
    float t = NormalizedValue();
    bool horizontal = direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft;
    bool reversed = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    // Along the slider: the fill spans from the start edge to the value, the handle sits on it.
    float from = reversed ? 1 - t : 0, to = reversed ? 1 : t, at = reversed ? 1 - t : t;
    auto along = [horizontal](Vec2 v, float value) {
        return horizontal ? Vec2{value, v.y} : Vec2{v.x, value};
    };
    if (Object* fill = fill_.Get()) {
        RectTransform& rect = fill->Rect();
        rect.SetAnchors(along(rect.AnchorMin(), from), along(rect.AnchorMax(), to));
    }
    if (Object* handle = handle_.Get()) {
        RectTransform& rect = handle->Rect();
        rect.SetAnchors(along(rect.AnchorMin(), at), along(rect.AnchorMax(), at));
    }
}

}  // namespace lumi
