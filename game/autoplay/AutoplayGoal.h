#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lumi {
class LogCapture;
class ShownScene;
}  // namespace lumi

// What ends a run of the player bot before its time is up, as a script names it:
//   until window ID   the window is open
//   until step ID     the tutorial step is completed (saved)
//   until log TEXT    a line containing the text is logged (from the start of the run on)
class AutoplayGoal {
public:
    enum class Kind { Window, Step, Log };

    // The goal in these words ("window", "LevelUpWindow"); none when they name no goal.
    static std::optional<AutoplayGoal> Parse(const std::vector<std::string>& words);

    AutoplayGoal(AutoplayGoal&&) noexcept;
    AutoplayGoal& operator=(AutoplayGoal&&) noexcept;
    ~AutoplayGoal();

    bool Reached(const lumi::ShownScene& scene);
    // "the window LevelUpWindow is open"
    std::string Describe() const;

private:
    AutoplayGoal(Kind kind, std::string value);

    Kind kind_;
    std::string value_;
    std::unique_ptr<lumi::LogCapture> log_;
    bool logged_ = false;
};
