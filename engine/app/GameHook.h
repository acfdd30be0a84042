#pragma once

namespace lumi {

class Scene;

// Begins, before the window opens, what the game can load on worker threads beside the window
// and its renderer; BuildGameScene waits for whatever it needs. The game defines it; the engine's
// default does nothing.
void PrepareGame();
// Builds the first scene of the `lumivale` executable. The game defines it; until it does, the
// engine's default (DemoScene.cpp, a weak definition) shows a small demo screen.
void BuildGameScene(Scene& scene);

}  // namespace lumi
