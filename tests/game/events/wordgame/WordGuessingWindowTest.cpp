/*
 * Drives the word game window through its key, delete and submit handlers and reads back the
 * texts, colours, ticks and slider it shows. Play or Streak prepares the controller's day, then
 * Open loads the event into the window. Typed letters gather in the current guess, and a submit
 * passes them on to the controller, whose record is checked beside the display. The countdown test
 * needs no open event, as it hands the window a time span directly.
 */
#include "game/events/wordgame/WordGuessingWindowController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RtlText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/events/wordgame/WordGameWindowTemplate.h"
#include "game/orders/rewards/RewardTemplates.h"
#include "game/screens/ui/UITargetRegistry.h"
#include "tests/game/events/wordgame/WordGameFixture.h"

using namespace Lumivale::Events;
using Lumivale::Events::UI::WordGuessingWindowController;

namespace {

class WordGuessingWindowTest : public word_test::WordGameFixture {
protected:
    WordGuessingWindowTest() {
        scene.CreateObject("UITargetRegistry")->AddComponent<UITargetRegistry>();
        BuildRewardManager(scene);
        lumi::Object* canvas = scene.CreateObject("Canvas");
        canvas->Rect().Stretch();
        canvas->AddComponent<lumi::Canvas>();
        window = BuildWordGameWindow(*canvas)->GetComponent<WordGuessingWindowController>();
        scene.Step(1 / 60.f);
    }

    void Open() { window->LoadEvent("daily_word_game"); }
    void Type(const std::string& letters) {
        // Each key press carries one whole letter. A Persian letter takes two bytes in UTF-8, so
        // walking the string by bytes would press broken halves; تابانی gives six presses.
        for (char32_t letter : lumi::unicode::Decode(letters)) {
            std::string one;
            lumi::unicode::AppendUtf8(one, letter);
            window->OnKeyClicked(one);
        }
    }
    // Typing adds to whatever the current guess already holds, so the row must be empty before
    // this is called.
    void Submit(const std::string& word) {
        Type(word);
        window->OnSubmitClicked();
    }
    lumi::Color KeyColor(const char* letter) const { return window->KeyImage(letter)->GetColor(); }
    std::string Feedback() const { return window->feedbackText->GetText(); }
    // In the order of the track, so index 3 is the fourth step.
    std::vector<bool> Ticks() const {
        std::vector<bool> ticks;
        for (const auto& entry : window->rewardEntries)
            ticks.push_back(entry.checkmark->ActiveSelf());
        return ticks;
    }
    // Found words on `days` days in a row, the last one today.
    void Streak(int days) {
        // Each pass solves one day and then moves on to the next, so the loop ends on an unsolved
        // day with the streak at `days`. After Streak(3), the next word found makes it 4.
        for (int day = 0; day < days; ++day) {
            Play("باران");
            game->MakeGuess("باران");
            lumi::Clock::SetFixed(lumi::Clock::LocalNow().AddDays(1));
            game->UpdateEvent(time->GetCurrentTime());
        }
        Play("تابان");
    }

