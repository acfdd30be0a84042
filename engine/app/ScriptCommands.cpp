/*
 * Holds the table of script steps and the handlers behind the built-in ones. ScriptPlayer looks up
 * a line's command with Find and calls its handler, which checks the arguments before acting, so a
 * refused line has no effect. Handlers return at once: input for later frames is queued on the
 * ScriptContext, and a wait set there holds the next line back. A step that sets no wait, such as
 * pause or screenshot, lets the next line run in the same frame.
 */
#include "engine/app/ScriptCommands.h"

#include <map>

#include "engine/app/SceneDump.h"
#include "engine/clock/Clock.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"

namespace lumi {
namespace {

constexpr int kDefaultDragFrames = 8;
// The longest a frames step waits (an hour at 60 frames a second) and the most steps a drag
// takes (ten seconds): a line asking for more is refused, not played until memory runs out.
constexpr int kMaxFrames = 60 * 60 * 60;
constexpr int kMaxDragFrames = 600;

std::optional<Vec2> PointAt(const ScriptLine& line, size_t index) {
    const std::optional<double> x = line.Number(index), y = line.Number(index + 1);
    if (!x || !y)
        return std::nullopt;
    return Vec2{static_cast<float>(*x), static_cast<float>(*y)};
}

// Press now, release in the next frame; the line after runs once the release has been played.
void Tap(ScriptContext& context, Vec2 point) {
    context.WaitFrames(context.Tap(point));
}

bool Wait(ScriptContext& context, const ScriptLine& line) {
    const std::optional<double> seconds = line.Number(0);
    if (line.args.size() != 1 || !seconds || *seconds < 0)
        return false;
    context.WaitSeconds(*seconds);
    return true;
}

bool Frames(ScriptContext& context, const ScriptLine& line) {
    const std::optional<int> frames = line.Integer(0);
    if (line.args.size() != 1 || !frames || *frames < 0 || *frames > kMaxFrames)
        return false;
    context.WaitFrames(*frames);
    return true;
}

bool TapPoint(ScriptContext& context, const ScriptLine& line) {
    const std::optional<Vec2> point = PointAt(line, 0);
    if (line.args.size() != 2 || !point)
        return false;
    Tap(context, *point);
    return true;
}

bool Drag(ScriptContext& context, const ScriptLine& line) {
    const std::optional<Vec2> from = PointAt(line, 0), to = PointAt(line, 2);
    // A malformed fifth argument leaves this empty and the line is refused; the default does not
    // stand in for it.
    const std::optional<int> steps = line.args.size() == 5 ? line.Integer(4) : kDefaultDragFrames;
    if ((line.args.size() != 4 && line.args.size() != 5) || !from || !to || !steps || *steps < 1 ||
        *steps > kMaxDragFrames)
        return false;
    // All the moves are queued here, one a frame. With the default 8 steps from frame 10, they
    // play in frames 11 to 18, the release in 19, and the next line runs in 20.
    context.WaitFrames(context.Drag(*from, *to, *steps));
    return true;
}

bool TapObject(ScriptContext& context, const ScriptLine& line) {
    if (line.rest.empty())
        return false;
    Object* object = context.GetScene().FindByPath(line.rest);
    if (!object) {
        context.Error("no object at \"" + line.rest + "\"; skipped");
        return true;
    }
    // The centre is worked out once, so press and release land on the same point even if the
    // object moves between them.
    Tap(context, object->Rect().WorldRect().Center());
    return true;
}

bool Pause(ScriptContext& context, const ScriptLine& line, bool paused) {
    if (!line.args.empty())
        return false;
    context.Host().SetPaused(paused);
    return true;
}

bool AdvanceClock(ScriptContext&, const ScriptLine& line) {
    const std::optional<double> seconds = line.Number(0);
    if (line.args.size() != 1 || !seconds)
        return false;
    Clock::Advance(*seconds);
    return true;
}

bool Screenshot(ScriptContext& context, const ScriptLine& line) {
    if (line.rest.empty())
        return false;
    context.Host().Screenshot(line.rest);
    return true;
}

// Written once this frame has been stepped, so that it shows what a screenshot on the same line
// shows; the next line waits for it.
bool DumpScene(ScriptContext& context, const ScriptLine& line) {
    if (line.rest.empty())
        return false;
    // ScriptPlayer::Tick runs due actions before lines, so the write has been attempted by the
    // time the next line runs. The path is copied into the lambda because the action runs after
    // this handler has returned.
    context.At(1, [file = line.rest](Scene& scene) { SceneDump::Write(scene, file); });
    context.WaitFrames(1);
    return true;
}

bool Quit(ScriptContext& context, const ScriptLine& line) {
    if (!line.args.empty())
        return false;
    context.Host().Quit();
    return true;
}

// Filled on first use, so the built-in steps are in place before Register can add or replace one.
// std::less<> lets Find search by string_view without building a string.
std::map<std::string, ScriptCommand, std::less<>>& Registry() {
    static std::map<std::string, ScriptCommand, std::less<>> commands{
        {"wait", {"wait SECONDS", Wait}},
        {"frames", {"frames N", Frames}},
        {"tap", {"tap X Y", TapPoint}},
        {"drag", {"drag X1 Y1 X2 Y2 [FRAMES]", Drag}},
        {"tap-object", {"tap-object PATH", TapObject}},
        {"pause", {"pause", [](ScriptContext& c, const ScriptLine& l) { return Pause(c, l, true); }}},
        {"resume", {"resume", [](ScriptContext& c, const ScriptLine& l) { return Pause(c, l, false); }}},
        {"advance-clock", {"advance-clock SECONDS", AdvanceClock}},
        {"screenshot", {"screenshot FILE", Screenshot}},
        {"dump-scene", {"dump-scene FILE", DumpScene}},
        {"quit", {"quit", Quit}},
    };
    return commands;
}

}  // namespace

void ScriptCommands::Register(std::string name, std::string usage, ScriptHandler handler) {
    Registry()[std::move(name)] = {std::move(usage), std::move(handler)};
}

void ScriptCommands::Register(std::string name, ScriptHandler handler) {
    // Built before name is moved from in the next line.
    std::string usage = name + " ...";
    Register(std::move(name), std::move(usage), std::move(handler));
}

const ScriptCommand* ScriptCommands::Find(std::string_view name) {
    auto& registry = Registry();
    auto it = registry.find(name);
    // Map entries do not move, so the pointer stays good as other steps are added; registering the
    // same name again changes the entry it points to.
    return it == registry.end() ? nullptr : &it->second;
}

}  // namespace lumi
