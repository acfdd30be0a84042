/*
 * Holds the scene's service builders and runs them in the order they were added.
 */
#include "game/scene/SceneServices.h"

#include <utility>
#include <vector>

#include "game/scene/Features.h"

namespace {

std::vector<SceneServices::Builder>& Builders() {
    static std::vector<SceneServices::Builder> builders;
    // Comes after the static, since features call Add, and so this function, while they register.
    Features::EnsureRegistered();
    return builders;
}

}  // namespace

void SceneServices::Add(Builder builder) {
    Builders().push_back(std::move(builder));
}

void SceneServices::BuildAll(lumi::Scene& scene, lumi::Object& canvas) {
    for (const Builder& build : Builders())
        build(scene, canvas);
}
