/*
 * Runs the whole application loop over a small scene, without a window, and checks when a run
 * ends, how time moves and what the saved pictures show. The fixture builds a canvas with a white
 * box and a probe component. A test sets launch options or probe fields first, then calls the run
 * helper, which builds an application, with a script player if a script is given, and returns when
 * the run is over. Scene and probe outlive the run, so the counts and events it left are read
 * afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/ScriptPlayer.h"
#include "engine/clock/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Settings.h"
#include "engine/render/PngFile.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiTestKit.h"
#include "tests/support/TempDataFolder.h"

namespace lumi {
namespace {

// Counts frames, and asks to quit on a chosen one.
class FrameProbe : public Component {
public:
    int updates = 0;
    float lastDelta = 0;
    bool quitHeard = false;
    // Compared with the count after it is raised, so 2 means the second update. The default of -1
    // matches no count, and no quit is asked for.
    int quitOnUpdate = -1;
    std::vector<std::string> events;
    std::function<void()> onUpdate;

protected:
    void Update() override {
        lastDelta = Time::DeltaTime();
        if (++updates == quitOnUpdate)
            Application::RequestQuit();
        // Comes after the count is raised: a callback that reads `updates` in the first frame sees
        // 1, not 0.
        if (onUpdate)
            onUpdate();
    }
    void OnApplicationQuit() override { quitHeard = true; }
    void OnApplicationPause(bool paused) override { events.push_back(paused ? "pause" : "unpause"); }
};

class ApplicationTest : public ::testing::Test {
protected:
    ApplicationTest() {
        Log::SetQuiet(true);
        options.headless = true;
        Object* canvas = uitest::MakeCanvas(scene, "Canvas");
        uitest::MakeImage(canvas, "Box", {0, 0, 300, 300});
        probe = canvas->AddComponent<FrameProbe>();
    }
    ~ApplicationTest() override {
        // The clock and the log's quietness belong to the process, so they are put back for the
        // tests that follow.
        Clock::UseSystem();
        Log::SetQuiet(false);
    }

    // Returns the run's exit code. A null script means no player, so the test must give the run
    // another end, by `options.frames` or a quit request.
    int Run(const char* script = nullptr) {
        Application app(options);
        if (!script)
            return app.Run(scene);
        ScriptPlayer player(ParseScript(script));
        return app.Run(scene, &player);
    }

    // Declared first, so the folder stands before the scene is built and until after it is
    // destroyed.
    test::TempDataFolder data;
    LaunchOptions options;
    Scene scene;
    FrameProbe* probe = nullptr;
};

TEST_F(ApplicationTest, HeadlessFramesAreFixedAndMoveTheFixedClockAlong) {
    Clock::SetFixedUtc(1'000'000);
    const int64_t start = Clock::UtcNow().Ticks();
    Settings::SetInt("Answer", 42);
    options.frames = 3;
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(probe->updates, 3);
    EXPECT_FLOAT_EQ(probe->lastDelta, 1 / 60.f);
    // There are 1e7 ticks to a second: three frames of 1/60 s make 0.05 s, or 500,000 ticks. The
    // slack of 2 leaves room for rounding in each frame.
    EXPECT_NEAR(static_cast<double>(Clock::UtcNow().Ticks() - start), 3 / 60.0 * 1e7, 2);
    EXPECT_TRUE(probe->quitHeard);
    EXPECT_TRUE(std::filesystem::exists(data.File(Settings::kFileName)));  // saved on the way out
}

TEST_F(ApplicationTest, TheEndOfTheScriptEndsAHeadlessRun) {
    const std::string shot = data.File("shots/first.png").string();
    // No frame limit is set, so the script alone must end the run. The screenshot step adds no
    // update of its own to the 5.
    EXPECT_EQ(Run(("screenshot " + shot + "\nframes 5").c_str()), 0);
    EXPECT_EQ(probe->updates, 5);
    std::optional<RgbaImage> image = LoadPng(shot);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 720);
    EXPECT_EQ(image->height, 1280);
}

TEST_F(ApplicationTest, FramesOutlastAShorterScript) {
    options.frames = 10;
    Run("frames 2");
    EXPECT_EQ(probe->updates, 10);
}

TEST_F(ApplicationTest, APausedApplicationStepsNoFrames) {
    // The five paused frames still use up the script's `frames 5`, or `resume` would not be
    // reached, but they bring no update. The one counted comes after it.
    Run("pause\nframes 5\nresume\nframes 1");
    EXPECT_EQ(probe->updates, 1);
    EXPECT_EQ(probe->events, (std::vector<std::string>{"pause", "unpause"}));
}

TEST_F(ApplicationTest, QuitRequestedByTheGameEndsTheRunAfterThatFrame) {
    options.frames = 100;
    // The limit of 100 is a backstop. The request comes in the middle of update 2, and there must
    // be no third.
    probe->quitOnUpdate = 2;
    Run();
    EXPECT_EQ(probe->updates, 2);
    EXPECT_TRUE(probe->quitHeard);
}

TEST_F(ApplicationTest, FinalScreenshotShowsTheLastFrame) {
    options.frames = 1;
    options.screenshot = data.File("end.png").string();
    EXPECT_EQ(Run(), 0);
    std::optional<RgbaImage> image = LoadPng(options.screenshot);
    ASSERT_TRUE(image);
    // Picture rows count from the top, scene heights from the bottom: row 1270 of 1280 is about 10
    // above the lower edge, well inside the box's 300. The second point is right of the box and
    // near the top.
    EXPECT_EQ(image->At(10, 1270)[0], 255);  // the white box at the bottom left
    EXPECT_EQ(image->At(400, 10)[0], 0);
}

// Headless, frames are drawn only for their screenshots: each picture must still show the scene
// as it stood when it was asked for, however many frames went by undrawn.
TEST_F(ApplicationTest, AHeadlessScreenshotShowsTheSceneOfItsFrame) {
    Image* box = scene.FindByPath("Canvas/Box")->GetComponent<Image>();
    // Red is set to the update count over 255, so the 8-bit channel reads back as the count
    // itself: 8 updates give a red of 8. This holds for counts up to 255.
    probe->onUpdate = [&] { box->SetColor({probe->updates / 255.f, 0, 0, 1}); };
    const std::string shot = data.File("shot.png").string();
    struct Case {
        const char* name;
        std::string script;
        int red;  // the updates the picture shows
    };
    // A screenshot shows the frame that follows its step: 7 frames pass, the picture is of update
    // 8. While paused no update follows, so it stays at the 4 made before the pause.
    const Case cases[] = {
        {"after undrawn frames", "frames 7\nscreenshot " + shot + "\nframes 3", 8},
        {"while paused", "frames 4\npause\nframes 2\nscreenshot " + shot + "\nframes 1\nresume", 4},
        {"in the very first frame", "screenshot " + shot + "\nframes 2", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one scene and one file name. The count starts afresh, and the old
        // picture goes, so that a run which writes none fails at loading instead of passing on the
        // last case's file.
        probe->updates = 0;
        std::filesystem::remove(shot);
        ASSERT_EQ(Run(c.script.c_str()), 0);
        std::optional<RgbaImage> image = LoadPng(shot);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->At(10, 1270)[0], c.red);
    }
}

}  // namespace
}  // namespace lumi
