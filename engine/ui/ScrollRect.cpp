/*
 * Scrolls by changing the content's anchored position. ComputeBounds measures viewport and content
 * in the content's parent space, and both the normalized positions and MoveContent work from those
 * bounds. Drag events move the content directly, while Update samples its speed during the drag
 * and goes on moving it after release. Listeners are told after the content has moved, so they
 * read the new position.
 */
#include "engine/ui/ScrollRect.h"

#include <array>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace lumi {
namespace {

// Checks first, so setting the same viewport again does not stack masks.
void EnsureMask(Object& object) {
    if (!object.GetComponent<RectMask>())
        object.AddComponent<RectMask>();
}

void SetAlong(Vec2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}

}  // namespace

void ScrollRect::SetContent(RectTransform* content) {
    content_ = content ? &content->GetObject() : nullptr;
}

RectTransform* ScrollRect::Content() const {
    return content_ ? &content_->Rect() : nullptr;
}

// Null goes back to the scroll view's own rectangle. A mask put on an earlier viewport stays
// there.
void ScrollRect::SetViewport(RectTransform* viewport) {
    viewport_ = viewport ? &viewport->GetObject() : nullptr;
    if (viewport)
        EnsureMask(viewport->GetObject());
}

RectTransform& ScrollRect::Viewport() const {
    return viewport_ ? viewport_->Rect() : Rect();
}

// The scroll view's own object gets a mask even when another viewport is set.
void ScrollRect::Awake() {
    EnsureMask(GetObject());
}

// Fails without content or when the parent's transform has no inverse; callers then leave the
// content alone. Anchored position is measured in the same space, so differences between these
// bounds can be added to it directly.
bool ScrollRect::ComputeBounds(Bounds& bounds) const {
    RectTransform* content = Content();
    if (!content)
        return false;
    RectTransform* parent = content->Parent();
    std::array<Vec2, 4> corners = Viewport().WorldCorners();
    for (Vec2& corner : corners) {
        // Without a parent the content's parent space is world space, so the corners are used as
        // they are.
        if (parent && !parent->InverseTransformPoint(corner, corner))
            return false;
    }
    bounds.view = lumi::Rect::Enclosing(corners);
    lumi::Rect local = content->GetRect();
    Affine toParent = content->LocalToParent();
    const std::array<Vec2, 4> contentCorners{
        toParent.Apply(local.Min()), toParent.Apply({local.x, local.y + local.height}),
        toParent.Apply(local.Max()), toParent.Apply({local.x + local.width, local.y})};
    bounds.content = lumi::Rect::Enclosing(contentCorners);
    Vec2 pivot = content->Pivot();
    // With a view 200 wide, content 120 wide and pivot 0.5, the content counts as 200 wide and
    // starts 40 further left. Nothing is hidden then, and the only place MoveContent allows is
    // centred; pivot 0 would hold it at the left edge, pivot 1 at the right.
    if (float excess = bounds.view.width - bounds.content.width; excess > 0) {
        bounds.content.x -= excess * pivot.x;
        bounds.content.width += excess;
    }
    if (float excess = bounds.view.height - bounds.content.height; excess > 0) {
        bounds.content.y -= excess * pivot.y;
        bounds.content.height += excess;
    }
    return true;
}

float ScrollRect::NormalizedAlong(int axis) const {
    Bounds b;
    if (!ComputeBounds(b))
        return 0;
    float hidden = Along(b.content.Size(), axis) - Along(b.view.Size(), axis);
    if (hidden <= 0)
        return 0;
    // With the view at 0 to 200 and content from -150 to 350, 300 units are hidden and the result
    // is 150 / 300 = 0.5.
    return (Along(b.view.Min(), axis) - Along(b.content.Min(), axis)) / hidden;
}

// Works on either axis, whether or not dragging may scroll it. With 300 units hidden and the view
// starting at 0, a value of 0.25 puts the content's low edge at -75.
void ScrollRect::SetNormalizedAlong(int axis, float value) {
    Bounds b;
    if (!ComputeBounds(b))
        return;
    float hidden = Along(b.content.Size(), axis) - Along(b.view.Size(), axis);
    float wantedMin = Along(b.view.Min(), axis) - Clamp01(value) * std::fmax(hidden, 0.f);
    Vec2 offset;
    SetAlong(offset, axis, wantedMin - Along(b.content.Min(), axis));
    RectTransform& content = *Content();
    content.SetAnchoredPosition(content.AnchoredPosition() + offset);
    if (offset != Vec2{})
        onValueChanged_.Invoke(NormalizedPosition());
}

