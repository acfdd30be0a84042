#pragma once

#include <cstdint>

#include "engine/core/Ref.h"

namespace lumi {

class Object;
class Scene;
class RectTransform;
class Routine;

// Identifies one running routine; empty (false) when none.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// Behaviour attached to a scene object. The scene calls the virtual callbacks:
//   Awake        when the component is added (even to a hidden object), before its builder has
//                set its fields
//   AddListeners once, shown or not, as soon as the tree that holds it is built: the signals
//                it hears, the events it follows and what it registers (UI targets, badge
//                kinds) go here, so that it hears everything sent after (Scene::AddNewListeners)
//   OnEnable     whenever it becomes enabled while its object is active in the hierarchy
//   Start        once, before its first Update, in the frame's start phase
//   Update       every frame while enabled and active in the hierarchy
//   LateUpdate   in the late phase, ordered by LatePriority and then creation
//   OnDisable    when it stops being enabled and active (also before destruction)
//   RemoveListeners, then OnDestroy, at the end of the frame in which its object was destroyed
//                (RemoveListeners only when AddListeners ran)
// and the application callbacks for pause, focus and quit.
class Component : public Lifetime {
public:
    Component() = default;
    ~Component() override = default;

    Object& GetObject() const { return *object_; }
    RectTransform& Rect() const;
    Scene& GetScene() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy and not destroyed.
    bool IsActiveAndEnabled() const { return live_; }

    // Runs the routine at once up to its first wait; it belongs to this component and stops
    // when the component's object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Components with a higher priority run later in the late phase. Read once, when the
    // component is added.
    virtual int LatePriority() const { return 0; }

protected:
    virtual void Awake() {}
    virtual void AddListeners() {}
    virtual void RemoveListeners() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Object;
    friend class Scene;

    // Brings the OnEnable/OnDisable state in line with enabled flag and hierarchy.
    void RefreshLive();

    Object* object_ = nullptr;
    int latePriority_ = 0;
    bool enabled_ = true;
    bool live_ = false;
    bool started_ = false;
    bool listening_ = false;
};

}  // namespace lumi
