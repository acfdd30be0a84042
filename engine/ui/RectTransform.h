#pragma once

#include <array>

#include "engine/core/Math.h"

namespace lumi {

class Object;

// Position and size of an object inside its parent's rectangle, as anchors, pivot, anchored
// position and size delta. Coordinates are y-up; a root object is laid out in the screen
// rectangle, so on an overlay canvas a world position is a screen pixel.
class RectTransform {
public:
    explicit RectTransform(Object& owner) : owner_(owner) {}

    Object& GetObject() const { return owner_; }
    RectTransform* Parent() const;

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    Vec2 SizeDelta() const { return sizeDelta_; }
    Vec2 LocalScale() const { return localScale_; }
    float Rotation() const { return rotation_; }  // degrees about z, counter-clockwise

    void SetAnchorMin(Vec2 v) { anchorMin_ = v; }
    void SetAnchorMax(Vec2 v) { anchorMax_ = v; }
    void SetAnchors(Vec2 min, Vec2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    void SetPivot(Vec2 v) { pivot_ = v; }
    void SetAnchoredPosition(Vec2 v) { anchoredPosition_ = v; }
    void SetSizeDelta(Vec2 v) { sizeDelta_ = v; }
    void SetLocalScale(Vec2 v) { localScale_ = v; }
    void SetRotation(float degrees) { rotation_ = degrees; }

    // Stretches to fill the parent with the given insets (left/bottom, right/top).
    void Stretch(Vec2 offsetMin = {}, Vec2 offsetMax = {});
    // Fixed-size rectangle at a point of the parent (anchor and pivot both at `anchor`).
    void Place(Vec2 anchor, Vec2 position, Vec2 size);

    Vec2 OffsetMin() const { return anchoredPosition_ - Vec2::Scale(sizeDelta_, pivot_); }
    Vec2 OffsetMax() const { return anchoredPosition_ + Vec2::Scale(sizeDelta_, Vec2{1, 1} - pivot_); }
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);

    // The rectangle in local space, relative to the pivot.
    Rect GetRect() const;
    Vec2 Size() const { return GetRect().Size(); }
    // Sets the size along x (axis 0) or y (axis 1), keeping the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);
    void SetSize(Vec2 size) {
        SetSizeWithCurrentAnchors(0, size.x);
        SetSizeWithCurrentAnchors(1, size.y);
    }

    // The pivot's position in the parent's local space.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 p);
    // The pivot's position in world (screen) space.
    Vec2 Position() const;
    void SetPosition(Vec2 world);
    Vec2 LossyScale() const;
    // Sum of the rotations from the root down to this one, in degrees.
    float WorldRotation() const;

    Affine LocalToParent() const;
    Affine LocalToWorld() const;
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
    // False when the transform cannot be inverted (a zero scale somewhere up the chain).
    bool InverseTransformPoint(Vec2 world, Vec2& local) const;
    // Screen point to this rectangle's local space (overlay canvas: screen == world).
    bool ScreenPointToLocal(Vec2 screen, Vec2& local) const { return InverseTransformPoint(screen, local); }
    bool ContainsScreenPoint(Vec2 screen) const;

    // Bottom-left, top-left, top-right, bottom-right in world space.
    std::array<Vec2, 4> WorldCorners() const;
    // Axis-aligned bounds of the world corners.
    Rect WorldRect() const;

    // Moves the object under another; with worldPositionStays its world position (and
    // scale and rotation) are kept, else its local values are.
    void SetParent(Object* parent, bool worldPositionStays = true);

private:
    Rect ParentRect() const;

    Object& owner_;
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{};
    Vec2 sizeDelta_{100, 100};
    Vec2 localScale_{1, 1};
    float rotation_ = 0;
};

}  // namespace lumi
