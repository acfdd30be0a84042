#pragma once

namespace lumi {

class Scene;

// Builds the first scene of the `lumivale` executable. The game defines it; until it does, the
// engine's default (DemoScene.cpp, a weak definition) shows a small demo screen.
void BuildGameScene(Scene& scene);

}  // namespace lumi
