/*
 * Plays whole conversations through a dialogue manager and its panel, and checks typing, moves
 * between nodes, answers with their rewards, and endings. A test builds a conversation, opens it,
 * lets frames pass and taps the panel's buttons, then compares the manager's state, the player's
 * coins and the log with what it expects. A recorder listens to the dialogue signals for the life
 * of the test, so their order can be compared as one list. How far typing has come depends on the
 * frames stepped, so most tests finish the typing before they press anything.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/text/Unicode.h"
#include "game/orders/dialogue/DialogueRewardsSaveSection.h"
#include "tests/game/orders/dialogue/DialogueFixture.h"

namespace dialogue_test {
namespace {

using lumi::LogCapture;
using lumi::LogLevel;
using lumi::Signals;

// Records what the dialogue signals report, as "Started(id)", "Node(2)", "Choice(1)", "Ended(id)".
class DialogueSignalLog {
public:
    // Each listener is registered under this object's address and its lambda captures the same
    // address, so the object must stay where it is and must unregister before it goes.
    DialogueSignalLog() {
        Signals::Get<DialogueStartedSignal>().AddListener(this, [this](const ConversationPtr& c) {
            lines.push_back("Started(" + c->conversationID + ")");
        });
        Signals::Get<DialogueNodeChangedSignal>().AddListener(this, [this](const DialogueNode*, int index) {
            lines.push_back("Node(" + std::to_string(index) + ")");
        });
        Signals::Get<DialogueChoiceSelectedSignal>().AddListener(
            this, [this](const DialogueChoice*, int index) {
                lines.push_back("Choice(" + std::to_string(index) + ")");
            });
        Signals::Get<DialogueEndedSignal>().AddListener(
            this, [this](const ConversationPtr& c) { lines.push_back("Ended(" + c->conversationID + ")"); });
    }
    // Has to name the same four signals as the constructor; a listener left behind would write
    // into a destroyed vector during a later test.
    ~DialogueSignalLog() {
        Signals::Get<DialogueStartedSignal>().RemoveListener(this);
        Signals::Get<DialogueNodeChangedSignal>().RemoveListener(this);
        Signals::Get<DialogueChoiceSelectedSignal>().RemoveListener(this);
        Signals::Get<DialogueEndedSignal>().RemoveListener(this);
    }
    // Kept in order of arrival across all four signals, so one comparison checks the order as well
    // as the absence of extra signals.
    std::vector<std::string> lines;
};

class DialogueManagerTest : public DialogueFixture {
protected:
    // As a member of the derived class it is built after the base fixture and destroyed before it,
    // so signals sent while the base is set up or torn down are not recorded.
    DialogueSignalLog signals;
};

// ---- Typing

struct TypingCase {
    // Becomes the suffix of the generated test's name, so it must be unique in the suite and made
    // of characters googletest accepts in a name.
    const char* name;
    std::string line;
    int characters;  // what the player sees typed one by one
    float speed;
};

// Adds the parameter to the existing fixture by inheriting WithParamInterface; TestWithParam would
// bring in a second testing::Test base.
class TypingTest : public DialogueManagerTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(TypingTest, TheLineAppearsOneCharacterPerStepThenItsOptions) {
    const TypingCase& c = GetParam();
    manager->textSpeed = c.speed;
    Open(Talk({Said(c.line)}));
    // The cast cuts off decimals, so a half is added first to round to the nearest frame: a
    // quotient of 2.9999 gives 3 frames and not 2.
    const int frames = static_cast<int>(c.speed / kFrame + 0.5f);
    std::u32string previous;
    // One pass per visible character, looking before the step. The joiner case has six code points
    // but five passes, because the joiner arrives in the same step as a letter.
    for (int k = 0; k < c.characters; ++k) {
        EXPECT_TRUE(manager->IsTyping());
        const std::u32string shown = lumi::unicode::Decode(Line());
        // On the first pass (k == 0) the one added on the right lets the shown text still be
        // empty, as 0 < 0 + 1. From then on the text has to grow strictly with each step.
        EXPECT_LT(previous.size(), shown.size() + (k == 0)) << "step " << k;
        previous = shown;
        Step(frames);
    }
    EXPECT_EQ(Line(), c.line);
    EXPECT_TRUE(manager->IsTyping());  // the whole line stays one more step before the options
    Step(frames);
    EXPECT_FALSE(manager->IsTyping());
    EXPECT_TRUE(Shown(panel->continueButton));
}

INSTANTIATE_TEST_SUITE_P(Lines, TypingTest,
                         ::testing::Values(TypingCase{"TwentyLetters", "سلام مینا، خوش آمدی!", 20, 0.05f},
                                           TypingCase{"JoinersGoWithTheirLetter", "می\u200cروم", 5, 0.05f},
                                           TypingCase{"Slower", "چای", 3, 0.1f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Twenty characters and the closing step make 21 steps of 0.05 s, or 1.05 s. The checks at 1.0 s
// and 1.1 s stand on either side of that moment.
TEST_F(DialogueManagerTest, TwentyCharactersOfferTheirOptionsAfterOnePointZeroFiveSeconds) {
    Open(Talk({Asked("سلام مینا، خوش آمدی!", {Answer("بله", -1)})}));
    StepSeconds(1.0f);
    EXPECT_TRUE(manager->IsTyping());
    EXPECT_TRUE(panel->CurrentChoiceButtons().empty());
    StepSeconds(0.1f);
    EXPECT_FALSE(manager->IsTyping());
    EXPECT_EQ(panel->CurrentChoiceButtons().size(), 1u);
}

// The first press completes the line: the node stays 0 and no click is counted. The second press
// finds nothing left to type, so it moves to node 1 and counts as a click.
TEST_F(DialogueManagerTest, APressWhileTypingShowsTheWholeLineSilentlyAndStays) {
    Open(Talk({Said("یک خط نسبتاً بلند برای تایپ", 1), Said("دوم")}));
    StepSeconds(0.2f);
    Tap(panel->continueButton);
    EXPECT_FALSE(manager->IsTyping());
    EXPECT_EQ(Line(), "یک خط نسبتاً بلند برای تایپ");
    EXPECT_EQ(manager->GetCurrentNodeIndex(), 0);
    EXPECT_EQ(Clicks(), 0);

    Tap(panel->continueButton);
    EXPECT_EQ(manager->GetCurrentNodeIndex(), 1);
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(DialogueManagerTest, WithoutSkippingAPressWhileTypingGoesOn) {
    // With this off, the same press that would complete the line acts as a plain continue and
    // leaves the half-typed node.
    manager->skipTypingOnClick = false;
    Open(Talk({Said("یک خط بلند", 1), Said("دوم")}));
    Step(3);
    Tap(panel->continueButton);
    EXPECT_EQ(manager->GetCurrentNodeIndex(), 1);
}

// ---- Walking the nodes

TEST_F(DialogueManagerTest, ContinueFollowsTheNodesToTheEnd) {
    // Node 0 names node 2 as its next, so node 1 must not turn up in the signals, and the -1 on
    // node 2 ends the conversation.
    Open(Talk({Said("اول", 2), Said("هرگز"), Said("سوم", -1)}, "walk"));
    FinishTyping();
    Tap(panel->continueButton);
    EXPECT_EQ(manager->GetCurrentNodeIndex(), 2);
    FinishTyping();
    Tap(panel->continueButton);
    EXPECT_FALSE(manager->IsDialogueActive());
    EXPECT_EQ(manager->GetCurrentNodeIndex(), -1);
    EXPECT_FALSE(manager->GetCurrentConversation());
    // The end signal still carries the conversation and its id, although the manager has none once
    // the press is over.
    EXPECT_EQ(signals.lines,
              (std::vector<std::string>{"Started(walk)", "Node(0)", "Node(2)", "Ended(walk)"}));
    StepSeconds(0.5f);
    EXPECT_FALSE(IsOpen());
}

TEST_F(DialogueManagerTest, AnIndexThatPointsNowhereEndsTheConversationWithAnError) {
    LogCapture log;
    // Index 7 lies outside a conversation whose one node is 0. It ends the talk just as -1 does,
    // but leaves an error in the log.
    Open(Talk({Said("اول", 7)}));
    FinishTyping();
    Tap(panel->continueButton);
    EXPECT_FALSE(manager->IsDialogueActive());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "points nowhere"));
}

TEST_F(DialogueManagerTest, AChoiceNodeWithoutAnswersContinuesToItsNext) {
    // A choice node with an empty list would leave the player nothing to press, so it has to
    // behave like a spoken line: continue button and next index.
    DialogueNode empty = Asked("بدون جواب", {});
    empty.nextNodeIndex = 1;
    Open(Talk({empty, Said("بعدی")}));
    FinishTyping();
    EXPECT_TRUE(Shown(panel->continueButton));
    Tap(panel->continueButton);
    EXPECT_EQ(manager->GetCurrentNodeIndex(), 1);
}

TEST_F(DialogueManagerTest, AnAnswerPaysItsRewardsAndLeadsOn) {
    // The two answers differ in target and in coins, so a mix-up shows in both: answer 0 would
    // give node 2 and 10 coins, answer 1 gives node 1 and 25.
    Open(Talk({Asked("کمک می‌کنی؟", {Answer("بله", 2, 10), Answer("چای", 1, 25)}), Said("چای"),
               Said("بله")}));
    FinishTyping();
    // An ASSERT, because the test indexes this list below and must stop here if the buttons are
    // missing.
    ASSERT_EQ(panel->CurrentChoiceButtons().size(), 2u);
    EXPECT_FALSE(Shown(panel->continueButton));
    Tap(panel->CurrentChoiceButtons()[1]);
    EXPECT_EQ(manager->GetCurrentNodeIndex(), 1);
    EXPECT_TRUE(panel->CurrentChoiceButtons().empty());
    EXPECT_EQ(Clicks(), 1);
    EXPECT_EQ(PlayerProgress::Coins(), 25) << "paid with the answer; the pop only shows it";
    // Long enough for a second payment at the end of the pop to show up; the balance has to stay
    // at 25.
    StepSeconds(2);
    EXPECT_EQ(PlayerProgress::Coins(), 25);
    // The choice is reported before the node it leads to, and a listener can rely on that order.
    EXPECT_EQ(signals.lines, (std::vector<std::string>{"Started(talk)", "Node(0)", "Choice(1)", "Node(1)"}));
}

TEST_F(DialogueManagerTest, AnAnswerThatEndsPaysAndEnds) {
    // A target of -1 ends the conversation with the press itself, and the reward must survive that
    // although no node follows.
    Open(Talk({Asked("تمام؟", {Answer("بله", -1, 10)})}));
    FinishTyping();
    Tap(panel->CurrentChoiceButtons()[0]);
    EXPECT_FALSE(manager->IsDialogueActive());
    StepSeconds(2);
    EXPECT_EQ(PlayerProgress::Coins(), 10);
}

TEST_F(DialogueManagerTest, AnAnswerCountsOnceWhateverThePresses) {
    // The amounts are chosen so that a wrong payment shows which answer caused it: 30 would mean
    // both answers of the first node, 110 the first answer of each node.
    Open(Talk({Asked("اول؟", {Answer("الف", 1, 10), Answer("ب", 1, 20)}),
               Asked("دوم؟", {Answer("پ", -1, 100), Answer("ت", -1, 200)})}));
    FinishTyping();
    // The reference is copied out because the panel empties its button list once the answer is
    // taken, and the old button is still needed below.
    const lumi::Ref<lumi::Button> first = panel->CurrentChoiceButtons()[0];
    Tap(first, 2);  // a double press
    EXPECT_EQ(manager->GetCurrentNodeIndex(), 1);
    // The direct calls that follow test the refusal during typing, so they prove nothing unless
    // the second question is still being typed.
    ASSERT_TRUE(manager->IsTyping());

    // While the next question types, no answer of either node is taken.
    manager->OnChoiceSelected(0, first.Get());
    manager->OnChoiceSelected(1, first.Get());
    StepSeconds(2);
    EXPECT_EQ(PlayerProgress::Coins(), 10);
    EXPECT_EQ(manager->GetCurrentNodeIndex(), 1);
    EXPECT_EQ(signals.lines, (std::vector<std::string>{"Started(talk)", "Node(0)", "Choice(0)", "Node(1)"}));
}

// The opening conversation plays again at every start until the tutorial has begun: its
// answer pays once per player, whichever answer is taken the next time, and what was paid
// travels in the save file.
TEST_F(DialogueManagerTest, ANodesAnswerPaysOncePerPlayerHoweverOftenItIsShown) {
    // Opens the same conversation afresh and takes the given answer; the fixed id and node are
    // what make the repeated plays count as one.
    const auto play = [this](size_t answer) {
        Open(Talk({Asked("کمک می‌کنی؟", {Answer("بله", -1, 10), Answer("چای", -1, 25)})}));
        FinishTyping();
        Tap(panel->CurrentChoiceButtons()[answer]);
        StepSeconds(2);
    };
    play(1);
    EXPECT_EQ(PlayerProgress::Coins(), 25);
    play(0);
    play(1);
    EXPECT_EQ(PlayerProgress::Coins(), 25) << "shown again, the node pays nothing more";
    // The key is the conversation id and the node's index, not the answer's: answer 1 was taken
    // first, yet the entry reads "talk/0". That is why the other answer pays nothing later.
    EXPECT_EQ(DialogueRewardsSaveSection::Capture().paidAnswers, std::vector<std::string>{"talk/0"});

    // Restoring replaces the remembered set instead of adding to it, so an empty list makes the
    // node payable again. The coins stay, hence 25 + 10 = 35 below.
    manager->RestorePaidAnswers({});  // as a player whose save holds no such answer
    play(0);
    EXPECT_EQ(PlayerProgress::Coins(), 35);
}

TEST_F(DialogueManagerTest, AnAnswerBeyondTheListOnlyClicks) {
    Open(Talk({Asked("؟", {Answer("الف", -1, 10)})}));
    FinishTyping();
    // Typing is over and the button is a real one, which leaves the index as the ground for
    // refusal: 3 is past the single answer, -1 is before it.
    manager->OnChoiceSelected(3, panel->CurrentChoiceButtons()[0].Get());
    manager->OnChoiceSelected(-1, panel->CurrentChoiceButtons()[0].Get());
    EXPECT_EQ(Clicks(), 2);
    EXPECT_EQ(PlayerProgress::Coins(), 0);
    EXPECT_TRUE(manager->IsDialogueActive());
    EXPECT_EQ(panel->CurrentChoiceButtons().size(), 1u);
}

TEST_F(DialogueManagerTest, AnAnswerWithoutACanvasAboveStaysOnItsNode) {
    LogCapture log;
    Open(Talk({Asked("؟", {Answer("الف", -1, 10)})}));
    FinishTyping();
    // Created straight in the scene, so a search upwards from its button finds no canvas. The
    // error must come before the answer is used up, or the real button could not answer
    // afterwards.
    lumi::Object* loose = scene.CreateObject("Loose");
    manager->OnChoiceSelected(0, loose->AddComponent<lumi::Button>());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[DialogueManager] Main canvas not found!"));
    EXPECT_TRUE(manager->IsDialogueActive());
    Tap(panel->CurrentChoiceButtons()[0]);  // the real button still answers
    EXPECT_FALSE(manager->IsDialogueActive());
}

TEST_F(DialogueManagerTest, EndingWhenNothingPlaysSendsNothing) {
    manager->EndConversation();
    EXPECT_TRUE(signals.lines.empty());
}

// Null and a conversation without nodes are refused alike, each with false and one warning, and no
// start signal goes out for either.
TEST_F(DialogueManagerTest, AnEmptyConversationIsRefused) {
    LogCapture log;
    EXPECT_FALSE(manager->StartConversation(nullptr));
    EXPECT_FALSE(manager->StartConversation(Talk({})));
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Cannot start conversation: null or empty conversation"));
    EXPECT_TRUE(signals.lines.empty());
}

TEST_F(DialogueManagerTest, AConversationStartedWhenTheLastOneEndsIsKept) {
    ConversationPtr next = Talk({Said("بعدی")}, "next");
    // Opens the next conversation from inside the completion signal of the first, while the first
    // is still being wound up. That winding up must not clear the newcomer.
    Signals::Get<DialogueCompletedSignal>().AddListener(this, [this, next](const std::string& id) {
        // Without the id check the end of "next" would open "next" again.
        if (id == "first")
            Open(next);
    });
    Open(Talk({Said("اول")}, "first"));
    FinishTyping();
    Tap(panel->continueButton);
    EXPECT_TRUE(manager->IsDialogueActive());
    EXPECT_EQ(manager->GetCurrentConversation(), next);
    // Gives a late closing of the first conversation time to take effect, which would show as a
    // closed window.
    StepSeconds(0.5f);
    EXPECT_TRUE(IsOpen());
    FinishTyping();
    EXPECT_EQ(Line(), "بعدی");
    Signals::Get<DialogueCompletedSignal>().RemoveListener(this);
}

}  // namespace
}  // namespace dialogue_test
