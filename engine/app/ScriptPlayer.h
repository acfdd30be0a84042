#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/app/ScriptDriver.h"
#include "engine/app/ScriptHost.h"
#include "engine/app/ScriptLine.h"

namespace lumi {

class Scene;

// Plays an input script (see ScriptCommands for its steps) one frame at a time: the application
// calls Tick before each frame's step. A line runs as soon as the waits before it are over, and the
// driver a line handed over (ScriptDriver) is done; lines that do not wait run in the same frame. A line with an unknown step or unfitting arguments is
// logged with its line number and skipped.
class ScriptPlayer {
public:
    explicit ScriptPlayer(std::vector<ScriptLine> lines) : lines_(std::move(lines)) {}
    // The script in a file; none, logged, when the file cannot be read.
    static std::optional<ScriptPlayer> Load(const std::filesystem::path& file);

    // One frame's part: the input due now, then every line until one waits. `deltaSeconds` is the
    // length of the frame about to be stepped.
    void Tick(Scene& scene, ScriptHost& host, double deltaSeconds);
    // Every line has run, its input has been delivered and its wait is over.
    bool Finished() const;

private:
    friend class ScriptContext;

    void RunLine(Scene& scene, ScriptHost& host, const ScriptLine& line);
    void RunDueActions(Scene& scene);
    void RunDriver(Scene& scene, ScriptHost& host);
    bool Waiting() const;

    std::vector<ScriptLine> lines_;
    size_t next_ = 0;
    int64_t frame_ = 0;   // ticks so far
    double elapsed_ = 0;  // script time before the current frame
    int64_t resumeFrame_ = 0;
    double resumeTime_ = 0;
    std::multimap<int64_t, std::function<void(Scene&)>> scheduled_;  // by frame, in the order made
    std::unique_ptr<ScriptDriver> driver_;
    ScriptLine driverLine_;  // the line that handed it over
};

}  // namespace lumi
