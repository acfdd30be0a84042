#pragma once

#include <functional>
#include <string>
#include <vector>

// The developer commands, by label ("Force Save Game", "Reset Player Progress", ...): functions
// that tests call and that runs started with --dev reach through the script step
//   dev LABEL
// (the rest of the line is the label). Nothing in normal play calls them.
class DevCommands {
public:
    using Command = std::function<void()>;

    // Adds a command, or replaces the one of that label.
    static void Register(const std::string& label, Command command);
    // Runs the command of that label; false when there is none.
    static bool Run(const std::string& label);
    static std::vector<std::string> Labels();
    static void Clear();

    // Adds the "dev" script step; only runs started with --dev call it.
    static void RegisterScriptStep();
};
