/*
 * Drives a TutorialManager in an otherwise empty scene and checks which step it picks, when it
 * opens a step's window and what it saves. A test may first store progress in the settings, then
 * starts the manager with its own sequences and sends game signals or calls the manager directly.
 * The fixture listens for the open signal and notes each window id with the simulated time, so
 * delays can be measured in frames. Time moves only through Run, and completions are played by
 * WindowDone in place of real windows.
 */
#include "game/screens/tutorial/TutorialManager.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/data/Json.h"
#include "engine/data/Settings.h"
#include "engine/signal/Signal.h"
#include "game/board/grid/BoardManagerSignals.h"
#include "game/orders/dialogue/DialogueSignals.h"
#include "game/screens/tutorial/TutorialManagerSignals.h"
#include "tests/support/TempDataFolder.h"

using lumi::Signals;

namespace {

constexpr float kFrame = 1 / 60.f;

// The defaults give a step that starts with the game, has no window and has priority 0, so a table
// row names only what matters to it.
TutorialStep Step(const std::string& id, TutorialTrigger trigger = TutorialTrigger::OnGameStart,
                  const std::string& window = "", int priority = 0) {
    TutorialStep step;
    step.stepId = id;
    step.stepName = id;
    step.triggerType = trigger;
    step.tutorialWindowId = window;
    step.priority = priority;
    return step;
}

// Takes the step by value and returns the changed copy, so these helpers can be nested inside an
// initializer list.
TutorialStep Waiting(TutorialStep step) {
    step.waitForPreviousStep = true;
    return step;
}

// A tutorial manager alone in a scene, with the sequences and the saved progress a test gives.
class TutorialFixture : public ::testing::Test {
protected:
    // The listeners capture the fixture, and signals outlive a single test. This body runs before
    // the members are destroyed, so no listener is left to write into them.
    ~TutorialFixture() override { Signals::ClearAll(); }

    // Must come before Start, since the manager reads its saved progress while starting.
    void Save(const TutorialSaveData& progress) {
        lumi::Settings::SetString("TutorialProgress_v2", lumi::Json::Dump(progress, lumi::JsonStyle::Pretty));
    }
    // The sequences are assigned before the first frame is stepped, so the manager sees them when
    // it begins to run.
    void Start(std::vector<TutorialSequence> sequences) {
        tutorial = scene.CreateObject("TutorialManager")->AddComponent<TutorialManager>();
        tutorial->tutorialSequences = std::move(sequences);
        Signals::Get<OpenTutorialSignal>().AddListener(this, [this](const std::string& id) {
            opened.push_back(id);
            openedAt.push_back(time);
        });
        // The manager drops events during its first second. 1.05 s is 63 frames, which puts the
        // test just past that point.
        Run(1.05f);
    }
    void Run(float seconds) {
        // The half frame rounds to the nearest whole frame count despite float error: 0.1 s gives
        // 6 steps, because 5 frames plus a half is still below 0.1 and 6 plus a half is not.
        for (float done = 0; done + kFrame / 2 < seconds; done += kFrame) {
            scene.Step(kFrame);
            // Added after the step, so a listener called during the step records the time at which
            // that frame began. This is one reason the delay checks allow two frames.
            time += kFrame;
        }
    }
    void WindowDone(const std::string& id) { Signals::Get<TutorialCompletedSignal>().Dispatch(id); }
    std::string Saved() const { return lumi::Settings::GetString("TutorialProgress_v2"); }

