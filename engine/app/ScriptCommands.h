#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/app/ScriptContext.h"
#include "engine/app/ScriptLine.h"

namespace lumi {

// Runs one script line. False when the arguments do not fit the step: the line is then logged with
// its usage and skipped. A step that is well formed but cannot act (no such object) logs through
// the context and answers true.
using ScriptHandler = std::function<bool(ScriptContext& context, const ScriptLine& line)>;

struct ScriptCommand {
    std::string usage;  // e.g. "tap X Y"
    ScriptHandler handler;
};

// The steps scripts can use, by name. Built in (points on the screen, origin bottom left, y up):
//   wait SECONDS                 the next line runs once this much time has passed
//   frames N                     ... or after N frames
//   tap X Y                      press, and release in the next frame
//   drag X1 Y1 X2 Y2 [FRAMES]    press, move in FRAMES steps (default 8), one a frame, release
//   tap-object PATH              tap the centre of an object found by Scene::FindByPath
//   pause / resume               the application goes to the background / comes back
//   advance-clock SECONDS        moves the wall clock on without running frames
//   screenshot FILE              a PNG of the screen once this frame is drawn
//   dump-scene FILE              the scene as JSON (see SceneDump) once this frame is stepped
//   quit                         the run ends after this frame
// The game adds its own steps with Register.
class ScriptCommands {
public:
    // Adds a step, or replaces the one of that name. The usage ("tap-cell X Y") is shown when a
    // line does not fit it.
    static void Register(std::string name, std::string usage, ScriptHandler handler);
    static void Register(std::string name, ScriptHandler handler);
    // The step of that name; none when there is no such step.
    static const ScriptCommand* Find(std::string_view name);
};

}  // namespace lumi
