#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"

// The service objects of the game scene: long-lived components on root objects of their own
// (the time service, the save system, the window controller, the start-up sequence, ...). Each
// feature adds its services from its Register; BuildGameScene builds them, after the canvas, in
// the order they were added, which is the order of the feature list. A builder may look up the
// services built before it (Scene::FindFirst).
class SceneServices {
public:
    // Builds services into the scene; the canvas is the parent of the window frame.
    using Builder = std::function<void(lumi::Scene& scene, lumi::Object& canvas)>;

    static void Add(Builder builder);
    // A service that needs nothing: a T alone on an object called `name`.
    template <class T>
    static void Add(std::string name) {
        Add([name = std::move(name)](lumi::Scene& scene, lumi::Object&) {
            scene.CreateObject(name)->AddComponent<T>();
        });
    }

    static void BuildAll(lumi::Scene& scene, lumi::Object& canvas);
};
