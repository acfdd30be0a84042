#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace lumi {

class RectTransform;

// A scroll view: a content rectangle moved inside a viewport that clips it, by dragging (with
// inertia after release) or by normalized positions. The content never leaves the viewport's
// edges: it stays within [0, 1] on the axes that scroll. Position 0 shows the content's left
// (bottom) edge, 1 its right (top) edge. The viewport is the scroll view's own rectangle unless
// another is set; a RectMask is put on the viewport when it has none.
// The content is expected unrotated under its parent.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    void SetContent(RectTransform* content);
    RectTransform* Content() const;
    void SetViewport(RectTransform* viewport);
    RectTransform& Viewport() const;

    bool Horizontal() const { return horizontal_; }
    bool Vertical() const { return vertical_; }
    void SetHorizontal(bool scrolls) { horizontal_ = scrolls; }
    void SetVertical(bool scrolls) { vertical_ = scrolls; }

    // 0 when the content fits in the viewport.
    Vec2 NormalizedPosition() const { return {NormalizedAlong(0), NormalizedAlong(1)}; }
    float HorizontalNormalizedPosition() const { return NormalizedAlong(0); }
    float VerticalNormalizedPosition() const { return NormalizedAlong(1); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedAlong(0, value); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedAlong(1, value); }
    void SetNormalizedPosition(Vec2 value);

    bool Inertia() const { return inertia_; }
    void SetInertia(bool inertia) { inertia_ = inertia; }
    // Share of the speed left after one second of gliding.
    float DecelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
    Vec2 Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }

    // Heard whenever the content moves, with the new normalized position.
    UiEvent<Vec2>& OnValueChanged() { return onValueChanged_; }

    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

protected:
    void Awake() override;
    void Update() override;

private:
    // Viewport and content bounds in the content's parent space; a content smaller than the
    // viewport counts as viewport-sized, grown away from its pivot.
    struct Bounds {
        lumi::Rect view, content;
    };
    bool ComputeBounds(Bounds& bounds) const;
    float NormalizedAlong(int axis) const;
    void SetNormalizedAlong(int axis, float value);
    // Moves the content by a parent-space offset on the scrolling axes, kept inside the
    // viewport; returns how far it actually moved.
    Vec2 MoveContent(Vec2 offset);
    Vec2 ContentPosition() const;

    Ref<Object> content_;
    Ref<Object> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    bool dragging_ = false;
    Vec2 velocity_{};
    Vec2 lastPosition_{};
    UiEvent<Vec2> onValueChanged_;
};

}  // namespace lumi
