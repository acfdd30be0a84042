#pragma once

#include <string>
#include <vector>

#include "game/events/core/EventState.h"

namespace Lumivale::Events {

// The answer to one try. A refused try carries only isValid false and its message.
struct GuessResult {
    bool isValid = false;
    std::string message;
    bool isCorrect = false;
    std::string guessedWord;
    std::vector<LetterState> letterStates;
    int attemptsLeft = 0;
    int attemptsUsed = 0;
    std::string todaysWord;
};

}  // namespace Lumivale::Events
