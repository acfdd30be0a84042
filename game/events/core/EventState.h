#pragma once

namespace Lumivale::Events {

// Where an event stands in its window, as its controller last set it. Stored as its number in the
// progress file.
enum class EventState { NotStarted = 0, Active = 1, Completed = 2, Expired = 3 };

// The member name ("Active"), as log lines write it.
const char* EventStateName(EventState state);

// How one letter of a word-game try compares with the word of the day.
enum class LetterState { Wrong = 0, Present = 1, Correct = 2 };

}  // namespace Lumivale::Events
