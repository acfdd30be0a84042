/*
 * Plays short scripts against a scene with two recording images and checks what reached the
 * images, the host, the clock and the log. A frame ticks the player first and steps the scene
 * second, so input from a line shows in the journal by the end of the same frame. Steps are looked
 * up in the ScriptCommands registry, to which some cases add their own, and the wall clock is
 * shared by the whole process.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/ScriptCommands.h"
#include "engine/app/ScriptDriver.h"
#include "engine/app/ScriptPlayer.h"
#include "engine/clock/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tests/engine/ui/UiTestKit.h"

namespace lumi {
namespace {

using uitest::MakeCanvas;
using uitest::MakeImage;
using uitest::Recorder;

// Keeps the host calls as text in the order they came, so a case can compare the whole sequence at
// once.
class FakeHost : public ScriptHost {
public:
    void Screenshot(const std::string& file) override { calls.push_back("screenshot " + file); }
    void Quit() override { calls.push_back("quit"); }
    void SetPaused(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
    std::vector<std::string> calls;
};

// A screen with a button-sized target at (100, 100)-(200, 200) and a drop zone at (400, 100)-(500, 200).
class ScriptPlayerTest : public ::testing::Test {
protected:
    ScriptPlayerTest() {
        Object* canvas = MakeCanvas(scene, "Canvas");
        // The rectangles are x, y, width and height. Both recorders append to the one journal,
        // which makes the order of events across the two objects visible.
        MakeImage(canvas, "Target", {100, 100, 100, 100})->AddComponent<Recorder>(journal);
        MakeImage(canvas, "Zone", {400, 100, 100, 100})->AddComponent<Recorder>(journal);
    }

    // Frames as the application plays them: the script's part, then the step. Returns how many ran.
    int Play(ScriptPlayer& player, int maxFrames = 600) {
        int frames = 0;
        // The cap ends the loop for a script that never finishes; 600 frames are ten seconds of
        // play.
        while (!player.Finished() && frames < maxFrames) {
            player.Tick(scene, host, 1 / 60.0);
            scene.Step(1 / 60.f);
            ++frames;
        }
        return frames;
    }

    ScriptPlayer Script(const char* text) { return ScriptPlayer(ParseScript(text)); }

    Scene scene;
    FakeHost host;
    std::vector<std::string> journal;
};

TEST_F(ScriptPlayerTest, TapPressesAndReleasesOnTheNextFrame) {
    ScriptPlayer player = Script("tap 150 150");
    player.Tick(scene, host, 1 / 60.0);
    scene.Step(1 / 60.f);
    // The first frame only enters and presses. The release is still pending, so the player must
    // not report itself finished yet.
    EXPECT_EQ(journal, (std::vector<std::string>{"Target.enter", "Target.down"}));
    EXPECT_FALSE(player.Finished());
    Play(player);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"Target.enter", "Target.down", "Target.up", "Target.click"}));
}

TEST_F(ScriptPlayerTest, DragMovesOverSeveralFramesAndDropsBeforeTheDragEnds) {
    ScriptPlayer player = Script("drag 150 150 450 150 4");
    // The last argument is the number of moves: a press, four moves and a release make six frames.
    EXPECT_EQ(Play(player), 6);
    // Hover events are left out, since only the order of press, drag and drop matters here.
    std::erase_if(journal, [](const std::string& e) { return e.ends_with("enter") || e.ends_with("exit"); });
    EXPECT_EQ(journal, (std::vector<std::string>{"Target.down", "Target.begin", "Target.drag", "Target.drag",
                                                 "Target.drag", "Target.drag", "Target.up",
                                                 "Zone.drop:Target", "Target.end"}));
}

TEST_F(ScriptPlayerTest, WaitsHoldTheNextLineBackByTimeOrFrames) {
    std::vector<int64_t> pressedAt;
    ScriptCommands::Register("note-frame", [&](ScriptContext&, const ScriptLine&) {
        pressedAt.push_back(Time::FrameCount());
        return true;
    });
    ScriptPlayer player =
        Script("note-frame\nwait 0.5\nnote-frame\nframes 3\nnote-frame\nwait 0\nnote-frame\n");
    // Half a second is 30 frames of 1/60, "frames 3" adds three, and the last two notes run in one
    // more frame, which makes 34. "wait 0" costs no frame, so 33 appears twice.
    EXPECT_EQ(Play(player), 34);
    // The frame count is that of the last frame stepped before the line ran.
    EXPECT_EQ(pressedAt, (std::vector<int64_t>{0, 30, 33, 33}));
}

TEST_F(ScriptPlayerTest, AdvanceClockMovesTheWallClockWithoutFrames) {
    // A fixed clock keeps real time from moving the result while the case runs.
    Clock::SetFixedUtc(1'000'000);
    ScriptPlayer player = Script("advance-clock 3600\nadvance-clock -60.5");
    player.Tick(scene, host, 1 / 60.0);
    EXPECT_TRUE(player.Finished());
    // The sum is 1003539.5, and rounding down gives 1003539, hence 61 rather than 60.
    EXPECT_EQ(Clock::UtcUnixSeconds(), 1'000'000 + 3600 - 61);  // rounded down
    // Later cases would otherwise inherit the fixed clock.
    Clock::UseSystem();
}

TEST_F(ScriptPlayerTest, BadLinesAreLoggedWithTheirNumberAndSkipped) {
    LogCapture log;
    // LogCapture still receives the errors while the log is quiet.
    Log::SetQuiet(true);
    ScriptPlayer player =
        Script("tap 150\njump 1 2\n\nwait soon\ntap-object Canvas/Nowhere\ntap-object Canvas/Target");
    Play(player);
    Log::SetQuiet(false);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Script line 1: \"tap 150\" does not fit \"tap X Y\""));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Script line 2: unknown step \"jump\""));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Script line 4:"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Script line 5: no object at \"Canvas/Nowhere\""));
    EXPECT_EQ(log.Count(LogLevel::Error), 4);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "Target.click"), journal.end());  // the good line ran
}

TEST_F(ScriptPlayerTest, LinesWithNumbersNoStepCanUseAreRefused) {
    // Every entry is one line with a known step name, so what is refused is its numbers.
    // 4294967296 is 2^32 and would turn into 0 if it were cut to 32 bits.
    const std::string lines[] = {"wait nan",          "wait inf",
                                 "tap nan nan",       "tap 1e300 5",
                                 "advance-clock inf", "advance-clock 1e300",
                                 "frames 216001",     "frames 4294967296",
                                 "drag 0 0 10 10 601", "drag 0 0 10 10 2147483647"};
    for (const std::string& text : lines) {
        SCOPED_TRACE(text);
        LogCapture log;
        Log::SetQuiet(true);
        ScriptPlayer player = Script(text.c_str());
        // An accepted "wait inf" would run to the 600 frame cap, so a small count shows that the
        // line held nothing back.
        EXPECT_LE(Play(player), 2);
        Log::SetQuiet(false);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Script line 1: \"" + text + "\" does not fit"));
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
    }
}

TEST_F(ScriptPlayerTest, HostStepsReachTheHostInOrder) {
    ScriptPlayer player = Script("pause\nadvance-clock 10\nresume\nscreenshot shots/one two.png\nquit");
    Play(player);
    // Five lines give four calls, because advance-clock does not go through the host. The file
    // name keeps its space.
    EXPECT_EQ(host.calls,
              (std::vector<std::string>{"pause", "resume", "screenshot shots/one two.png", "quit"}));
}

TEST_F(ScriptPlayerTest, GameStepsJoinTheRegistryAndCanSendInput) {
    ScriptCommands::Register("tap-zone", "tap-zone", [](ScriptContext& context, const ScriptLine& line) {
        if (!line.args.empty())
            return false;
        // The press goes out at once and the release one frame later. Waiting two frames keeps the
        // script going until both have been stepped, which is why Play returns 2.
        context.PointerDown({450, 150});
        context.PointerUp({450, 150}, 1);
        context.WaitFrames(2);
        return true;
    });
    ScriptPlayer player = Script("tap-zone");
    EXPECT_EQ(Play(player), 2);
    EXPECT_EQ(journal.back(), "Zone.click");
}

// A step handing over to a driver: the driver taps the target once a frame it is ticked, its own
// waits holding it back, until it has tapped three times; only then does the next line run.
TEST_F(ScriptPlayerTest, ADriverPlaysFrameByFrameUntilDoneAndHoldsTheNextLineBack) {
    class ThreeTaps : public ScriptDriver {
    public:
        // The times live in the test, because the player side owns the driver through a unique_ptr
        // and the list is read after the script has ended.
        explicit ThreeTaps(std::vector<double>& times) : times_(times) {}
        bool Tick(ScriptContext& context) override {
            times_.push_back(context.Time());
            // The fourth tick only reports that the driver is done, so three taps leave four
            // recorded times.
            if (times_.size() > 3)
                return true;
            // Tap returns how many frames it needs, here 2. With the extra one the wait is 3
            // frames, the 3/60 of a second checked below.
            context.WaitFrames(context.Tap({150, 150}) + 1);
            return false;
        }

    private:
        std::vector<double>& times_;
    };
    std::vector<double> times;
    ScriptCommands::Register("three-taps", [&times](ScriptContext& context, const ScriptLine&) {
        context.Drive(std::make_unique<ThreeTaps>(times));
        return true;
    });
    ScriptPlayer player = Script("three-taps\ntap 450 150");
    Play(player);
    std::erase_if(journal, [](const std::string& e) { return !e.ends_with("click"); });
    EXPECT_EQ(journal, (std::vector<std::string>{"Target.click", "Target.click", "Target.click", "Zone.click"}));
    ASSERT_EQ(times.size(), 4u);
    EXPECT_NEAR(times[1] - times[0], 3 / 60.0, 1e-9) << "ticked again once its wait is over";
}

}  // namespace
}  // namespace lumi