    WordGuessingWindowController* window = nullptr;
};

TEST_F(WordGuessingWindowTest, TypingKeepsTheWordLengthAndDeleteTakesTheLastLetter) {
    Play("باران");
    Open();
    EXPECT_FALSE(window->BackspaceButton()->Interactable());
    // Six letters are typed and the sixth is dropped, as the word has five.
    Type("تابانی");
    EXPECT_EQ(window->CurrentGuess(), "تابان");
    EXPECT_TRUE(window->EnterButton()->Interactable());
    window->OnDeleteClicked();
    EXPECT_EQ(window->CurrentGuess(), "تابا");
    EXPECT_FALSE(window->EnterButton()->Interactable());

    // Calling the handler directly goes past the disabled Enter button, so the handler has to
    // refuse a short guess by itself.
    window->OnSubmitClicked();
    EXPECT_EQ(Feedback(), "کلمه باید 5 حرفی باشه");
    EXPECT_EQ(game->Record().attemptsUsed, 0);

    // Typing does not filter characters: the full stop fills the fifth place and is refused only
    // at the submit. The guess stays in the row for the player to correct, and no try is spent.
    Type(".");
    window->OnSubmitClicked();
    EXPECT_EQ(Feedback(), "کلمه باید فقط حروف فارسی باشه");
    EXPECT_EQ(window->CurrentGuess(), "تابا.");
    EXPECT_EQ(game->Record().attemptsUsed, 0);
}

TEST_F(WordGuessingWindowTest, KeysOnlyMoveUpFromWrongToPresentToCorrect) {
    Play("باران");
    Open();
    Submit("ترناب");  // ت wrong, ر present, ن present, ا present, ب present
    EXPECT_EQ(KeyColor("ت"), window->wrongColor);
    EXPECT_EQ(KeyColor("ر"), window->presentColor);
    Submit("بارتت");  // ب and ر now correct, ت wrong again
    EXPECT_EQ(KeyColor("ر"), window->correctColor);
    EXPECT_EQ(KeyColor("ب"), window->correctColor);
    // This guess judges the same key both Correct and Wrong, and the Wrong ones after the third
    // place must not pull the key back down.
    Submit("ررررر");  // the one ر is correct in its place, the other four wrong
    EXPECT_EQ(KeyColor("ر"), window->correctColor);
    EXPECT_EQ(KeyColor("ش"), window->defaultKeyColor);
    EXPECT_EQ(window->Cell(0, 0)->GetComponent<lumi::Image>()->GetColor(), window->wrongColor);
    // Rows count from 0, so three accepted guesses leave the fourth row current.
    EXPECT_EQ(window->CurrentRow(), 3);
}

TEST_F(WordGuessingWindowTest, SolvingPaysTheNextStepOfTheStreakTrack) {
    ASSERT_EQ(window->rewardEntries.size(), 7u);
    Streak(3);
    Open();
    EXPECT_EQ(Ticks(), (std::vector<bool>{true, true, true, false, false, false, false}));
    // The slider shows the streak divided by 6, one less than the number of steps: 3 / 6 here and
    // 4 / 6 after the solve.
    EXPECT_FLOAT_EQ(window->rewardSlider->Value(), 0.5f);

    const int energy = PlayerProgress::Energy();
    Submit("تابان");
    EXPECT_TRUE(window->gameOverPanel->ActiveSelf());
    EXPECT_EQ(window->resultText->GetText(), "در 1 حدس پیدا کردی!\nروزهای پیاپی: 4 🔥");
    Run(4, 1 / 30.f);
    // The step paid is the one indexed by the streak before the solve: 3 picks the fourth entry.
    EXPECT_EQ(PlayerProgress::Energy(), energy + window->rewardEntries[3].amount);
    EXPECT_TRUE(Ticks()[3]);
    EXPECT_FLOAT_EQ(window->rewardSlider->Value(), 4.f / 6);
    EXPECT_FALSE(window->Key("ب")->Interactable());

    // Opened again, the found day shows as it ended.
    Open();
    EXPECT_EQ(Feedback(), "عالی! توی اولین حدس! 🎯");
    EXPECT_TRUE(window->gameOverPanel->ActiveSelf());
}

TEST_F(WordGuessingWindowTest, PastTheLastStepTheLastStepPaysAgain) {
    // The coming solve is the eighth in a row and would pick index 7, but the entries end at index
    // 6, so that one pays again.
    Streak(7);
    Open();
    const int energy = PlayerProgress::Energy();
    Submit("تابان");
    Run(4, 1 / 30.f);
    EXPECT_EQ(PlayerProgress::Energy(), energy + window->rewardEntries[6].amount);
}

TEST_F(WordGuessingWindowTest, AFailedDayClearsTheTrack) {
    // Gives the failure a streak of 2 to wipe out, so the ticks and the slider have something to
    // lose.
    Streak(2);
    Open();
    for (int i = 0; i < 6; ++i)
        Submit("ببببب");
    EXPECT_EQ(Ticks(), std::vector<bool>(7, false));
    EXPECT_FLOAT_EQ(window->rewardSlider->Value(), 0);
    EXPECT_EQ(window->resultText->GetText(), "کلمه این بود: تابان\nروزهای پیاپی از دست رفت! فردا برگرد.");
}

TEST_F(WordGuessingWindowTest, TheCountdownPutsTheSmallerUnitFirst) {
    struct Case {
        int seconds;
        const char* text;
    };
    // From an hour up the text is minutes, then hours, and under an hour it is seconds, then
    // minutes. Only the first number is padded to two digits: 5 hours 7 minutes gives 07:5. Under
    // a minute the seconds stand alone.
    for (const Case& c : std::vector<Case>{{5 * 3600 + 7 * 60, "07:5"}, {42 * 60 + 9, "09:42"}, {20, "20"}}) {
        window->UpdateTimerText(lumi::TimeSpan::FromSeconds(c.seconds));
        EXPECT_EQ(window->timerText->GetText(), c.text);
    }
}

}  // namespace
