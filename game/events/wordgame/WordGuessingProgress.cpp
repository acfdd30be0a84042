/*
 * Holds one day's game beside the totals that outlive it: ResetForNewDay starts a day and AddGuess
 * extends it. The play date is kept twice, as saved text and as a parsed copy, so it should be
 * changed through SetLastPlayDate, which writes both.
 */
#include "game/events/wordgame/WordGuessingProgress.h"

#include "engine/clock/Clock.h"
#include "engine/core/Log.h"
#include "engine/data/ReadLimits.h"
#include "engine/text/Format.h"
#include "game/events/wordgame/WordGuessingDefinition.h"

namespace Lumivale::Events {

// The least date makes a real day count as later, so a fresh record gets a word.
WordGuessingProgress::WordGuessingProgress() : lastPlayDateString(lumi::LocalDateTime::MinValue().ToString("o")) {}

void WordGuessingProgress::HoldWithinRanges() {
    lumi::ReadLimits::Hold(attemptsUsed, 0, WordGuessingDefinition::kMaxAttempts);
    // resize drops the tail, so the earliest tries stay.
    if (guesses.size() > static_cast<size_t>(WordGuessingDefinition::kMaxAttempts))
        guesses.resize(WordGuessingDefinition::kMaxAttempts);
    for (int* count : {&totalWordsFound, &totalAttemptsUsed, &streakDays, &maxStreak})
        lumi::ReadLimits::HoldCount(*count);
}

lumi::LocalDateTime WordGuessingProgress::LastPlayDate() const {
    // MinValue stands for "not parsed yet". Unreadable text gives today's date, so a record that
    // has a word keeps it instead of being reset.
    if (lastPlayDate_ == lumi::LocalDateTime::MinValue() && !lastPlayDateString.empty()) {
        lumi::LocalDateTime parsed;
        lastPlayDate_ = lumi::LocalDateTime::TryParseRoundTrip(lastPlayDateString, parsed)
                            ? parsed
                            : lumi::Clock::LocalNow().Date();
    }
    return lastPlayDate_;
}

void WordGuessingProgress::SetLastPlayDate(const lumi::LocalDateTime& date) {
    lastPlayDate_ = date;
    lastPlayDateString = date.ToString("o");
}

void WordGuessingProgress::ResetForNewDay(const std::string& word) {
    if (word.empty()) {
        lumi::Log::Error("[WordGuessingProgress] Cannot reset with empty word!");
        return;
    }
    todaysWord = word;
    attemptsUsed = 0;
    isCompleted = false;
    isFailed = false;
    guesses.clear();
    SetLastPlayDate(lumi::Clock::LocalNow());
}

bool WordGuessingProgress::HasTodaysWord(const lumi::LocalDateTime& today) const {
    return !todaysWord.empty() && LastPlayDate().Date() == today.Date();
}

void WordGuessingProgress::AddGuess(const std::string& guess) {
    if (guess.empty())
        return;
    guesses.push_back(guess);
    // Rises together with guesses, so count and list stay in step.
    ++attemptsUsed;
    lumi::Log::Info(lumi::Format("[WordGuessingProgress] Added guess: '{0}' (total: {1})", guess, guesses.size()));
}

}  // namespace Lumivale::Events
