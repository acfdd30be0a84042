/*
 * Starts the built game as a process of its own, through the shell, and judges it from outside: by
 * its exit code, its standard error and the files it leaves. Each test works in its own temporary
 * folder and calls the fixture's run helper, which waits for the process to end. The error text is
 * replaced by each run, so it has to be checked before the next one.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/PngFile.h"
#include "tests/support/FixedStart.h"
#include "tests/support/TempDataFolder.h"

namespace lumi {
namespace {

// Runs the real `lumivale` with the arguments, on a fixed clock and seed unless they name their
// own; its standard error lands in `errors`.
class ExecutableTest : public ::testing::Test {
protected:
    // The arguments reach the shell as part of one command line, so callers must quote paths
    // themselves. Standard output goes to a file in the folder, which keeps it out of the test's
    // own output.
    int Run(const std::string& arguments) {
        const std::string command = std::string("\"") + LUMIVALE_EXECUTABLE + "\" " +
                                    test::WithFixedStart(arguments) + " >\"" +
                                    Path("stdout.txt") + "\" 2>\"" + Path("stderr.txt") + "\"";
        const int status = std::system(command.c_str());
        std::ifstream in(Path("stderr.txt"));
        std::stringstream text;
        text << in.rdbuf();
        errors = text.str();
        // `std::system` returns a wait status, from which the exit code must be unpacked. Exit
        // codes run from 0 to 255, so -1 cannot be mistaken for one.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Path(const std::string& name) const { return (folder.Path() / name).string(); }

    test::TempDirectory folder;
    std::string errors;
};

TEST_F(ExecutableTest, HeadlessRunWritesAScreenshotThatIsNotBlank) {
    const std::string shot = Path("out.png");
    ASSERT_EQ(Run("--headless --frames 60 --screenshot \"" + shot + "\" --data-dir \"" + Path("data") + "\""),
              0)
        << errors;
    std::optional<RgbaImage> image = LoadPng(shot);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 720);
    EXPECT_EQ(image->height, 1280);
    std::set<uint32_t> colours;
    // Looks at every 97th pixel, at 4 bytes each: about 9,500 samples of the 921,600. As 97 shares
    // no factor with the width of 720, the samples wander over the columns instead of staying in a
    // few.
    for (size_t i = 0; i + 3 < image->pixels.size(); i += 4 * 97) {
        colours.insert(image->pixels[i] << 16 | image->pixels[i + 1] << 8 | image->pixels[i + 2]);
    }
    EXPECT_GT(colours.size(), 8u);
}

TEST_F(ExecutableTest, UnknownFlagIsAnErrorWithExitCodeTwo) {
    EXPECT_EQ(Run("--headless --no-such-flag"), 2);
    EXPECT_NE(errors.find("unknown option \"--no-such-flag\""), std::string::npos) << errors;
}

// What cannot be used at start stops the game before it runs, in one line: a game whose
// progress could not be kept must not be played.
TEST_F(ExecutableTest, AStartItCannotUseIsRefusedInOneLine) {
    // A plain file where a folder is wanted makes both itself and any path below it unusable,
    // whatever rights the user running the tests has. The temporary stream closes at the end of
    // the statement, so the file is complete before the game starts.
    std::ofstream(Path("file")) << "not a folder";
    struct Case {
        std::string arguments;
        std::string fragment;
    };
    // The cases about the log, the time and the script name a data folder that can be made, so
    // that the one fault under test is what stops the start. On Linux, `/proc` takes no new
    // folders, even from root.
    const Case cases[] = {
        {"--data-dir \"" + Path("file") + "\"", "The data folder " + Path("file") + " cannot be written"},
        {"--data-dir \"" + Path("file") + "/data\"", "The data folder " + Path("file") + "/data cannot be written"},
        {"--data-dir /proc/lumivale-data", "The data folder /proc/lumivale-data cannot be written"},
        {"--log \"" + Path("file") + "/game.log\" --data-dir \"" + Path("data") + "\"",
         "Could not open log file " + Path("file") + "/game.log"},
        {"--now yesterday --data-dir \"" + Path("data") + "\"", "--now: \"yesterday\" is not a local time"},
        {"--script \"" + Path("missing.txt") + "\" --data-dir \"" + Path("data") + "\"",
         "Could not read " + Path("missing.txt") + ": No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        // Should a start be accepted by mistake, the single frame keeps the run from going on
        // without end.
        EXPECT_EQ(Run("--headless --frames 1 " + c.arguments), 2);
        EXPECT_NE(errors.find(c.fragment), std::string::npos) << errors;
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    }
}

TEST_F(ExecutableTest, ScriptRunEndsWithTheScriptAndReportsBadLines) {
    // The bad line stands between two good ones, to show that the script goes on after it; lines
    // count from 1. The screenshot is the last step, with no `frames` after it, and must still be
    // written.
    std::ofstream(Path("steps.txt")) << "frames 2\nfly away\nscreenshot " << Path("step.png") << "\n";
    EXPECT_EQ(Run("--headless --script \"" + Path("steps.txt") + "\" --data-dir \"" + Path("data") + "\""),
              0);
    EXPECT_NE(errors.find("[error] Script line 2: unknown step \"fly\""), std::string::npos) << errors;
    EXPECT_TRUE(std::filesystem::exists(Path("step.png")));
}

}  // namespace
}  // namespace lumi
