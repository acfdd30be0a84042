/*
 * Turns the words after until into a goal, then answers at each look whether it is met. Window and
 * step goals are asked afresh from the scene and the tutorial, while a log goal collects lines
 * from its construction on and stays reached once its text was seen.
 */
#include "game/autoplay/AutoplayGoal.h"

#include <utility>

#include "engine/app/ShownScene.h"
#include "engine/core/Log.h"
#include "game/screens/tutorial/TutorialManager.h"

std::optional<AutoplayGoal> AutoplayGoal::Parse(const std::vector<std::string>& words) {
    if (words.size() < 2)
        return std::nullopt;
    // Text of several words is rejoined with single spaces, so it matches only log lines spaced
    // that way; window and step take exactly one word.
    std::string value = words[1];
    for (size_t i = 2; i < words.size(); ++i)
        value += " " + words[i];
    if (words[0] == "window" && words.size() == 2)
        return AutoplayGoal(Kind::Window, value);
    if (words[0] == "step" && words.size() == 2)
        return AutoplayGoal(Kind::Step, value);
    if (words[0] == "log")
        return AutoplayGoal(Kind::Log, value);
    return std::nullopt;
}

AutoplayGoal::AutoplayGoal(Kind kind, std::string value) : kind_(kind), value_(std::move(value)) {
    if (kind_ == Kind::Log)
        log_ = std::make_unique<lumi::LogCapture>();
}

// Defaulted here, where Log.h is included: the header only forward-declares LogCapture, and
// unique_ptr needs the full type to delete it.
AutoplayGoal::AutoplayGoal(AutoplayGoal&&) noexcept = default;
AutoplayGoal& AutoplayGoal::operator=(AutoplayGoal&&) noexcept = default;
AutoplayGoal::~AutoplayGoal() = default;

bool AutoplayGoal::Reached(const lumi::ShownScene& scene) {
    switch (kind_) {
    case Kind::Window:
        return scene.IsOpen(value_);
    case Kind::Step: {
        const TutorialManager* tutorial = TutorialManager::Instance();
        return tutorial && tutorial->IsStepCompleted(value_);
    }
    case Kind::Log:
        // Only the lines since the last look are kept.
        logged_ = logged_ || log_->Contains(value_);
        log_->Clear();
        return logged_;
    }
    return false;
}

std::string AutoplayGoal::Describe() const {
    switch (kind_) {
    case Kind::Window:
        return "the window " + value_ + " is open";
    case Kind::Step:
        return "the tutorial step " + value_ + " is completed";
    case Kind::Log:
        break;
    }
    return "\"" + value_ + "\" is logged";
}
