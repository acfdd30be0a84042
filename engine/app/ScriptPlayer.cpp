#include "engine/app/ScriptPlayer.h"

#include <string>

#include "engine/app/ScriptCommands.h"
#include "engine/app/ScriptContext.h"
#include "engine/data/FileIO.h"

namespace lumi {
namespace {

// Float sums of 1/60 fall a hair short of whole seconds.
constexpr double kTimeSlack = 1e-9;

}  // namespace

std::optional<ScriptPlayer> ScriptPlayer::Load(const std::filesystem::path& file) {
    // A file that cannot be read has been logged, with the reason, by the read.
    std::optional<std::string> text = FileIO::Read(file);
    if (!text)
        return std::nullopt;
    return ScriptPlayer(ParseScript(*text));
}

void ScriptPlayer::Tick(Scene& scene, ScriptHost& host, double deltaSeconds) {
    RunDueActions(scene);
    RunDriver(scene, host);
    while (next_ < lines_.size() && !Waiting()) {
        RunLine(scene, host, lines_[next_++]);
    }
    ++frame_;
    elapsed_ += deltaSeconds;
}

bool ScriptPlayer::Finished() const {
    return next_ >= lines_.size() && scheduled_.empty() && !Waiting();
}

bool ScriptPlayer::Waiting() const {
    return driver_ != nullptr || frame_ < resumeFrame_ || elapsed_ + kTimeSlack < resumeTime_;
}

void ScriptPlayer::RunDueActions(Scene& scene) {
    while (!scheduled_.empty() && scheduled_.begin()->first <= frame_) {
        auto action = std::move(scheduled_.begin()->second);
        scheduled_.erase(scheduled_.begin());
        action(scene);
    }
}

void ScriptPlayer::RunDriver(Scene& scene, ScriptHost& host) {
    if (!driver_ || frame_ < resumeFrame_ || elapsed_ + kTimeSlack < resumeTime_)
        return;
    // Held here while it runs, so that a driver it hands over to takes its place safely.
    std::unique_ptr<ScriptDriver> running = std::move(driver_);
    const ScriptLine line = driverLine_;
    ScriptContext context(*this, scene, host, line);
    if (!running->Tick(context) && !driver_) {
        driver_ = std::move(running);
        driverLine_ = line;
    }
}

void ScriptPlayer::RunLine(Scene& scene, ScriptHost& host, const ScriptLine& line) {
    ScriptContext context(*this, scene, host, line);
    const ScriptCommand* command = ScriptCommands::Find(line.command);
    if (!command) {
        context.Error("unknown step \"" + line.command + "\"; skipped");
        return;
    }
    if (!command->handler(context, line)) {
        context.Error("\"" + line.text + "\" does not fit \"" + command->usage + "\"; skipped");
    }
}

}  // namespace lumi
