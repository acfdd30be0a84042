/*
 * Sets the default categories and, after the base event's own limits, holds the day's tries and
 * the word length within their ranges.
 */
#include "game/events/wordgame/WordGuessingDefinition.h"

#include "engine/data/ReadLimits.h"
namespace Lumivale::Events {

WordGuessingDefinition::WordGuessingDefinition()
    : categories{"آسان", "متوسط", "سخت"}, currentCategory("آسان") {}

void WordGuessingDefinition::HoldWithinRanges() {
    EventDefinition::HoldWithinRanges();
    lumi::ReadLimits::Hold(maxAttempts, 1, kMaxAttempts);
    lumi::ReadLimits::Hold(wordLength, 2, kMaxWordLength);
}

}  // namespace Lumivale::Events
