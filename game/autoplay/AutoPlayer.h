#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/app/ScriptDriver.h"
#include "game/autoplay/AutoplayGoal.h"
#include "game/autoplay/AutoplayMemory.h"
#include "game/autoplay/ProgressWatch.h"

namespace lumi {
class ShownScene;
}  // namespace lumi

struct PlayerMove;

// The player bot: plays the real game for a while as a simple, greedy player would, through
// nothing but taps and drags at the rects of the objects the scene dump shows (see
// AutoplayMoves for what it does on each screen). It looks at the screen after each move has
// settled and stops when its goal is reached or its time is up; a goal not reached in time is
// an error of its script line. When nothing it does changes the game for 30 s of game time it
// reports, as an error, the screen it is on and what it tried (and, with a report folder, a
// scene dump and a screenshot), forgets what it gave up on, and plays on.
class AutoPlayer : public lumi::ScriptDriver {
public:
    static constexpr double kStuckAfter = 30;

    AutoPlayer(double seconds, std::optional<AutoplayGoal> goal, std::filesystem::path reportFolder);

    bool Tick(lumi::ScriptContext& context) override;

private:
    void Play(lumi::ScriptContext& context, const PlayerMove& move);
    void ReportStuck(lumi::ScriptContext& context, const lumi::ShownScene& scene);
    void Finish(lumi::ScriptContext& context, bool reached);

    double seconds_;
    std::optional<AutoplayGoal> goal_;
    std::filesystem::path reportFolder_;
    double start_ = -1;
    int moves_ = 0;
    int stuckReports_ = 0;
    std::string lastWait_;  // a wait is logged once until the bot does something else
    AutoplayMemory memory_;
    ProgressWatch progress_;
};
