/*
 * Keeps the day's game in guessingProgress and mirrors it as JSON into progress->customData.
 * Start-up loads the word list, then reads the saved record or makes a new one, and
 * CheckDailyReset puts in a new word once the local date has moved on. MakeGuess refuses a bad try
 * before touching the record; a good one is judged, recorded, settled as win, loss or next try,
 * and saved. BuildProgressInfo works the verdicts out again from the saved guesses, so the record
 * holds no letter states.
 */
#include "game/events/wordgame/WordGuessingController.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "game/events/core/KindRecord.h"
#include "engine/text/Format.h"
#include "engine/text/Unicode.h"
#include "game/events/managers/EventManager.h"
#include "game/events/wordgame/PersianAlphabet.h"
#include "game/events/wordgame/WordGameMessages.h"
#include "game/events/wordgame/WordList.h"

using lumi::Format;
using lumi::Log;

namespace Lumivale::Events {
namespace {

std::string Trimmed(const std::string& text) {
    // The search goes byte by byte, which cannot cut a Persian letter: in UTF-8 no byte of a
    // non-ASCII letter equals one of these blanks. A text of blanks alone gives npos and returns
    // empty. For "  ab " first is 2 and the last non-blank is 3, so 3 - 2 + 1 = 2 bytes are kept.
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

// The words must be loaded before either branch, since both CreateNewProgress and CheckDailyReset
// may pick today's word. A record that cannot be read is replaced whole, totals and streak
// included.
void WordGuessingController::OnInitialized() {
    definition->CalculateSchedule(currentTime);
    WordList::LoadWords(*definition);
    if (progress->customData.empty()) {
        Log::Info("[WordGuessingController] Creating new progress");
        CreateNewProgress();
        return;
    }
    if (ReadRecord())
        CheckDailyReset();
    else
        CreateNewProgress();
}

bool WordGuessingController::ReadRecord() {
    const KindRecord::Outcome outcome =
        KindRecord::Read(progress->customData, guessingProgress, "[WordGuessingController] Error loading: ");
    // A null record is logged here; the prefix handed to Read is for its own error message. Both
    // outcomes return false, so the caller needs one test.
    if (outcome == KindRecord::Outcome::Null)
        Log::Warning("[WordGuessingController] Failed to deserialize, creating new");
    return outcome == KindRecord::Outcome::Read;
}

void WordGuessingController::CreateNewProgress() {
    guessingProgress = WordGuessingProgress();
    InitializeDailyWord();
    SaveCustomData();
}

lumi::LocalDateTime WordGuessingController::Today() const {
    // Falls back to the controller's own clock, cut to midnight, when there is no time manager.
    // CheckDailyReset compares dates, so both branches must give a date without a time of day.
    TimeManager* time = timeManager.Get();
    return time ? time->GetTodayLocal() : Now().Date();
}

void WordGuessingController::UpdateEvent(const lumi::LocalDateTime& now) {
    if (!definition)
        return;
    currentTime = now;
    definition->CalculateSchedule(now);
    // The state is set from the schedule first, because the day is rolled over and failed just
    // while the event is active.
    if (SetStateFromWindow(now) == EventState::Active) {
        CheckDailyReset();
        WordGuessingProgress& day = guessingProgress;
        // Catches a day that has no tries left but no result, which MakeGuess does not leave
        // behind. A record with 7 tries used meets this when maxAttempts is 6. The two flags keep
        // a won or lost day from being settled again on the next update.
        if (day.attemptsUsed >= definition->maxAttempts && !day.isCompleted && !day.isFailed) {
            day.streakDays = 0;
            day.isFailed = true;
            Log::Info("[WordGuessing] Auto-failed: Out of attempts");
            SaveCustomData();
        }
    }
    progress->StampUpdate(now);
}

void WordGuessingController::CheckDailyReset() {
    // The test is "later than", not "different from": if the clock is set back a day, the word and
    // its tries stay. An empty word forces a pick whatever the date. The new word is put into the
    // record here, and saving is left to the caller or to the next accepted guess.
    if (Today() > guessingProgress.LastPlayDate().Date() || guessingProgress.todaysWord.empty()) {
        Log::Info("[WordGuessing]   ❌ New local day detected - need new word");
        InitializeDailyWord();
    } else {
        Log::Info("[WordGuessing]   ✅ Same local day - keeping word");
    }
}

void WordGuessingController::InitializeDailyWord() {
    std::string word = WordList::GetTodaysWord(*definition, Today());
    // The length is counted in letters and must match, as the grid and the verdict rows are sized
    // by wordLength.
    if (word.empty() || LetterCount(word) != definition->wordLength) {
        Log::Error("[WordGuessing] Got invalid word, using fallback");
        word = WordList::FallbackWord(definition->wordLength);
    }
    // Clears the day's tries and flags but keeps totals and streak. If the fallback is empty too,
    // the record stays as it was.
    guessingProgress.ResetForNewDay(word);
}

// Also guards the null definition for MakeGuess, which reads definition freely after this test.
bool WordGuessingController::CanGuess() const {
    const WordGuessingProgress& day = guessingProgress;
    return definition && State() == EventState::Active && !day.isCompleted && !day.isFailed &&
           day.attemptsUsed < definition->maxAttempts;
}

bool WordGuessingController::IsValidPersianWord(const std::string& word) const {
    return definition && Lumivale::Events::IsValidPersianWord(word, definition->wordLength);
}

// A refusal returns before the record changes, so it costs no try and saves nothing. The window
// shows its message and leaves the typed letters in place.
GuessResult WordGuessingController::MakeGuess(const std::string& guessWord) {
    auto refuse = [](std::string message) {
        GuessResult refused;
        refused.message = std::move(message);
        return refused;
    };
    if (!CanGuess())
        return refuse("الان نمی‌تونی حدس بزنی. بازی ممکنه تموم شده باشه.");
    if (guessWord.empty() || LetterCount(guessWord) != definition->wordLength)
        return refuse(Format("کلمه باید دقیقاً {0} حرف باشه", definition->wordLength));
    const std::string guess = Trimmed(guessWord);
    if (!IsValidPersianWord(guess))
        return refuse("کلمه باید فقط حروف فارسی باشه");
    WordGuessingProgress& day = guessingProgress;
    if (day.attemptsUsed >= definition->maxAttempts)
        return refuse("دیگه فرصت نداری");

    GuessResult result;
    result.isValid = true;
    result.guessedWord = guess;
    // Judged against today's word before the try is recorded. AddGuess then raises attemptsUsed,
    // so the counts below include this try: the second of six gives 2 used and 4 left.
    result.letterStates = CalculateLetterStates(guess);
    day.AddGuess(guess);
    result.attemptsUsed = day.attemptsUsed;
    result.attemptsLeft = definition->maxAttempts - day.attemptsUsed;
    result.todaysWord = day.todaysWord;
    // The win is tested before the try count, so finding the word on the sixth of six tries is a
    // win and not a loss.
    if (guess == day.todaysWord) {
        day.isCompleted = true;
        ++day.streakDays;
        day.maxStreak = std::max(day.maxStreak, day.streakDays);
        ++day.totalWordsFound;
        result.isCorrect = true;
        result.message = GetPersianSuccessMessage(day.attemptsUsed);
    } else if (day.attemptsUsed < definition->maxAttempts) {
        ++day.totalAttemptsUsed;
        result.message = GetPersianFeedbackMessage(day.attemptsUsed, definition->maxAttempts);
    } else {
        day.isFailed = true;
        day.streakDays = 0;
        result.attemptsLeft = 0;
        result.message = "بازی تموم شد! کلمه امروز: " + day.todaysWord;
    }
    SaveCustomData();
    return result;
}

std::vector<LetterState> WordGuessingController::CalculateLetterStates(const std::string& guess) const {
    const std::u32string tried = lumi::unicode::Decode(guess);
    const std::u32string word = lumi::unicode::Decode(guessingProgress.todaysWord);
    // The row has wordLength entries even for a shorter guess; places without a letter stay Wrong.
    // Negative lengths are held at zero before the cast, which would otherwise turn them into a
    // huge size.
    const size_t length = definition ? static_cast<size_t>(std::max(definition->wordLength, 0)) : tried.size();
    std::vector<LetterState> states(length, LetterState::Wrong);
    std::vector<bool> used(word.size(), false);
    // Exact places are settled in a pass of their own, so that an earlier misplaced copy cannot
    // use up a letter that a later exact match needs.
    for (size_t i = 0; i < length && i < tried.size() && i < word.size(); ++i) {
        if (tried[i] == word[i]) {
            states[i] = LetterState::Correct;
            used[i] = true;
        }
    }
    for (size_t i = 0; i < length && i < tried.size(); ++i) {
        if (states[i] == LetterState::Correct)
            continue;
        // With the word ABCAD and the guess AAEAF, places 0 and 3 are exact and use up both copies
        // of A, so the A at place 1 stays Wrong. With the guess XAAXX, the two A's take places 0
        // and 3 of the word and both are Present.
        for (size_t j = 0; j < word.size(); ++j) {
            if (!used[j] && word[j] == tried[i]) {
                states[i] = LetterState::Present;
                used[j] = true;
                break;
            }
        }
    }
    return states;
}

WordGuessingProgressInfo WordGuessingController::BuildProgressInfo() const {
    WordGuessingProgressInfo info;
    const WordGuessingProgress& day = guessingProgress;
    info.todaysWord = day.todaysWord;
    if (definition) {
        info.wordLength = definition->wordLength;
        info.maxAttempts = definition->maxAttempts;
    }
    info.attemptsUsed = day.attemptsUsed;
    info.isCompleted = day.isCompleted;
    info.isFailed = day.isFailed;
    info.guesses = day.guesses;
    info.streakDays = day.streakDays;
    info.maxStreak = day.maxStreak;
    info.totalWordsFound = day.totalWordsFound;
    // Without a time manager the wait is counted to the next local midnight: at 21:30 it is two
    // and a half hours.
    if (TimeManager* time = timeManager.Get())
        info.timeUntilReset = time->GetTimeUntilLocalMidnight();
    else
        info.timeUntilReset = Now().Date().AddDays(1) - Now();
    // Gives one row per guess in the same order, which lets the window index both lists alike.
    for (const std::string& guess : day.guesses)
        info.guessResults.push_back(CalculateLetterStates(guess));
    return info;
}

void WordGuessingController::SaveCustomData() {
    if (!progress)
        return;
    // A failure to write is logged and not passed on, so the game goes on with the record in
    // memory.
    try {
        progress->customData = lumi::Json::Dump(guessingProgress);
        if (EventManager* events = EventManager::Instance())
            events->SavePlayerProgress();
        Log::Info(Format("[WordGuessingController] Progress saved. Guesses: {0}", guessingProgress.guesses.size()));
    } catch (const std::exception& e) {
        Log::Error(std::string("[WordGuessingController] Error saving custom data: ") + e.what());
    }
}

void WordGuessingController::OnEventStart() {
    Log::Info("[WordGuessingController] Event started: " + (definition ? definition->displayName : ""));
}

void WordGuessingController::OnEventEnd() {
    Log::Info("[WordGuessingController] Event ended: " + (definition ? definition->displayName : ""));
    Log::Info(Format("[WordGuessingController] Statistics: {0} words found, Streak: {1}",
                     guessingProgress.totalWordsFound, guessingProgress.streakDays));
}

void WordGuessingController::OnEventExpired() {
    Log::Info("[WordGuessingController] Event expired: " + (definition ? definition->displayName : ""));
    if (!guessingProgress.isCompleted)
        Log::Info("[WordGuessing] Revealing word: " + guessingProgress.todaysWord);
}

// Reopens the event but does not wipe the game: the record is read back from customData, so
// totals, streak and a same-day word with its tries survive. A blank record is used when there is
// nothing readable.
void WordGuessingController::ResetProgress() {
    if (!progress)
        return;
    Log::Info("[WordGuessing] ResetProgress called");
    progress->isCompleted = false;
    progress->state = EventState::Active;
    progress->SetLastUpdateTime(Now());
    if (!ReadRecord())
        guessingProgress = WordGuessingProgress();
    CheckDailyReset();
    SaveCustomData();
    Log::Info("[WordGuessing] Progress reset (customData preserved)");
}

}  // namespace Lumivale::Events
