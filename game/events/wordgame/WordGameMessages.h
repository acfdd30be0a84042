#pragma once

#include <string>

namespace Lumivale::Events {

// The word game's short answers to a try, shared by the controller and its window.
// The praise for a word found with that many tries.
std::string GetPersianSuccessMessage(int attemptsUsed);
// The nudge after a wrong try, by the tries used so far; the fourth one counts the tries left.
std::string GetPersianFeedbackMessage(int attemptNumber, int maxAttempts);

}  // namespace Lumivale::Events