// Each axis that moves notifies on its own, so listeners may hear twice, the first time with only
// x updated.
void ScrollRect::SetNormalizedPosition(Vec2 value) {
    SetNormalizedAlong(0, value.x);
    SetNormalizedAlong(1, value.y);
}

Vec2 ScrollRect::MoveContent(Vec2 offset) {
    Bounds b;
    if (!ComputeBounds(b))
        return {};
    Vec2 moved;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal_ : vertical_))
            continue;
        // The content's low edge may go from (view max - content size) up to view min.
        float low = Along(b.view.Max(), axis) - Along(b.content.Size(), axis);
        float high = Along(b.view.Min(), axis);
        float from = Along(b.content.Min(), axis);
        // For a view of 0 to 200 and content 500 wide, the low edge may lie from -300 to 0. From
        // -290 an offset of -30 is cut to -10.
        float to = std::fmin(std::fmax(from + Along(offset, axis), low), high);
        SetAlong(moved, axis, to - from);
    }
    if (moved == Vec2{})
        return moved;
    RectTransform& content = *Content();
    content.SetAnchoredPosition(content.AnchoredPosition() + moved);
    onValueChanged_.Invoke(NormalizedPosition());
    return moved;
}

Vec2 ScrollRect::ContentPosition() const {
    RectTransform* content = Content();
    return content ? content->AnchoredPosition() : Vec2{};
}

// Clearing the velocity stops a glide still under way, and the fresh starting position keeps the
// first speed sample from including older movement.
void ScrollRect::OnBeginDrag(PointerEventData&) {
    dragging_ = true;
    velocity_ = {};
    lastPosition_ = ContentPosition();
}

void ScrollRect::OnDrag(PointerEventData& event) {
    RectTransform* content = Content();
    if (!content)
        return;
    // The pointer's movement, from screen into the content's parent space.
    Vec2 delta = event.delta;
    if (RectTransform* parent = content->Parent()) {
        Affine inverse;
        if (!parent->LocalToWorld().Invert(inverse))
            return;
        // A movement has no origin, so it is converted as a vector, without translation. Under a
        // parent scaled by 2, ten pixels become five units.
        delta = inverse.ApplyVector(delta);
    }
    MoveContent(delta);
}

// The velocity is kept, and Update glides on from it.
void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::Update() {
    float dt = Time::DeltaTime();
    // The speed sample below divides by the frame time.
    if (dt <= 0)
        return;
    if (dragging_) {
        // The speed the content moved at lately, smoothed over a few frames.
        Vec2 now = ContentPosition();
        // A frame of 0.02 s gives the new sample a weight of 0.2; from 0.1 s on it replaces the
        // old speed. Holding the pointer still pulls the speed towards zero, so a release after a
        // pause hardly glides.
        velocity_ = Vec2::Lerp(velocity_, (now - lastPosition_) / dt, std::fmin(1.f, dt * 10));
        lastPosition_ = now;
        return;
    }
    if (!inertia_ || velocity_ == Vec2{})
        return;
    Vec2 wanted = velocity_ * dt;
    // An axis that may not scroll reports no movement, so its speed is dropped below just as at an
    // edge.
    Vec2 moved = MoveContent(wanted);
    // Stopped by an edge.
    if (std::fabs(moved.x - wanted.x) > 0.001f)
        velocity_.x = 0;
    if (std::fabs(moved.y - wanted.y) > 0.001f)
        velocity_.y = 0;
    // The power makes the slowdown independent of frame rate: at 0.135, two steps of half a second
    // leave the same 13.5% as one full second.
    velocity_ = velocity_ * std::pow(decelerationRate_, dt);
    // Exponential decay would otherwise creep on long after the movement stops being visible.
    if (velocity_.Length() < 1)
        velocity_ = {};
    lastPosition_ = ContentPosition();
}

}  // namespace lumi
