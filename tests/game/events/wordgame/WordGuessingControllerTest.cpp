/*
 * Plays the daily word game through its controller, without a window, to check how letters are
 * judged, which tries count, how the streak moves and what is saved. Where the word matters, a
 * test fixes it with Play, makes guesses and reads the record. A new day begins when the clock is
 * moved and UpdateEvent gets the new time; a Play after that replaces the new day's word.
 */
#include "game/events/wordgame/WordGuessingController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/clock/Clock.h"
#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "game/events/core/EventProgress.h"
#include "tests/game/events/wordgame/WordGameFixture.h"

using lumi::LogCapture;
using lumi::LogLevel;
using namespace Lumivale::Events;
using enum LetterState;

namespace {

class WordGuessingControllerTest : public word_test::WordGameFixture {};

TEST_F(WordGuessingControllerTest, LettersAreJudgedExactPlacesFirstThenLeftmostUnusedCopies) {
    struct Case {
        const char* word;
        const char* guess;
        std::vector<LetterState> states;
    };
    // In the second case باران has two ا, and the guess ااابب has three. The ا in place two is
    // exact and uses up one copy, the ا in place one takes the other as Present, and the third
    // finds none left and is Wrong. The first ب then takes the only ب, so the last is Wrong too.
    for (const Case& c : std::vector<Case>{
             {"باران", "تابان", {Wrong, Correct, Present, Correct, Correct}},
             {"باران", "ااابب", {Present, Correct, Wrong, Present, Wrong}},
             {"باران", "باران", {Correct, Correct, Correct, Correct, Correct}},
             {"ستاره", "هراتس", {Present, Present, Correct, Present, Present}},
             {"پرنده", "ننننن", {Wrong, Wrong, Correct, Wrong, Wrong}},  // one ن, used up by its place
         }) {
        Play(c.word);
        EXPECT_EQ(game->CalculateLetterStates(c.guess), c.states) << c.word << " / " << c.guess;
    }
}

TEST_F(WordGuessingControllerTest, RefusedTriesCostNothing) {
    Play("باران");
    struct Case {
        const char* guess;
        const char* message;
    };
    // Length is counted in letters, not bytes: بارا is eight bytes in UTF-8 but only four letters.
    // The last three guesses are all five characters long, so they pass the length check and are
    // refused for a character outside the alphabet: the آ, the full stop and the leading space.
    for (const Case& c : std::vector<Case>{{"بارا", "کلمه باید دقیقاً 5 حرف باشه"},
                                          {"بارانی", "کلمه باید دقیقاً 5 حرف باشه"},
                                          {"", "کلمه باید دقیقاً 5 حرف باشه"},
                                          {"آبادی", "کلمه باید فقط حروف فارسی باشه"},
                                          {"بارا.", "کلمه باید فقط حروف فارسی باشه"},
                                          {" بارا", "کلمه باید فقط حروف فارسی باشه"}}) {
        const GuessResult result = game->MakeGuess(c.guess);
        EXPECT_FALSE(result.isValid) << c.guess;
        EXPECT_EQ(result.message, c.message) << c.guess;
    }
    EXPECT_EQ(game->Record().attemptsUsed, 0);
    // Five letters that make no word still count.
    EXPECT_TRUE(game->MakeGuess("ببببب").isValid);
}

TEST_F(WordGuessingControllerTest, FindingTheWordRaisesTheStreakAndItsBest) {
    Play("باران");
    const GuessResult result = game->MakeGuess("باران");
    EXPECT_TRUE(result.isCorrect);
    EXPECT_EQ(result.message, "عالی! توی اولین حدس! 🎯");
    EXPECT_EQ(result.attemptsLeft, 5);
    EXPECT_EQ(game->Record().streakDays, 1);
    EXPECT_EQ(game->Record().maxStreak, 1);
    EXPECT_EQ(game->Record().totalWordsFound, 1);
    // A solved day takes no more guesses, although five tries are left.
    EXPECT_EQ(game->MakeGuess("تابان").message, "الان نمی‌تونی حدس بزنی. بازی ممکنه تموم شده باشه.");

    // The next day brings a new word with fresh tries; the streak stays.
    lumi::Clock::SetFixed(kStart.AddDays(1));
    // The clock has to move first, because the update is given the time read here and that is how
    // the controller learns of the new day.
    game->UpdateEvent(time->GetCurrentTime());
    EXPECT_FALSE(game->Record().isCompleted);
    EXPECT_EQ(game->Record().attemptsUsed, 0);
    EXPECT_EQ(game->Record().streakDays, 1);
    Play("تابان");
    // Five misses use up all but one of the six tries, so the next guess is the last and earns its
    // own message. A late find raises the streak just as an early one does, from 1 to 2.
    for (int i = 0; i < 5; ++i)
        game->MakeGuess("ببببب");
    EXPECT_EQ(game->MakeGuess("تابان").message, "وایسا! تو آخرین لحظه! 😅");
    EXPECT_EQ(game->Record().streakDays, 2);
    EXPECT_EQ(game->Record().maxStreak, 2);
}

TEST_F(WordGuessingControllerTest, SixWrongTriesEndTheDayAndTheStreak) {
    Play("باران");
    // One solved day first, so that there is a streak of 1 to lose while the best stays at 1.
    game->MakeGuess("باران");
    lumi::Clock::SetFixed(kStart.AddDays(1));
    game->UpdateEvent(time->GetCurrentTime());
    Play("تابان");
    // One message for each of the first five misses, in order. The fourth names 2 tries left,
    // which is 6 - 4.
    const std::vector<std::string> feedback{"آفرین! ادامه بده...", "خوبه! داری نزدیک می‌شی...",
                                            "داری گرم می‌شی! دقت کن...", "نزدیکی! فقط 2 فرصت داری...",
                                            "آخریه! درست انتخاب کن..."};
    for (const std::string& message : feedback)
        EXPECT_EQ(game->MakeGuess("ببببب").message, message);
    const GuessResult last = game->MakeGuess("ببببب");
    EXPECT_EQ(last.message, "بازی تموم شد! کلمه امروز: تابان");
    EXPECT_EQ(last.attemptsLeft, 0);
    EXPECT_TRUE(game->Record().isFailed);
    EXPECT_EQ(game->Record().streakDays, 0);
    EXPECT_EQ(game->Record().maxStreak, 1);
    EXPECT_FALSE(game->CanGuess());
}

TEST_F(WordGuessingControllerTest, EveryTryIsSavedAndTheDayComesBackAfterARestart) {
    Play("باران");
    game->MakeGuess("تابان");
    const std::string saved = game->Progress()->customData;

    // A second controller on the same progress stands in for a restart. The guess list shows that
    // the record was read back, as a fresh one would hold no guesses, and the unchanged customData
    // shows that loading does not rewrite it.
    WordGuessingController again;
    again.Initialize(game->Definition(), game->Progress(), time);
    EXPECT_EQ(again.Record().todaysWord, "باران");
    EXPECT_EQ(again.Record().guesses, std::vector<std::string>{"تابان"});
    EXPECT_EQ(again.Progress()->customData, saved);
}

TEST_F(WordGuessingControllerTest, AnUnreadableRecordStartsAFreshOne) {
    LogCapture log;
    // The first text is not JSON at all; the second is valid JSON that holds no record. The log is
    // captured across both passes, and between them they must leave both the error and the
    // warning.
    for (const char* text : {"{not json", "null"}) {
        auto progress = std::make_shared<EventProgress>("daily_word_game", time->GetCurrentTime());
        progress->customData = text;
        WordGuessingController fresh;
        fresh.Initialize(game->Definition(), progress, time);
        EXPECT_FALSE(fresh.Record().todaysWord.empty()) << text;
        EXPECT_EQ(fresh.Record().attemptsUsed, 0);
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[WordGuessingController] Error loading: "));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[WordGuessingController] Failed to deserialize, creating new"));
}

}  // namespace
