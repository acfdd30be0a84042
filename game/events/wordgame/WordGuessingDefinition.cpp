#include "game/events/wordgame/WordGuessingDefinition.h"

namespace Lumivale::Events {

WordGuessingDefinition::WordGuessingDefinition()
    : categories{"آسان", "متوسط", "سخت"}, currentCategory("آسان") {}

}  // namespace Lumivale::Events
