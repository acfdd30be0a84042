#pragma once

#include <optional>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace lumi {

class Graphic;
class Object;
class Scene;

// One graphic under a screen point.
struct RaycastResult {
    Graphic* graphic = nullptr;
    Object* object = nullptr;
    bool interactable = true;  // false under a canvas group that is not interactable
};

// The raw pointer, as polled through Input.
struct PointerState {
    Vec2 position;
    bool held = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
};

// Delivers the pointer (one pointer, mouse or touch) to the user interface. The application
// and tests queue PointerDown/Move/Up; the queue is played in the frame's input phase.
//
// The hit target is the topmost hit-target graphic under the point in draw order (see DrawList),
// inside its clipping and not under a canvas group that lets hits pass. When that graphic is
// under a non-interactable group it still hides what lies below but gets no events.
// A gesture: press; once the pointer moves more than the drag threshold from the press point,
// begin-drag and drags to the nearest drag handler; on release, pointer-up, then either a click
// (when press and release found the same click handler and no drag began) or, after a drag, the
// drop to the handler under the pointer followed by the dragged object's end-drag.
class EventSystem : public FrameSystem {
public:
    explicit EventSystem(Scene& scene) : scene_(scene) {}

    // The event system of the current scene; none without a scene.
    static EventSystem* Current();

    void PointerDown(Vec2 screen) { queue_.push_back({Kind::Down, screen}); }
    void PointerMove(Vec2 screen) { queue_.push_back({Kind::Move, screen}); }
    void PointerUp(Vec2 screen) { queue_.push_back({Kind::Up, screen}); }

    // Switched off, no handler hears anything (a gesture under way ends without further events);
    // the raw pointer state keeps following the queued input.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

    // Every hit-target graphic under the point, topmost first.
    std::vector<RaycastResult> RaycastAll(Vec2 screen) const;
    std::optional<RaycastResult> Raycast(Vec2 screen) const;
    // Whether the pointer is over any hit target now.
    bool IsPointerOverUi() const { return Raycast(pointer_.position).has_value(); }

    const PointerState& Pointer() const { return pointer_; }
    bool IsDragging() const { return pressing_ && gesture_.dragging; }
    Object* PressedObject() const { return pressing_ ? gesture_.pressed.Get() : nullptr; }
    Object* DraggedObject() const { return IsDragging() ? gesture_.dragged.Get() : nullptr; }
    // The hit target the pointer is over (none when it is over nothing interactable).
    Object* HoveredObject() const { return hoverChain_.empty() ? nullptr : hoverChain_.front().Get(); }

    void OnPhase(FramePhase phase) override;

private:
    enum class Kind { Down, Move, Up };
    struct Queued {
        Kind kind;
        Vec2 position;
    };

    void Play(const Queued& event);
    void Press(Vec2 screen);
    void Move(Vec2 screen);
    void Release(Vec2 screen);
    // The hit target under the point when it may receive events.
    Object* EventTarget(Vec2 screen) const;
    void UpdateHover(Object* target);
    void EndGesture();

    Scene& scene_;
    std::vector<Queued> queue_;
    PointerState pointer_;
    bool enabled_ = true;
    float dragThreshold_ = 10;

    bool pressing_ = false;
    PointerEventData gesture_;
    Ref<Object> upTarget_;
    Ref<Object> clickTarget_;
    Ref<Object> dragTarget_;
    std::vector<Ref<Object>> hoverChain_;  // hovered object and its ancestors, deepest first
};

}  // namespace lumi
