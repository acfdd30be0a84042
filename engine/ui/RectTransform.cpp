/*
 * Turns anchors, pivot, anchored position and size delta into rectangles, matrices and world
 * positions. Nothing is cached: a query climbs the parent chain again, and at the root the screen
 * rectangle stands in for the parent. Setters that take a size, an offset or a position solve the
 * layout equations backwards and store the result in sizeDelta_ and anchoredPosition_, so a later
 * change of the parent's size still moves or stretches the rectangle through its anchors.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace lumi {

RectTransform* RectTransform::Parent() const {
    Object* parent = owner_.Parent();
    return parent ? &parent->Rect() : nullptr;
}

Rect RectTransform::ParentRect() const {
    if (RectTransform* parent = Parent())
        return parent->GetRect();
    Vec2 screen = owner_.GetScene().ScreenSize();
    return {0, 0, screen.x, screen.y};
}

// The pivot must be set before the offsets, whose formulas use it. The two offsets together
// replace any earlier position and size. Insets {10, 20} and {30, 40} in a 200 by 100 parent leave
// 160 by 40.
void RectTransform::Stretch(Vec2 offsetMin, Vec2 offsetMax) {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    pivot_ = {0.5f, 0.5f};
    SetOffsetMin(offsetMin);
    SetOffsetMax(-offsetMax);
}

void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size) {
    anchorMin_ = anchorMax_ = pivot_ = anchor;
    anchoredPosition_ = position;
    sizeDelta_ = size;
}

// Moves the low corner and leaves the high one in place. With pivot 0.5, position 0 and size delta
// 100, going from -50 to -30 gives size delta 80 and position 10, so OffsetMax stays 50.
void RectTransform::SetOffsetMin(Vec2 v) {
    Vec2 offset = v - OffsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += Vec2::Scale(offset, Vec2{1, 1} - pivot_);
}

void RectTransform::SetOffsetMax(Vec2 v) {
    Vec2 offset = v - OffsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += Vec2::Scale(offset, pivot_);
}

Rect RectTransform::GetRect() const {
    Vec2 parentSize = ParentRect().Size();
    // Size delta is added to the span between the anchors: a parent 200 wide, anchors 0 to 1 and
    // delta -40 give 160, while coinciding anchors give the delta itself.
    Vec2 size = Vec2::Scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// Solves the size formula of GetRect for the size delta. The pivot stays where it is, so the
// rectangle grows or shrinks around it.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Vec2 parentSize = ParentRect().Size();
    if (axis == 0) {
        sizeDelta_.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    } else {
        sizeDelta_.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
    }
}

Vec2 RectTransform::LocalPosition() const {
    Rect parent = ParentRect();
    Vec2 reference =
        anchorMin_ + Vec2::Scale(anchorMax_ - anchorMin_, pivot_);  // anchor point under the pivot
    // For a parent spanning -100 to 100, anchors 0.25 to 0.75, pivot 0 and anchored position 10,
    // this is -100 + 50 + 10 = -40.
    return parent.Min() + Vec2::Scale(parent.Size(), reference) + anchoredPosition_;
}

void RectTransform::SetLocalPosition(Vec2 p) {
    anchoredPosition_ += p - LocalPosition();
}

Affine RectTransform::LocalToParent() const {
    return Affine::Compose(LocalPosition(), rotation_, localScale_);
}

Affine RectTransform::LocalToWorld() const {
    Affine local = LocalToParent();
    RectTransform* parent = Parent();
    // The parent's matrix stands on the left because the local transform applies first.
    return parent ? parent->LocalToWorld() * local : local;
}

Vec2 RectTransform::Position() const {
    RectTransform* parent = Parent();
    return parent ? parent->LocalToWorld().Apply(LocalPosition()) : LocalPosition();
}

void RectTransform::SetPosition(Vec2 world) {
    RectTransform* parent = Parent();
    Vec2 local = world;
    // Under a parent with no inverse the position is left unchanged.
    if (parent && !parent->InverseTransformPoint(world, local))
        return;
    SetLocalPosition(local);
}

// Multiplies the scales axis by axis and ignores rotations in the chain.
Vec2 RectTransform::LossyScale() const {
    Vec2 scale = localScale_;
    for (RectTransform* p = Parent(); p; p = p->Parent())
        scale = Vec2::Scale(scale, p->localScale_);
    return scale;
}

float RectTransform::WorldRotation() const {
    float degrees = rotation_;
    for (RectTransform* p = Parent(); p; p = p->Parent())
        degrees += p->rotation_;
    return degrees;
}

bool RectTransform::InverseTransformPoint(Vec2 world, Vec2& local) const {
    Affine inverse;
    if (!LocalToWorld().Invert(inverse))
        return false;
    local = inverse.Apply(world);
    return true;
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    Vec2 local;
    return ScreenPointToLocal(screen, local) && GetRect().Contains(local);
}

std::array<Vec2, 4> RectTransform::WorldCorners() const {
    Rect r = GetRect();
    Affine m = LocalToWorld();
    return {m.Apply({r.x, r.y}), m.Apply({r.x, r.y + r.height}), m.Apply({r.x + r.width, r.y + r.height}),
            m.Apply({r.x + r.width, r.y})};
}

Rect RectTransform::WorldRect() const {
    return Rect::Enclosing(WorldCorners());
}

void RectTransform::SetParent(Object* parent, bool worldPositionStays) {
    if (!worldPositionStays) {
        owner_.SetParent(parent);
        return;
    }
    // World values must be read before the owner moves, since afterwards they would be computed
    // through the new parent. Anchors and size delta are not adjusted, so a stretched rectangle
    // takes its size from the new parent.
    Vec2 world = Position();
    Vec2 scale = LossyScale();
    float rotation = WorldRotation();
    owner_.SetParent(parent);
    Vec2 parentScale = Parent() ? Parent()->LossyScale() : Vec2{1, 1};
    // A world scale of 2 under a parent scale of 4 becomes 0.5. A zero parent scale cannot be
    // divided out, so the local scale then stays as it was.
    if (parentScale.x != 0 && parentScale.y != 0)
        localScale_ = {scale.x / parentScale.x, scale.y / parentScale.y};
    rotation_ = rotation - (Parent() ? Parent()->WorldRotation() : 0);
    SetPosition(world);
}

}  // namespace lumi
