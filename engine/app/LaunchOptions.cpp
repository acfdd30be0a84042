/*
 * Applies the options in a fixed order and stops at the first that cannot be used, leaving those
 * already applied in effect. The log file comes first so that later failures reach it.
 */
#include "engine/app/LaunchOptions.h"

#include "engine/clock/Clock.h"
#include "engine/clock/Random.h"
#include "engine/core/Log.h"
#include "engine/data/DataFolder.h"
#include "engine/data/WriteGroup.h"

namespace lumi {

bool ApplyLaunchOptions(const LaunchOptions& options) {
    if (!options.logFile.empty() && !Log::SetFile(options.logFile))
        return false;
    // Must precede the DataFolder calls below: they take no path, and the error message prints the
    // root in force by then.
    if (!options.dataDir.empty())
        DataFolder::SetRoot(options.dataDir);
    // A game whose progress cannot be kept is not started.
    if (const std::string problem = DataFolder::WritingProblem(); !problem.empty()) {
        Log::Error("The data folder " + DataFolder::Root().string() + " cannot be written (" + problem +
                   "); nothing could be saved, so the game does not start");
        return false;
    }
    DataFolder::RemoveInterruptedWrites();
    WriteGroup::FinishInterrupted();
    if (!options.now.empty() && !Clock::SetFixedFromText(options.now)) {
        Log::Error("--now: \"" + options.now + "\" is not a local time such as 2025-03-01T14:05:09");
        return false;
    }
    if (options.seed)
        Random::Seed(*options.seed);
    return true;
}

}  // namespace lumi
