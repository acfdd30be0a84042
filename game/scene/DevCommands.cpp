/*
 * Keeps a table of named functions and runs them by label, either directly from code or through
 * the "dev" script step, which passes the rest of its line to Run.
 */
#include "game/scene/DevCommands.h"

#include <map>
#include <utility>

#include "engine/app/ScriptCommands.h"
#include "engine/core/Log.h"

namespace {

// Created on first use, so a command can be registered during static initialisation too.
std::map<std::string, DevCommands::Command>& Commands() {
    static std::map<std::string, DevCommands::Command> commands;
    return commands;
}

}  // namespace

void DevCommands::Register(const std::string& label, Command command) {
    Commands()[label] = std::move(command);
}

bool DevCommands::Run(const std::string& label) {
    auto found = Commands().find(label);
    if (found == Commands().end())
        return false;
    lumi::Log::Info("[Dev] " + label);
    found->second();
    return true;
}

// The labels come out sorted, since the map is ordered by key, not in the order of registration.
std::vector<std::string> DevCommands::Labels() {
    std::vector<std::string> labels;
    for (const auto& [label, command] : Commands())
        labels.push_back(label);
    return labels;
}

void DevCommands::Clear() {
    Commands().clear();
}

void DevCommands::RegisterScriptStep() {
    lumi::ScriptCommands::Register("dev", "dev LABEL",
                                   [](lumi::ScriptContext& context, const lumi::ScriptLine& line) {
                                       const std::string& label = line.rest;
                                       if (label.empty())
                                           return false;
                                       // An unknown label is reported as an error but still
                                       // returns true; only an empty label returns false.
                                       if (!Run(label))
                                           context.Error("no developer command \"" + label + "\"; skipped");
                                       return true;
                                   });
}
