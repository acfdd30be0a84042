/*
 * Plays the game by itself, one move per Tick, until a goal is reached or the time runs out. Each
 * Tick captures the shown scene, tests the end conditions, updates the progress watch and then
 * plays the move chosen from the scene and the memory of what was tried. Progress clears that
 * memory; too long without any produces a stuck report, after which play goes on.
 */
#include "game/autoplay/AutoPlayer.h"

#include <cmath>
#include <utility>

#include "engine/app/SceneDump.h"
#include "engine/app/ScriptContext.h"
#include "engine/app/ShownScene.h"
#include "engine/core/Log.h"
#include "game/autoplay/AutoplayMoves.h"
#include "game/autoplay/PlayerMove.h"

namespace {

// Time for a move to play out before the screen is looked at again, and the look between waits.
constexpr double kSettle = 0.25;
constexpr double kIdleLook = 0.5;
constexpr int kDragSteps = 10;
// How many of the screen's targets a stuck report lists.
constexpr size_t kReportedTargets = 16;

std::string Seconds(double seconds) {
    return std::to_string(std::lround(seconds)) + " s";
}

}  // namespace

AutoPlayer::AutoPlayer(double seconds, std::optional<AutoplayGoal> goal, std::filesystem::path reportFolder)
    : seconds_(seconds), goal_(std::move(goal)), reportFolder_(std::move(reportFolder)) {}

bool AutoPlayer::Tick(lumi::ScriptContext& context) {
    const double now = context.Time();
    // A negative start marks the first tick, so play is timed from there and not from the script's
    // own start.
    if (start_ < 0) {
        start_ = now;
        progress_.Hold(now);
    }
    const lumi::ShownScene scene = lumi::ShownScene::Capture(context.GetScene());
    // Tested before the time limit, so a goal reached on the very last tick still counts.
    if (goal_ && goal_->Reached(scene)) {
        Finish(context, true);
        return true;
    }
    if (now - start_ >= seconds_) {
        // Running out of time is a failure only when there was a goal; without one, playing the
        // whole time is the success.
        Finish(context, !goal_);
        return true;
    }
    if (progress_.Observe(scene, now))
        memory_.Progressed();
    if (progress_.StillFor(now) >= kStuckAfter)
        ReportStuck(context, scene);
    const PlayerMove move = AutoplayMoves::Next({scene, memory_, now});
    // A patient move restarts the stuck clock, so an intended wait is not reported as being stuck.
    if (move.patient)
        progress_.Hold(now);
    Play(context, move);
    return false;
}

void AutoPlayer::Play(lumi::ScriptContext& context, const PlayerMove& move) {
    memory_.Tried(move);
    // Repeated waits for the same target are logged once. Any other move clears lastWait_, so the
    // same wait is logged again after a tap.
    if (move.kind != PlayerMove::Kind::Wait || move.target != lastWait_)
        lumi::Log::Info("[Autoplay] " + move.Describe());
    lastWait_ = move.kind == PlayerMove::Kind::Wait ? move.target : "";
    switch (move.kind) {
    case PlayerMove::Kind::Tap:
        context.WaitFrames(context.Tap(move.from));
        break;
    case PlayerMove::Kind::Drag:
        context.WaitFrames(context.Drag(move.from, move.to, kDragSteps));
        break;
    case PlayerMove::Kind::Wait:
        context.WaitSeconds(kIdleLook);
        // Returns early, so waits are not counted as moves and skip the settling time.
        return;
    }
    ++moves_;
    context.WaitSeconds(kSettle);
}

void AutoPlayer::ReportStuck(lumi::ScriptContext& context, const lumi::ShownScene& scene) {
    const double now = context.Time();
    std::string windows;
    for (const std::string& window : scene.Windows())
        windows += (windows.empty() ? "" : " > ") + window;
    std::string tried;
    for (const auto& [target, count] : memory_.TriedSinceProgress())
        tried += "\n    " + target + " (" + std::to_string(count) + "x)";
    std::string targets;
    size_t listed = 0;
    for (const lumi::ShownObject& object : scene.Objects()) {
        // The counter is reached only by tappable objects in a window, so of 20 such targets the
        // first 16 are listed.
        if (object.Tappable() && !object.Window().empty() && listed++ < kReportedTargets)
            targets += "\n    " + PlayerMove::Tap(object).Describe();
    }
    ++stuckReports_;
    std::string report = "the player bot is stuck: nothing changed for " + Seconds(kStuckAfter) + " after " +
                         Seconds(now - start_) + " of play\n  open windows: " + windows +
                         "\n  tried:" + (tried.empty() ? std::string(" nothing") : tried) +
                         "\n  shown targets:" + (targets.empty() ? std::string(" none") : targets);
    if (!reportFolder_.empty()) {
        // The report number keeps files apart: the first report writes stuck_1.json and
        // stuck_1.png.
        const std::filesystem::path base = reportFolder_ / ("stuck_" + std::to_string(stuckReports_));
        lumi::SceneDump::Write(context.GetScene(), base.string() + ".json");
        context.Host().Screenshot(base.string() + ".png");
        report += "\n  scene: " + base.string() + ".json, .png";
    }
    context.Error(report);
    // Starts afresh, so the next report needs another full kStuckAfter without change and lists
    // only moves tried since this one.
    memory_.Progressed();
    progress_.Hold(now);
}

void AutoPlayer::Finish(lumi::ScriptContext& context, bool reached) {
    const std::string played = Seconds(context.Time() - start_) + " of play, " + std::to_string(moves_) + " moves, " +
                               std::to_string(stuckReports_) + " stuck reports";
    if (!reached) {
        // The goal can be dereferenced here because Tick passes false only when there is one.
        context.Error("the player bot played " + played + " and " + goal_->Describe() + " did not happen");
        return;
    }
    lumi::Log::Info("[Autoplay] " + (goal_ ? goal_->Describe() + " after " : std::string("played ")) + played);
}
