#pragma once

namespace lumi {

class Component;
class Object;
class Scene;

// The fixed order of one frame. Scene::Step runs, in this order:
//   Input          pointer events are delivered (the event system)
//   Start          Start of every new live component, in creation order
//   Update         Update of every live component, in creation order
//   Routines       routines waiting on a frame, on time or on a condition resume
//   Tweens         tweens advance, in the order they were started
//   DelayedCalls   delayed calls that are due run, earliest first, FIFO on ties
//   Late           LateUpdate by LatePriority (the time service runs last of all)
//   EndOfFrame     routines waiting for the end of the frame resume
//   Destroy        destroyed objects get their callbacks and are freed
// Drawing follows, outside the scene.
enum class FramePhase { Input, Routines, Tweens, DelayedCalls, EndOfFrame };

// A service that the scene ticks in one or more phases and tells about lifetimes.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void OnPhase(FramePhase /*phase*/) {}
    // The object has just been marked destroyed (called for each object of a destroyed subtree).
    virtual void OnObjectDestroyed(Object& /*object*/) {}
    // The component stopped being live: disabled, deactivated or destroyed.
    virtual void OnComponentStopped(Component& /*component*/) {}
};

}  // namespace lumi