    // Declared before the scene, so the folder exists before any component does and is removed
    // after the scene has gone.
    lumi::test::TempDataFolder data;
    lumi::Scene scene;
    TutorialManager* tutorial = nullptr;
    std::vector<std::string> opened;
    std::vector<float> openedAt;
    float time = 0;
};

struct SelectionCase {
    const char* name;
    std::vector<TutorialStep> steps;  // one sequence
    TutorialSaveData progress;
    std::string next;  // "" for none
};

// Lets a failing case show its name instead of the raw bytes of the struct.
void PrintTo(const SelectionCase& c, std::ostream* out) {
    *out << c.name;
}

TutorialSaveData Progress(std::vector<std::string> steps, std::vector<std::string> dialogues = {},
                          std::vector<SerializableGameState> states = {}) {
    TutorialSaveData progress;
    progress.completedSteps = std::move(steps);
    progress.completedDialogues = std::move(dialogues);
    progress.gameStatesList = std::move(states);
    return progress;
}

TutorialStep Requiring(TutorialStep step, std::vector<std::string> steps, std::vector<std::string> states = {}) {
    step.requiredCompletedSteps = std::move(steps);
    step.requiredGameStates = std::move(states);
    return step;
}

TutorialStep WithData(TutorialStep step, const std::string& data) {
    step.triggerData = data;
    return step;
}

class StepSelection : public TutorialFixture, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(StepSelection, PicksTheStepWhoseTurnItIs) {
    // Even a case without progress saves an empty record, so each row passes through loading.
    Save(GetParam().progress);
    Start({{"seq", GetParam().steps, true}});
    const TutorialStep* next = tutorial->FindNextEligibleStep();
    // A null result means that no step is eligible, which the table writes as an empty id.
    EXPECT_EQ(next ? next->stepId : "", GetParam().next);
}

using T = TutorialTrigger;
// Priority decides first and the smaller id breaks a tie. In ReplayOnResume the completed "a"
// comes back ahead of "z" with priority 99, because "b" waits for it and the sequence was left
// half done. In StateStoredTrue the key is stored twice, false and then true, and the later entry
// counts. TutorialDone shows that the trigger data is looked up among the completed steps.
INSTANTIATE_TEST_SUITE_P(
    Table, StepSelection,
    ::testing::Values(
        SelectionCase{"HigherPriorityFirst", {Step("x", T::OnGameStart, "", 1), Step("y", T::OnItemPlaced, "", 5)}, {}, "y"},
        SelectionCase{"EqualPrioritySmallerId", {Step("step_b"), Step("step_a")}, {}, "step_a"},
        SelectionCase{"CompletedStepsAreSkipped", {Step("a", T::OnGameStart, "", 9), Step("b")}, Progress({"a"}), "b"},
        SelectionCase{"MissingPrerequisite", {Requiring(Step("a"), {"b"}), Step("c", T::Manual)}, {}, ""},
        SelectionCase{"PrerequisiteDone", {Requiring(Step("a"), {"b"})}, Progress({"b"}), "a"},
        SelectionCase{"PredecessorFirst", {Step("a", T::Manual), Waiting(Step("b"))}, {}, ""},
        SelectionCase{"ReplayOnResume", {Step("a", T::Manual), Waiting(Step("b", T::OnGameStart, "", 0)), Step("z", T::OnGameStart, "", 99)},
                      Progress({"a"}), "a"},
        SelectionCase{"DialogueNotDone", {WithData(Step("a", T::OnDialogueComplete), "hello")}, {}, ""},
        SelectionCase{"DialogueDone", {WithData(Step("a", T::OnDialogueComplete), "hello")}, Progress({}, {"hello"}), "a"},
        SelectionCase{"ManualNeverRunsOnItsOwn", {Step("a", T::Manual)}, {}, ""},
        SelectionCase{"StateFalse", {Requiring(Step("a", T::OnGameStateChange), {}, {"Ready"})}, {}, ""},
        SelectionCase{"StateStoredTrue", {Requiring(Step("a", T::OnGameStateChange), {}, {"Ready"})},
                      Progress({}, {}, {{"Ready", false}, {"Ready", true}}), "a"},
        SelectionCase{"TutorialNotDone", {WithData(Step("a", T::OnTutorialComplete), "other")}, {}, ""},
        SelectionCase{"TutorialDone", {WithData(Step("a", T::OnTutorialComplete), "other")}, Progress({"other"}), "a"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TutorialFixture, ABurstOfEventsGivesOneEvaluationAfterTheLast) {
    Start({{"seq", {Step("a", T::OnItemPlaced, "WindowA")}, true}});
    EXPECT_TRUE(opened.empty()) << "no evaluation at start";
    float last = 0;
    for (int i = 0; i < 3; ++i) {
        // Taken before the dispatch and overwritten each round, so the delay is measured from the
        // third event and not from the first.
        last = time;
        Signals::Get<ItemPlacedSignal>().Dispatch({i, 0}, "screw_1");
        Run(kFrame);
    }
    Run(0.3f);
    ASSERT_EQ(opened, std::vector<std::string>{"WindowA"});
    EXPECT_NEAR(openedAt[0] - last, 0.1f, 2 * kFrame);
    EXPECT_TRUE(tutorial->GetGameState("HasPlacedItem"));
}

// Builds the manager by hand instead of calling Start, which would run past the first second. The
// event arrives at 0.5 s and the test then runs to 1.5 s, so a merely postponed evaluation would
// have opened the window.
TEST_F(TutorialFixture, EventsInTheFirstSecondAreDroppedButTheirStatesKept) {
    tutorial = scene.CreateObject("TutorialManager")->AddComponent<TutorialManager>();
    tutorial->tutorialSequences = {{"seq", {Step("a", T::OnMergeComplete, "WindowA")}, true}};
    Signals::Get<OpenTutorialSignal>().AddListener(this, [this](const std::string& id) { opened.push_back(id); });
    Run(0.5f);
    Signals::Get<MergeCompletedSignal>().Dispatch("screw_2");
    Run(1);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(tutorial->GetGameState("HasMergedItems"));
}

// Steps "a" and "b" share one window id, so a completion carrying only that id is ambiguous. The
// lookup goes by table order and not by the active step: the second completion lands on "a" again
// and leaves the list unchanged.
TEST_F(TutorialFixture, AWindowsCompletionCompletesTheFirstStepNamingItAndTheNextFollows) {
    Start({{"seq",
            {Step("a", T::Manual, "Shared"), Waiting(Step("b", T::OnGameStart, "Shared")), Waiting(Step("c"))},
            true}});
    tutorial->ManuallyTriggerStep("a");
    ASSERT_EQ(opened, std::vector<std::string>{"Shared"});
    tutorial->ManuallyTriggerStep("c");
    EXPECT_EQ(tutorial->CurrentActiveStep()->stepId, "a") << "one step at a time";
    WindowDone("Shared");
    EXPECT_EQ(tutorial->GetCompletedSteps(), std::vector<std::string>{"a"});
    Run(0.2f);
    ASSERT_EQ(opened, (std::vector<std::string>{"Shared", "Shared"}));
    EXPECT_EQ(tutorial->CurrentActiveStep()->stepId, "b");
    WindowDone("Shared");
    EXPECT_EQ(tutorial->GetCompletedSteps(), std::vector<std::string>{"a"})
        << "the first step in table order takes the completion";

    // Captures only from here on, so the warning must come from the unknown id.
    lumi::LogCapture log;
    WindowDone("Unknown");
    EXPECT_TRUE(log.Contains(lumi::LogLevel::Warning, "No tutorial step found for window ID: Unknown"));
}

TEST_F(TutorialFixture, AStepWithoutAWindowCompletesAtOnceAndTheNextFollowsHalfASecondLater) {
    Start({{"seq", {Step("a", T::Manual), Waiting(Step("b", T::OnGameStart, "WindowB"))}, true}});
    tutorial->ManuallyTriggerStep("a");
    // No frame has been stepped since the trigger, so the completion happened inside the call.
    EXPECT_EQ(tutorial->GetCompletedSteps(), std::vector<std::string>{"a"});
    const float done = time;
    Run(1);
    ASSERT_EQ(opened, std::vector<std::string>{"WindowB"});
    // The wait after a step without a window is longer than after a closed window, where 0.2 s was
    // enough in the test above.
    EXPECT_NEAR(openedAt[0] - done, 0.5f, 2 * kFrame);
}

TEST_F(TutorialFixture, AResumedSequenceReplaysTheLastStepWithoutSavingAgain) {
    Save(Progress({"a"}));
    Start({{"seq", {Step("a", T::Manual, "WindowA"), Waiting(Step("b", T::OnGameStart, "WindowB"))}, true}});
    // Nothing is evaluated at start, so an event is needed before the manager looks for a step.
    tutorial->HandleGameEvent();
    Run(0.2f);
    ASSERT_EQ(opened, std::vector<std::string>{"WindowA"});
    EXPECT_TRUE(tutorial->IsReplaying("WindowA"));
    // The stored text is compared before and after the window closes: finishing a replay must not
    // write progress again, yet it must still let "b" follow.
    const std::string before = Saved();
    WindowDone("WindowA");
    EXPECT_EQ(Saved(), before);
    Run(0.2f);
    EXPECT_EQ(opened, (std::vector<std::string>{"WindowA", "WindowB"}));
    EXPECT_FALSE(tutorial->IsReplaying("WindowB"));
}

// With nothing stored, a state is worked out on request, and here "HasTwoScrewsOnBoard" comes out
// true even without a board. Once a value is stored it wins over that check, which is why setting
// false later changes the answer.
TEST_F(TutorialFixture, StoredStatesHideTheBoardChecksAndOnlyChangesAreSaved) {
    Start({});
    EXPECT_TRUE(tutorial->GetGameState("HasTwoScrewsOnBoard"));
    EXPECT_FALSE(tutorial->GetGameState("BoardHasSpace")) << "no board";
    tutorial->SetGameState("HasTwoScrewsOnBoard", true);
    EXPECT_FALSE(lumi::Settings::Has("TutorialProgress_v2")) << "the value was true already";
    tutorial->SetGameState("HasTwoScrewsOnBoard", false);
    EXPECT_FALSE(tutorial->GetGameState("HasTwoScrewsOnBoard"));
    tutorial->SetGameState("ReachedLevel2", true);
    tutorial->CompleteStep("x");
    // The text is compared exactly, so key order, indentation and the order of the states are part
    // of the saved format. The step "x" is in no sequence and is recorded all the same.
    EXPECT_EQ(Saved(), R"({
    "completedSteps": [
        "x"
    ],
    "completedDialogues": [],
    "gameStatesList": [
        {
            "key": "HasTwoScrewsOnBoard",
            "value": false
        },
        {
            "key": "ReachedLevel2",
            "value": true
        }
    ],
    "lastActiveSequence": ""
})");
    Signals::Get<DialogueCompletedSignal>().Dispatch("hello");
    // The repeat must not add a second entry.
    Signals::Get<DialogueCompletedSignal>().Dispatch("hello");
    EXPECT_EQ(tutorial->GetCompletedDialogues(), std::vector<std::string>{"hello"});
}

TEST_F(TutorialFixture, UnreadableProgressStartsFreshWithALogLine) {
    lumi::Settings::SetString("TutorialProgress_v2", "{ not json");
    // The capture has to be in place before Start, because the error is logged while the progress
    // is being loaded.
    lumi::LogCapture log;
    Start({});
    EXPECT_TRUE(log.Contains(lumi::LogLevel::Error, "Failed to load tutorial progress: "));
    EXPECT_TRUE(tutorial->GetCompletedSteps().empty());

    tutorial->CompleteStep("x");
    tutorial->ResetAllProgress();
    // Resetting removes the key itself as well as the progress held in memory.
    EXPECT_FALSE(lumi::Settings::Has("TutorialProgress_v2"));
    EXPECT_TRUE(tutorial->GetCompletedSteps().empty());
}

}  // namespace
