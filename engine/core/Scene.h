#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace lumi {

// The scene tree and the frame loop (see FramePhase for the order of a frame).
// One scene is current at a time; singletons, signals and lookups use it.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    static Scene* Current() { return current_; }

    Object* CreateObject(std::string name, Object* parent = nullptr);
    int RootCount() const { return static_cast<int>(roots_.size()); }
    Object* Root(int index) const { return roots_[index].get(); }
    // The first object, depth first from the roots, whose name is the path's first
    // segment and under which the rest of the path leads.
    Object* FindByPath(std::string_view path) const;

    // Calls AddListeners of every component added since the last call, in creation order,
    // whether its object is shown or not (components added meanwhile too). Everything a
    // component must hear is thereby wired before anyone can send it: the game calls it when
    // its scene is built, before the first frame; every frame calls it first, for what the
    // frame before built; a builder of objects mid-frame may call it when they are complete.
    void AddNewListeners();

    // One frame of deltaSeconds.
    void Step(float deltaSeconds);
    // Runs the callbacks of destroyed objects and frees them (also done by Step).
    void FlushDestroyed();

    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

    // The first live component of a kind in creation order.
    template <class T>
    T* FindFirst() const {
        for (Component* c : components_) {
            if (auto* t = dynamic_cast<T*>(c); t && c->IsActiveAndEnabled())
                return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindAll(bool includeInactive = false) const {
        std::vector<T*> found;
        for (Component* c : components_) {
            auto* t = dynamic_cast<T*>(c);
            if (t && c->IsAlive() && (includeInactive || c->IsActiveAndEnabled()))
                found.push_back(t);
        }
        return found;
    }

    // The scene's frame systems, made on first use and ticked in their phases.
    template <class S>
    S& System() {
        for (auto& [type, system] : systems_) {
            if (type == typeid(S))
                return static_cast<S&>(*system);
        }
        auto created = std::make_unique<S>(*this);
        S& ref = *created;
        systems_.emplace_back(typeid(S), std::move(created));
        return ref;
    }

    // Size of the screen in pixels; the roots' rect transforms are laid out in it.
    Vec2 ScreenSize() const { return screenSize_; }
    void SetScreenSize(Vec2 size) { screenSize_ = size; }

private:
    friend class Object;
    friend class Component;

    void Register(Component& component);
    void NotifyDestroyed(Object& object);
    void NotifyStopped(Component& component);
    void QueueDestroy(Object& object);
    void RunPhase(FramePhase phase);
    void RunStarts();
    void RunDestroyCallbacks(Object& object);
    std::vector<std::unique_ptr<Object>>& RootList() { return roots_; }

    static inline Scene* current_ = nullptr;
    Scene* previous_ = nullptr;

    std::vector<std::unique_ptr<Object>> roots_;
    std::vector<Component*> components_;  // creation order; pruned when freed
    std::vector<Component*> lateOrder_;   // the same by late priority, then creation order
    std::vector<Component*> newListeners_;  // added, AddListeners not yet called
    bool addingListeners_ = false;
    std::vector<Object*> pendingDestroy_;
    std::vector<std::pair<std::type_index, std::unique_ptr<FrameSystem>>> systems_;
    Vec2 screenSize_{720, 1280};
};

}  // namespace lumi
