#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace lumi::uitest {

// A root canvas covering the default 720 x 1280 screen.
inline Object* MakeCanvas(Scene& scene, const std::string& name, int sortingOrder = 0) {
    Object* object = scene.CreateObject(name);
    object->AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
    return object;
}

// A child whose lower-left corner is at (x, y) of its parent's rectangle.
inline Object* MakeBox(Object* parent, const std::string& name, Rect rect) {
    Object* object = parent->CreateChild(name);
    object->Rect().Place({0, 0}, {rect.x, rect.y}, {rect.width, rect.height});
    return object;
}

// The same with an image on it (a hit target).
inline Object* MakeImage(Object* parent, const std::string& name, Rect rect) {
    Object* object = MakeBox(parent, name, rect);
    object->AddComponent<Image>();
    return object;
}

// Hears every pointer event and writes "<object>.<event>" into a journal.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler {
public:
    explicit Recorder(std::vector<std::string>& journal) : journal_(journal) {}
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
    void OnDrop(PointerEventData& e) override {
        Note("drop:" + (e.dragged ? e.dragged->Name() : std::string("none")));
    }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }

private:
    void Note(const std::string& what) { journal_.push_back(GetObject().Name() + "." + what); }
    std::vector<std::string>& journal_;
};

// A tap: press and release at one point, played in one frame.
inline void Tap(Scene& scene, Vec2 at) {
    EventSystem& events = scene.System<EventSystem>();
    events.PointerDown(at);
    events.PointerUp(at);
    scene.Step(1 / 60.f);
}

// Name of the object hit at a point, "" for none.
inline std::string HitName(Scene& scene, Vec2 at) {
    auto hit = scene.System<EventSystem>().Raycast(at);
    return hit ? hit->object->Name() : "";
}

}  // namespace lumi::uitest
