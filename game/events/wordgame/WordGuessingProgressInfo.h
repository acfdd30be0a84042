#pragma once

#include <string>
#include <vector>

#include "engine/clock/TimeSpan.h"
#include "game/events/core/EventState.h"

namespace Lumivale::Events {

// What the word game window reads of today's game, made anew on each query.
struct WordGuessingProgressInfo {
    std::string todaysWord;
    int wordLength = 5;
    int attemptsUsed = 0;
    int maxAttempts = 6;
    bool isCompleted = false;
    bool isFailed = false;
    std::vector<std::string> guesses;
    std::vector<std::vector<LetterState>> guessResults;  // one verdict row per try
    int streakDays = 0;
    int maxStreak = 0;
    int totalWordsFound = 0;
    lumi::TimeSpan timeUntilReset;
};

}  // namespace Lumivale::Events
