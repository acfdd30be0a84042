#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

// The developer commands, by label ("Force Save Game", "Reset Player Progress", ...): functions
// that tests call and that runs started with --dev reach through the script step
//   dev LABEL
// (the rest of the line is the label). Nothing in normal play calls them.
class DevCommands {
public:
    using Command = std::function<void()>;

    // Adds a command, or replaces the one of that label.
    static void Register(const std::string& label, Command command);
    // A command that calls the component's method while the component lives.
    template <class T, class Method>
    static Command Bound(T* component, Method method) {
        lumi::Ref<T> self(component);
        return [self, method] {
            if (self)
                (self.Get()->*method)();
        };
    }
    // Runs the command of that label; false when there is none.
    static bool Run(const std::string& label);
    static std::vector<std::string> Labels();
    static void Clear();

    // Adds the "dev" script step; only runs started with --dev call it.
    static void RegisterScriptStep();
};
