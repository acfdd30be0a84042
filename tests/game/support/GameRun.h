#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Scene.h"
#include "game/board/grid/GridPos.h"

class BoardManager;
class BoardView;
class GameSaveSystem;
class ItemControllerBase;
class MainWindowController;
class PrizeQueue;
class RewardManager;
class TimeManager;
class TutorialManager;

namespace save_test {

// 2025-03-01 11:00 UTC: the wall clock of every run until a test moves it.
constexpr int64_t kStartUtc = 1740826800;

// One run of the game's board side, built as the game builds it and with the game's content:
// the time service, the save system, the UI targets, the reward manager, the tutorial, the board
// manager and the main window (board, status bar, order side, prize stack, toolbar). Runs
// made one after another in one data folder are the game quit and started again: each starts with
// the stores as a new process has them.
class GameRun {
public:
    // Without the main window the board never appears.
    explicit GameRun(bool withMainWindow = true);
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // The start-up's part: progress, time service and the load into the buffer, then the first
    // frame, in which the main window wires itself. Without `firstBoard` a new player's board
    // stays empty.
    void Start(bool firstBoard = true);
    void Step(int frames = 1);
    // Frames for that long, the wall clock moving along.
    void Wait(float seconds, float frame = 0.25f);

    ItemControllerBase* Spawn(const std::string& itemId, GridPos cell);
    ItemControllerBase* ItemAt(GridPos cell) const;
    int ItemCount() const;

    lumi::Scene scene;
    TimeManager* time = nullptr;
    GameSaveSystem* saves = nullptr;
    BoardManager* manager = nullptr;
    MainWindowController* window = nullptr;
    BoardView* view = nullptr;
    PrizeQueue* prizes = nullptr;
    RewardManager* rewards = nullptr;
    TutorialManager* tutorial = nullptr;
};

}  // namespace save_test
