/*
 * Applies launch options and checks the process-wide state they change: the data folder, the clock
 * and the random numbers. This state outlasts a test, so each one works on temporary folders and
 * puts back the clock or the log's quietness where it changed them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/app/LaunchOptions.h"
#include "engine/clock/Clock.h"
#include "engine/clock/Random.h"
#include "engine/core/Log.h"
#include "engine/data/DataFolder.h"
#include "tests/support/TempDataFolder.h"

namespace lumi {
namespace {

TEST(LaunchOptionsTest, SetsDataFolderClockAndSeed) {
    test::TempDataFolder previous;
    test::TempDirectory folder;
    LaunchOptions options;
    options.dataDir = folder.Path().string();
    options.now = "2025-03-01T14:05:09";
    options.seed = 7;
    ASSERT_TRUE(ApplyLaunchOptions(options));
    EXPECT_EQ(DataFolder::Root(), folder.Path());
    EXPECT_TRUE(Clock::IsFixed());
    // The option and this check both speak local time, so the machine's time zone does not matter.
    EXPECT_EQ(Clock::LocalNow().ToString("yyyy-MM-ddTHH:mm:ss"), "2025-03-01T14:05:09");
    // Seeding again with 7 must repeat the first draw, which shows that the option reached the
    // generator without writing down a number it should give.
    const int first = Random::Range(0, 1'000'000);
    Random::Seed(7);
    EXPECT_EQ(Random::Range(0, 1'000'000), first);
    Clock::UseSystem();
}

TEST(LaunchOptionsTest, RefusesATimeItCannotRead) {
    test::TempDataFolder data;
    LogCapture log;
    Log::SetQuiet(true);
    LaunchOptions options;
    options.now = "yesterday";
    EXPECT_FALSE(ApplyLaunchOptions(options));
    // A refused time leaves the clock running as before, not fixed at some half-read moment.
    EXPECT_FALSE(Clock::IsFixed());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "--now"));
    Log::SetQuiet(false);
}

TEST(LaunchOptionsTest, StartsOnAWritableDataFolderWithoutHalfWrittenFiles) {
    test::TempDataFolder previous;
    test::TempDirectory folder;
    std::ofstream(folder.Path() / "game_save.json.tmp-Ab12Cd") << "half a save";
    LaunchOptions options;
    // Neither `new` nor `data` exists, so both levels have to be made.
    options.dataDir = (folder.Path() / "new" / "data").string();
    ASSERT_TRUE(ApplyLaunchOptions(options));  // a folder not there yet is made
    EXPECT_TRUE(std::filesystem::is_directory(options.dataDir));
    EXPECT_TRUE(std::filesystem::is_empty(options.dataDir));
    // The half-written file lies in this folder itself, not in the one used above, so it takes
    // this second call to clear it.
    options.dataDir = folder.Path().string();
    ASSERT_TRUE(ApplyLaunchOptions(options));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "game_save.json.tmp-Ab12Cd"));
}

}  // namespace
}  // namespace lumi
