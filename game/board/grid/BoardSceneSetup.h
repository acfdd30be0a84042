#pragma once

namespace lumi {
class Scene;
}  // namespace lumi

class BoardManager;

// The board's part of the game scene: the board manager object with the view template of every
// item kind that has a view and the effect database. The board view itself is part of the main
// window, which binds it to the manager when it opens.
BoardManager* BuildBoardManager(lumi::Scene& scene);
