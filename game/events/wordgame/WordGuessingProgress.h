#pragma once

#include <string>
#include <vector>

#include "engine/clock/LocalDateTime.h"
#include "engine/data/Json.h"

namespace Lumivale::Events {

// The player's word game record, kept as compact JSON in the event's customData: today's word
// and tries, whether it was found or failed, and the totals and streak over all days. The date
// the word was set is kept as round-trip text ("o"); lastPlayDate reads it back (an unreadable
// text reads as today at 00:00).
class WordGuessingProgress {
public:
    WordGuessingProgress();

    lumi::LocalDateTime LastPlayDate() const;
    void SetLastPlayDate(const lumi::LocalDateTime& date);

    // A new day's word: tries cleared, flags down, dated now; totals and streak kept. An empty
    // word changes nothing.
    void ResetForNewDay(const std::string& word);
    bool HasTodaysWord(const lumi::LocalDateTime& today) const;
    // An empty guess is ignored.
    void AddGuess(const std::string& guess);
    // Tries within the most a day has (the event's own most is held by its controller), totals
    // and streaks within ReadLimits::kMaxCount.
    void HoldWithinRanges();

    std::string todaysWord;
    int attemptsUsed = 0;
    std::vector<std::string> guesses;
    bool isCompleted = false;
    bool isFailed = false;
    std::string lastPlayDateString;
    int totalWordsFound = 0;
    int totalAttemptsUsed = 0;
    int streakDays = 0;
    int maxStreak = 0;

private:
    mutable lumi::LocalDateTime lastPlayDate_;
};

LUMI_JSON_RECORD(WordGuessingProgress, todaysWord, attemptsUsed, guesses, isCompleted, isFailed,
                 lastPlayDateString, totalWordsFound, totalAttemptsUsed, streakDays, maxStreak)

}  // namespace Lumivale::Events
