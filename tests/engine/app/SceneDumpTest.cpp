/*
 * Captures a living scene as JSON and checks what the dump tells of it: the objects and how they
 * are drawn and hit, the listeners of signals, the open windows and the sections a game adds. The
 * fixture builds a canvas with a few objects and two windows, all closed, and steps the scene
 * once. Tests then change the scene and read a dump taken afterwards, as raw JSON or through the
 * snapshot's helpers. The last test goes by way of a script and reads the dump back from its file.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/app/SceneDump.h"
#include "engine/app/ScriptPlayer.h"
#include "engine/core/TypeName.h"
#include "engine/data/FileIO.h"
#include "engine/signal/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RtlText.h"
#include "engine/window/WindowFrame.h"
#include "engine/window/WindowTemplates.h"
#include "tests/engine/ui/UiTestKit.h"
#include "tests/game/support/ScriptPlay.h"
#include "tests/support/SceneSnapshot.h"
#include "tests/support/TempDataFolder.h"

namespace lumi {
namespace {

using test::SceneSnapshot;
using uitest::MakeBox;
using uitest::MakeCanvas;
using uitest::MakeImage;

// A canvas with a picture button, a Persian label, a hidden panel, a faded group that lets hits
// pass and a frame of two windows.
struct HeardSignal : Signal<int> {};

// Hears HeardSignal from the time it is wired.
class Ear : public Component {
protected:
    void AddListeners() override {
        // Empty, as the dump counts listeners and nothing here sends the signal.
        Signals::Get<HeardSignal>().AddListener(this, [](int) {});
    }
};

class SceneDumpTest : public ::testing::Test {
protected:
    SceneDumpTest() {
        Object* canvas = MakeCanvas(scene, "Canvas");
        MakeImage(canvas, "Play", {100, 200, 120, 60})->GetComponent<Image>()->SetSprite("button:pill");
        MakeBox(canvas, "Label", {0, 0, 300, 50})->AddComponent<RtlText>()->SetText("سکه 77");
        MakeImage(canvas, "Hidden", {0, 0, 10, 10})->SetActive(false);
        Object* faded = MakeBox(canvas, "Faded", {0, 0, 720, 1280});
        auto* group = faded->AddComponent<CanvasGroup>();
        group->SetAlpha(0.5f);
        // `Veil` covers the whole canvas and comes after `Play`. Without this it would take the
        // taps meant for the button.
        group->SetBlocksRaycasts(false);
        MakeImage(faded, "Veil", {0, 0, 720, 1280});

        // The frame knows its windows by these ids. Empty windows will do, as the tests look at
        // which are open and in what order, not at their content.
        for (const char* id : {"Shop", "Settings"})
            WindowTemplates::Register(id, WindowTemplates::EmptyWindow);
        frame = canvas->CreateChild("Windows")->AddComponent<WindowFrame>(WindowFrameSettings{{"Shop", "Settings"}});
        scene.Step(1 / 60.f);
    }

    Scene scene;
    WindowFrame* frame = nullptr;
};

// Who hears each signal, by class, and what the game adds of its own.
TEST_F(SceneDumpTest, SignalsListTheirListenersByClassAndTheGamesSectionsFollow) {
    scene.CreateObject("Left")->AddComponent<Ear>();
    scene.CreateObject("Right")->AddComponent<Ear>();
    // Wires the two new components without stepping a frame, so that the capture finds their
    // listeners.
    scene.AddNewListeners();
    // The name becomes a key at the top level of the dump, beside `signals`, and holds what the
    // function returns.
    SceneDump::AddSection("answers", [](Scene&) { return JsonValue{{"answer", 42}}; });

    const JsonValue dump = SceneDump::Capture(scene);
    const JsonValue& heard = dump["signals"][TypeName(typeid(HeardSignal))];
    // Listeners of one class are folded into a number: two objects with an `Ear` give one entry
    // with the value 2.
    EXPECT_EQ(heard, JsonValue({{TypeName(typeid(Ear)), 2}}));
    EXPECT_EQ(dump["answers"]["answer"], 42);
}

TEST_F(SceneDumpTest, ObjectsCarryTheirPathRectTextSpriteAndInput) {
    const SceneSnapshot snapshot(scene);
    const JsonValue* play = snapshot.Find("Play");
    ASSERT_NE(play, nullptr);
    EXPECT_EQ((*play)["path"], "Canvas/Play");
    EXPECT_EQ((*play)["rect"], JsonValue::parse(R"({"x":100,"y":200,"width":120,"height":60})"));
    EXPECT_EQ((*play)["sprite"], "button:pill");
    EXPECT_EQ((*play)["input"], true);
    // What an object does not have is left out of its entry, so readers must ask whether the key
    // is there.
    EXPECT_FALSE(play->contains("text"));

    // The label was set with the western digits 77 and reads back with Persian ones, so a search
    // for its text has to use those.
    EXPECT_EQ(snapshot.TextOf("Label"), "سکه ۷۷");
    // An inactive object has no entry at all, rather than one marked as hidden.
    EXPECT_EQ(snapshot.Find("Hidden"), nullptr);

    const JsonValue* veil = snapshot.Find("Faded/Veil");
    ASSERT_NE(veil, nullptr);
    // The input and the alpha both come from the group on the parent; `Veil` itself was given
    // neither.
    EXPECT_EQ((*veil)["input"], false);
    EXPECT_EQ((*veil)["alpha"], 0.5);
    EXPECT_EQ(snapshot.Dump()["screen"], JsonValue::parse(R"({"width":720,"height":1280})"));
}

// A text's drawn lines are dumped where they fall, even past its rect; a button that cannot be
// used is marked.
TEST_F(SceneDumpTest, TextsCarryWhereTheirLinesAreDrawnAndUnusableButtonsAreMarked) {
    Object* canvas = scene.FindByPath("Canvas");
    auto* wide = MakeBox(canvas, "Wide", {100, 400, 40, 50})->AddComponent<RtlText>();
    // Keeps the text on one line, so that it runs out sideways instead of breaking into more
    // lines.
    wide->SetWrapping(false);
    wide->SetAlignment({HorizontalAlignment::Center, VerticalAlignment::Middle});
    wide->SetText("یک متن بلند که از جایش بیرون می‌زند");
    MakeImage(canvas, "Off", {0, 600, 80, 80})->AddComponent<Button>()->SetInteractable(false);
    MakeImage(canvas, "On", {100, 600, 80, 80})->AddComponent<Button>();
    Object* view = MakeBox(canvas, "View", {300, 700, 100, 100});
    view->AddComponent<RectMask>();
    // The row reaches from 650 to 850 and the mask from 700 to 800, so the row sticks out by 50 at
    // both ends and its clip is the mask's rect.
    MakeImage(view, "Row", {300, 650, 100, 200});
    const SceneSnapshot snapshot(scene);
    EXPECT_EQ((*snapshot.Find("View/Row"))["clip"], JsonValue::parse(R"({"x":300,"y":700,"width":100,"height":100})"));

    const JsonValue& drawn = (*snapshot.Find("Wide"))["textRect"];
    // The rect spans x 100 to 140 and y 400 to 450, so its middle is at 120 and 425. A centred
    // line that is too long spills over evenly on both sides, which keeps its own middle at 120,
    // and its upper edge must lie above 425.
    const float left = drawn["x"].get<float>(), width = drawn["width"].get<float>();
    EXPECT_GT(width, 40) << "the line overflows its rect";
    EXPECT_NEAR(left + width / 2, 120, 1) << "centred on the rect";
    EXPECT_GT(drawn["y"].get<float>() + drawn["height"].get<float>(), 425);
    EXPECT_FALSE(snapshot.Find("Play")->contains("textRect"));
    EXPECT_EQ((*snapshot.Find("Off"))["disabled"], true);
    EXPECT_FALSE(snapshot.Find("Off")->contains("clip")) << "no mask above it";
    EXPECT_FALSE(snapshot.Find("On")->contains("disabled"));
}

TEST_F(SceneDumpTest, TheCentreOfAnObjectsRectIsWhereATapHitsIt) {
    // For `Play` that is (160, 230): half of 120 by 60 added to its corner at (100, 200).
    EXPECT_EQ(uitest::HitName(scene, SceneSnapshot(scene).CentreOf("Play")), "Play");
}

TEST_F(SceneDumpTest, OpenWindowsAreListedBottomToTopAndClosedOnesLeaveTheTree) {
    EXPECT_TRUE(SceneSnapshot(scene).OpenWindows().empty());
    EXPECT_EQ(SceneSnapshot(scene).Find("Windows/Shop"), nullptr);

    // Opened in the reverse of the order they were registered in, so the list can be seen to
    // follow the opening.
    frame->Open("Settings");
    frame->Open("Shop");
    scene.Step(1 / 60.f);
    EXPECT_EQ(SceneSnapshot(scene).OpenWindows(), (std::vector<std::string>{"Settings", "Shop"}));
    EXPECT_NE(SceneSnapshot(scene).Find("Windows/Shop"), nullptr);

    frame->Close("Settings");
    scene.Step(1 / 60.f);
    EXPECT_EQ(SceneSnapshot(scene).OpenWindows(), std::vector<std::string>{"Shop"});
}

TEST_F(SceneDumpTest, TheScriptStepWritesTheSceneAfterItsFrame) {
    test::TempDirectory folder;
    const std::string file = (folder.Path() / "scene.json").string();
    // The dump is asked for before the one frame runs but must be written after it. The callback
    // is that frame, so it has to step the scene itself.
    ASSERT_TRUE(script_test::PlayScript(scene, "dump-scene " + file + "\nframes 1", 1 / 60.f, [&] {
        // The step's frame opens a window; the dump must show it.
        if (!frame->IsOpen("Shop"))
            frame->Open("Shop");
        scene.Step(1 / 60.f);
    }));
    const std::optional<std::string> text = FileIO::Read(file);
    ASSERT_TRUE(text);
    JsonValue dump;
    std::string error;
    ASSERT_TRUE(Json::Parse(*text, dump, error)) << error;
    EXPECT_EQ(dump["windows"], JsonValue::parse(R"(["Shop"])"));
    // The root canvas comes first in the list, ahead of the objects below it.
    EXPECT_EQ(dump["objects"][0]["path"], "Canvas");
}

}  // namespace
}  // namespace lumi
