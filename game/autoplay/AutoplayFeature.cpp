/*
 * Registers the autoplay script command and turns its words into an AutoPlayer, which is handed to
 * the script context to drive; returning false rejects the line before any player is made.
 */
#include "game/autoplay/AutoplayFeature.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/ScriptCommands.h"
#include "engine/app/ScriptContext.h"
#include "game/autoplay/AutoPlayer.h"

namespace {

bool Autoplay(lumi::ScriptContext& context, const lumi::ScriptLine& line) {
    const std::optional<double> seconds = line.Number(0);
    if (!seconds || *seconds <= 0)
        return false;
    // at walks past the parts already read: for "60 report out until window Shop" it goes from 1
    // to 3, where until stands, and the goal gets the words from 4 on.
    size_t at = 1;
    std::string report;
    if (at < line.args.size() && line.args[at] == "report") {
        if (at + 1 >= line.args.size())
            return false;
        report = line.args[at + 1];
        at += 2;
    }
    std::optional<AutoplayGoal> goal;
    if (at < line.args.size()) {
        if (line.args[at] != "until")
            return false;
        goal = AutoplayGoal::Parse(std::vector<std::string>(line.args.begin() + static_cast<long>(at) + 1, line.args.end()));
        if (!goal)
            return false;
    }
    context.Drive(std::make_unique<AutoPlayer>(*seconds, std::move(goal), report));
    return true;
}

}  // namespace

void AutoplayFeature::Register() {
    lumi::ScriptCommands::Register(
        "autoplay", "autoplay SECONDS [report DIR] [until window ID | until step ID | until log TEXT]", Autoplay);
}
