/*
 * Follows a conversation from the window's side: opening, hiding, skipping, the colours of the
 * answers and the speaker's picture. Tests open the window with a conversation and press the
 * panel's buttons or send signals, then check the window, the manager and the ids reported as
 * completed. The completion signal is collected for the life of the fixture, so a missing or a
 * doubled report fails the comparison. The last suite needs no window and checks how a picture's
 * name is turned into a mood.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedString.h"
#include "game/orders/dialogue/AvatarBreathing.h"
#include "tests/game/orders/dialogue/DialogueFixture.h"

namespace dialogue_test {
namespace {

using lumi::LogCapture;
using lumi::LogLevel;
using lumi::Signals;

// Listens for completed conversations from construction to destruction. The lambda captures the
// fixture, so the destructor has to remove it before the next test sends the signal.
class DialogueWindowTest : public DialogueFixture {
protected:
    DialogueWindowTest() {
        Signals::Get<DialogueCompletedSignal>().AddListener(
            this, [this](const std::string& id) { completed.push_back(id); });
    }
    ~DialogueWindowTest() override { Signals::Get<DialogueCompletedSignal>().RemoveListener(this); }

    // Reads the pointer afresh at each call, and needs the panel to have its avatar image set.
    lumi::Image* Avatar() const { return panel->speakerAvatarImage.Get(); }
    bool AvatarShown() const { return Avatar()->GetObject().ActiveSelf(); }

    // Ids in order of arrival; tests compare the whole vector, so a conversation reported twice is
    // caught too.
    std::vector<std::string> completed;
};

TEST_F(DialogueWindowTest, OpeningPlaysTheConversationAndHidingReportsIt) {
    Open(Talk({Said("سلام")}, "hello"));
    EXPECT_TRUE(IsOpen());
    EXPECT_TRUE(manager->IsDialogueActive());
    EXPECT_TRUE(Shown(panel->skipAllButton));
    FinishTyping();
    EXPECT_EQ(Line(), "سلام");
    EXPECT_EQ(panel->speakerNameText->GetText(), "مادربزرگ");

    // The single line has no next node, so this press ends the conversation, and the window, the
    // skip button and the report all have to follow from it.
    Tap(panel->continueButton);
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(Shown(panel->skipAllButton));
    EXPECT_EQ(completed, std::vector<std::string>{"hello"});
}

TEST_F(DialogueWindowTest, AWindowClosedFromOutsideEndsItsConversation) {
    Open(Talk({Said("سلام")}, "hello"));
    // Hides the window without touching the manager. The conversation must end all the same, or it
    // would go on with no window to show it.
    Signals::Get<GameSignals::HideWindowSignal>().Dispatch(ScreenIds::DialogueWindow);
    EXPECT_FALSE(manager->IsDialogueActive());
    EXPECT_EQ(completed, std::vector<std::string>{"hello"});
}

TEST_F(DialogueWindowTest, AConversationThatCannotPlayClosesTheWindow) {
    LogCapture log;
    // There is no conversation to take an id from, so the completion is reported with an empty id;
    // whoever waits for the signal still hears that the window is done.
    Open(nullptr);
    Step();
    StepSeconds(0.5f);
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "DialogueWindow: the conversation cannot be played"));
    EXPECT_EQ(completed, std::vector<std::string>{""});

    // A second opening shows that the refused one left nothing behind that blocks the window or
    // the manager.
    Open(Talk({Said("بعد")}));  // the game goes on
    EXPECT_TRUE(IsOpen());
    EXPECT_TRUE(manager->IsDialogueActive());
}

struct SkipCase {
    const char* name;
    // Level 1 skips for free and ends at once; level 2 pays the 10 coins set in the test and ends
    // after the pop.
    int level;
    int coins;
    bool endsAtOnce;  // else when the reward's pop has faded
};

class SkipAllTest : public DialogueWindowTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(SkipAllTest, SkipAllEndsTheConversationPayingFromLevelTwo) {
    // Set before the window opens, so both the opening and the skip see the level of the case.
    PlayerProgress::SetLevel(GetParam().level);
    panel->skipReward.type = RewardData::RewardType::Coins;
    panel->skipReward.amount = 10;
    Open(Talk({Said("اول", 1), Said("دوم")}, "skipped"));
    Step(5);
    Tap(panel->skipAllButton);
    EXPECT_FALSE(Shown(panel->skipAllButton));
    // Read right after the press: at level 1 the conversation is already over, at level 2 it stays
    // active while the reward is shown. Two seconds later both cases must look the same apart from
    // the coins.
    EXPECT_EQ(manager->IsDialogueActive(), !GetParam().endsAtOnce);
    StepSeconds(2);
    EXPECT_FALSE(manager->IsDialogueActive());
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(PlayerProgress::Coins(), GetParam().coins);
    EXPECT_EQ(completed, std::vector<std::string>{"skipped"});
    // Asked of the button's own object because the window is closed by now; a button left switched
    // off here would be missing in the next conversation.
    EXPECT_TRUE(panel->continueButton->GetObject().ActiveSelf());  // ready for the next opening
}

INSTANTIATE_TEST_SUITE_P(Levels, SkipAllTest,
                         ::testing::Values(SkipCase{"LevelOneFree", 1, 0, true},
                                           SkipCase{"LevelTwoPays", 2, 10, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogueWindowTest, AnswersTakeTheColoursInTurn) {
    // Two colours for three answers force the wrap: answers 0 and 1 take colours 0 and 1, and
    // answer 2 starts again at colour 0.
    panel->choiceColor = {lumi::Color{1, 0, 0, 1}, lumi::Color{0, 0, 1, 1}};
    Open(Talk({Asked("کدام؟", {Answer("یک", -1), Answer("دو", -1), Answer("سه", -1)})}));
    FinishTyping();
    ASSERT_EQ(panel->CurrentChoiceButtons().size(), 3u);
    std::vector<lumi::Color> colours;
    std::vector<std::string> texts;
    for (const auto& button : panel->CurrentChoiceButtons()) {
        const auto* text = button->GetObject().GetComponentInChildren<lumi::RtlText>();
        texts.push_back(text->GetText());
        // The coloured image is searched from the text's object, not from the button's, so moving
        // it elsewhere in the button's hierarchy changes what this finds.
        colours.push_back(text->GetObject().GetComponentInChildren<lumi::Image>()->GetColor());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"یک", "دو", "سه"}));
    EXPECT_EQ(colours, (std::vector<lumi::Color>{panel->choiceColor[0], panel->choiceColor[1],
                                                 panel->choiceColor[0]}));
}

TEST_F(DialogueWindowTest, ThePictureShowsItsMoodOrTheDefaultOrNothing) {
    DialogueNode happy = Said("خوشحالم", 1);
    // The first part is the picture's name, from which the mood is read; the second is the sprite
    // that is drawn.
    happy.speakerAvatar = {"Grandma_Happy", "emoji:👵"};
    Open(Talk({happy, Said("بی تصویر")}));
    EXPECT_TRUE(AvatarShown());
    EXPECT_EQ(Avatar()->Sprite(), "emoji:👵");
    auto* breathing = Avatar()->GetObject().GetComponent<AvatarBreathing>();
    EXPECT_EQ(breathing->State(), AvatarBreathing::BreathingState::Happy);

    FinishTyping();
    Tap(panel->continueButton);
    EXPECT_FALSE(AvatarShown());  // no picture, no default
    // Hiding the picture leaves the breathing state alone: with no new picture there is no name to
    // read a mood from, so Happy remains.
    EXPECT_EQ(breathing->State(), AvatarBreathing::BreathingState::Happy);

    // The default has to be in place before the speaker is set, since it is chosen during that
    // call when the given picture is empty.
    panel->defaultAvatar = {"Someone", "emoji:🙂"};
    panel->SetSpeakerInfo("Mina", {});
    EXPECT_TRUE(AvatarShown());
    EXPECT_EQ(Avatar()->Sprite(), "emoji:🙂");
    // The speaker was given as "Mina"; the panel shows the localized name, not the key.
    EXPECT_EQ(panel->speakerNameText->GetText(), "مینا");
}

TEST_F(DialogueWindowTest, EachOpeningStartsFromAnEmptyPanel) {
    Open(Talk({Asked("؟", {Answer("بله", -1)})}, "first"));
    FinishTyping();
    // Opened over a conversation that still waits for its answer, without closing the window
    // first.
    Open(Talk({Said("از نو")}, "second"));
    EXPECT_TRUE(panel->CurrentChoiceButtons().empty());
    // The list of buttons is empty at once, but the container's children are counted after one
    // more frame, so that removed objects have left it.
    Step();
    EXPECT_EQ(panel->choiceContainer->ChildCount(), 0);
    EXPECT_EQ(manager->GetCurrentConversation()->conversationID, "second");
    EXPECT_EQ(panel->speakerNameText->GetText(), "مادربزرگ");
}

struct MoodCase {
    const char* picture;
    AvatarBreathing::BreathingState mood;
};

// The mood comes from a static function, so no window, scene or manager is needed.
class MoodTest : public ::testing::TestWithParam<MoodCase> {};

TEST_P(MoodTest, ThePicturesNameGivesTheMood) {
    EXPECT_EQ(AvatarBreathing::MoodForPicture(GetParam().picture), GetParam().mood);
}

using Mood = AvatarBreathing::BreathingState;
// Letter case does not matter. When two moods occur, a fixed rank decides and not the position:
// "Happy_but_Sad" gives Sad although Happy stands first, and "HappyExcited" gives Happy. A name
// without a known mood, the empty one included, falls back to Calm.
INSTANTIATE_TEST_SUITE_P(
    Names, MoodTest,
    ::testing::Values(MoodCase{"Grandma_Sad", Mood::Sad}, MoodCase{"grandma_happy", Mood::Happy},
                      MoodCase{"Mina_EXCITED", Mood::Excited}, MoodCase{"Happy_but_Sad", Mood::Sad},
                      MoodCase{"HappyExcited", Mood::Happy}, MoodCase{"Pishi_Calm", Mood::Calm},
                      MoodCase{"UncleReza", Mood::Calm}, MoodCase{"", Mood::Calm}));

}  // namespace
}  // namespace dialogue_test
