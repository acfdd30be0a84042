#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace lumi {

class Object;

// The state of one pointer gesture, handed to every handler. Positions are screen points (y up).
struct PointerEventData {
    Vec2 position;        // where the pointer is now
    Vec2 pressPosition;   // where it went down
    Vec2 delta;           // movement since the previous event
    Ref<Object> pressed;  // the object that took the press (down handler, else click handler)
    Ref<Object> dragged;  // the object being dragged, once a drag has begun
    Ref<Object> current;  // the hit target under the pointer now
    bool dragging = false;
    bool used = false;

    // A handler marks the event consumed; others may check it.
    void Use() { used = true; }
};

// Handler interfaces a component implements to hear about the pointer. Each event goes to the
// hit object or, when nothing there listens, to the nearest ancestor with a listening component.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& event) = 0;
};

// Sent on release to the handler nearest the object that took the press.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& event) = 0;
};

// A press and a release on the same handler with no drag in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& event) = 0;
};

// Sent once the pointer, held down, has moved past the drag threshold from the press point.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& event) = 0;
};

// Sent to the dragged object on release, after the drop.
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& event) = 0;
};

// Sent on release after a drag to the handler under the pointer, before the end of the drag.
class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& event) = 0;
};

// The pointer came over the object or one of its descendants.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& event) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& event) = 0;
};

}  // namespace lumi
