/*
 * Turns queued pointer events into calls on the handler components of scene objects. In the input
 * phase layout is rebuilt first, then each event updates the raw pointer and, while events are
 * enabled, goes on to press, move or release. These hit-test the draw list from its end and walk
 * up from the hit object to find who listens. A press fixes the up, click and drag targets until
 * EndGesture clears them. Handlers may switch events off or destroy things midway, so targets are
 * held as Ref and state is checked again between calls.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutSystem.h"

namespace lumi {
namespace {

template <class Handler>
bool Listens(const Object& object) {
    return std::any_of(object.Components().begin(), object.Components().end(), [](const auto& c) {
        return c->IsActiveAndEnabled() && dynamic_cast<Handler*>(c.get());
    });
}

// The object itself or its nearest ancestor with a live component implementing the handler.
template <class Handler>
Object* FindHandler(Object* object) {
    for (Object* o = object; o; o = o->Parent()) {
        if (Listens<Handler>(*o))
            return o;
    }
    return nullptr;
}

// One object receives the whole drag, so implementing a single one of the three interfaces is
// enough to be chosen over an ancestor.
Object* FindDragHandler(Object* object) {
    for (Object* o = object; o; o = o->Parent()) {
        if (Listens<IBeginDragHandler>(*o) || Listens<IDragHandler>(*o) || Listens<IEndDragHandler>(*o))
            return o;
    }
    return nullptr;
}

// Calls every live handler on the object; a handler may disable, add or destroy components,
// so the list is taken first and each is checked again before its call.
template <class Handler, class Call>
void Send(Object* object, const bool& enabled, Call call) {
    if (!object)
        return;
    std::vector<Ref<Component>> targets;
    for (const auto& c : object->Components()) {
        if (dynamic_cast<Handler*>(c.get()))
            targets.emplace_back(c.get());
    }
    for (const Ref<Component>& target : targets) {
        // This refers to the event system's own flag, so a handler that switches events off also
        // silences the remaining handlers of this object.
        if (!enabled)
            return;
        if (target && target->IsActiveAndEnabled())
            call(*dynamic_cast<Handler*>(target.Get()));
    }
}

}  // namespace

EventSystem* EventSystem::Current() {
    Scene* scene = Scene::Current();
    return scene ? &scene->System<EventSystem>() : nullptr;
}

void EventSystem::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    // The hover chain is dropped without exit calls; once switched on again, the next press or
    // move sends enter to the full chain.
    if (!enabled_) {
        EndGesture();
        hoverChain_.clear();
    }
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screen) const {
    std::vector<RaycastResult> hits;
    const std::vector<DrawEntry> list = DrawList::Collect(scene_);
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (!it->graphic->RaycastTarget() || !it->group.blocksRaycasts)
            continue;
        if (it->clipped && !it->clip.Contains(screen))
            continue;
        if (!it->graphic->IsRaycastHit(screen))
            continue;
        hits.push_back({it->graphic, &it->graphic->GetObject(), it->group.interactable});
    }
    return hits;
}

std::optional<RaycastResult> EventSystem::Raycast(Vec2 screen) const {
    std::vector<RaycastResult> hits = RaycastAll(screen);
    if (hits.empty())
        return std::nullopt;
    return hits.front();
}

Object* EventSystem::EventTarget(Vec2 screen) const {
    std::optional<RaycastResult> hit = Raycast(screen);
    return hit && hit->interactable ? hit->object : nullptr;
}

void EventSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Input)
        return;
    pointer_.pressedThisFrame = false;
    pointer_.releasedThisFrame = false;
    // Hits should see this frame's layout, also for objects made since the last frame.
    scene_.System<LayoutSystem>().RebuildDirty();
    // Events queued by handlers wait for the next frame.
    std::vector<Queued> batch;
    // A handler may queue events while the batch plays, and growing queue_ during a loop over it
    // would invalidate the loop.
    batch.swap(queue_);
    for (const Queued& event : batch)
        Play(event);
}

void EventSystem::Play(const Queued& event) {
    switch (event.kind) {
        case Kind::Down:
            // A press without a release before it: release first, where the pointer was.
            if (pointer_.held)
                Play({Kind::Up, pointer_.position});
            // Keeps the release flag, so a frame with an up and then a down, or the release made
            // above, reports both.
            pointer_ = {event.position, true, true, pointer_.releasedThisFrame};
            if (enabled_)
                Press(event.position);
            break;
        case Kind::Move:
            pointer_.position = event.position;
            if (enabled_)
                Move(event.position);
            break;
        case Kind::Up:
            if (!pointer_.held)
                break;
            pointer_.held = false;
            pointer_.releasedThisFrame = true;
            pointer_.position = event.position;
            if (enabled_)
                Release(event.position);
            break;
    }
}

void EventSystem::Press(Vec2 screen) {
    EndGesture();
    gesture_.position = gesture_.pressPosition = screen;
    Object* target = EventTarget(screen);
    gesture_.current = target;
    UpdateHover(target);
    if (!target)
        return;

    pressing_ = true;
    Object* down = FindHandler<IPointerDownHandler>(target);
    clickTarget_ = FindHandler<IPointerClickHandler>(target);
    upTarget_ = FindHandler<IPointerUpHandler>(target);
    dragTarget_ = FindDragHandler(target);
    gesture_.pressed = down ? down : clickTarget_.Get();
    Send<IPointerDownHandler>(down, enabled_, [&](IPointerDownHandler& h) { h.OnPointerDown(gesture_); });
}

void EventSystem::Move(Vec2 screen) {
    gesture_.delta = screen - gesture_.position;
    gesture_.position = screen;
    Object* target = EventTarget(screen);
    gesture_.current = target;
    UpdateHover(target);
    if (!pressing_ || !dragTarget_)
        return;

    // With a threshold of 10, a press at x 0 followed by moves to 6 and 12 begins the drag at 12,
    // and the first drag call carries a delta of 6, the last step only. Without a drag handler
    // this is not reached, so the gesture can still end in a click however far it went.
    if (!gesture_.dragging && Vec2::Distance(screen, gesture_.pressPosition) > dragThreshold_) {
        gesture_.dragging = true;
        gesture_.dragged = dragTarget_;
        Send<IBeginDragHandler>(dragTarget_.Get(), enabled_,
                                [&](IBeginDragHandler& h) { h.OnBeginDrag(gesture_); });
    }
    // Checked again because a begin-drag handler may have switched events off, which resets the
    // gesture.
    if (gesture_.dragging && gesture_.delta != Vec2{}) {
        Send<IDragHandler>(dragTarget_.Get(), enabled_, [&](IDragHandler& h) { h.OnDrag(gesture_); });
    }
}

void EventSystem::Release(Vec2 screen) {
    // An up at a new place first acts as a move, so hover and the drag threshold are settled even
    // when no move was queued.
    if (screen != gesture_.position)
        Move(screen);
    if (!pressing_)
        return;
    Object* target = EventTarget(screen);
    gesture_.current = target;
    // Handlers may end the gesture (by switching events off), so its parts are taken first.
    Ref<Object> up = upTarget_, click = clickTarget_, dragged = dragTarget_;
    bool dragging = gesture_.dragging;
    // Cleared before the calls, so during them IsDragging is false and PressedObject is null,
    // though the event data still carries the dragging flag.
    pressing_ = false;

    Send<IPointerUpHandler>(up.Get(), enabled_, [&](IPointerUpHandler& h) { h.OnPointerUp(gesture_); });
    if (!dragging) {
        // Compares the handlers, not the hit graphics: pressing a button's label and letting go on
        // its edge still clicks. Testing the Ref first keeps a destroyed target from matching a
        // null result.
        if (click && FindHandler<IPointerClickHandler>(target) == click.Get()) {
            Send<IPointerClickHandler>(click.Get(), enabled_,
                                       [&](IPointerClickHandler& h) { h.OnPointerClick(gesture_); });
        }
    } else {
        Send<IDropHandler>(FindHandler<IDropHandler>(target), enabled_,
                           [&](IDropHandler& h) { h.OnDrop(gesture_); });
        Send<IEndDragHandler>(dragged.Get(), enabled_, [&](IEndDragHandler& h) { h.OnEndDrag(gesture_); });
    }
    EndGesture();
}

void EventSystem::EndGesture() {
    pressing_ = false;
    Vec2 position = gesture_.position;
    gesture_ = {};
    gesture_.position = gesture_.pressPosition = position;
    upTarget_.Reset();
    clickTarget_.Reset();
    dragTarget_.Reset();
}

void EventSystem::UpdateHover(Object* target) {
    std::vector<Ref<Object>> chain;
    for (Object* o = target; o; o = o->Parent())
        chain.emplace_back(o);
    if (chain == hoverChain_)
        return;
    std::vector<Ref<Object>> previous = std::move(hoverChain_);
    // Stored before the calls, so HoveredObject already gives the new target; the loops run over
    // local copies, which a handler that clears hoverChain_ does not disturb.
    hoverChain_ = chain;
    auto contains = [](const std::vector<Ref<Object>>& list, const Ref<Object>& o) {
        return std::find(list.begin(), list.end(), o) != list.end();
    };
    // Going from one child to its sibling sends exit to the first and enter to the second; the
    // shared parent stays hovered and hears nothing.
    for (const Ref<Object>& o : previous) {
        if (o && !contains(chain, o)) {
            Send<IPointerExitHandler>(o.Get(), enabled_,
                                      [&](IPointerExitHandler& h) { h.OnPointerExit(gesture_); });
        }
    }
    for (const Ref<Object>& o : chain) {
        if (o && !contains(previous, o)) {
            Send<IPointerEnterHandler>(o.Get(), enabled_,
                                       [&](IPointerEnterHandler& h) { h.OnPointerEnter(gesture_); });
        }
    }
}

}  // namespace lumi
