#pragma once

namespace lumi {
class Object;
}

// The word game window ("WordGuessingWindow"), built in code: the header, the streak reward
// track, the counters, the letter grid (its first cell on the right), the feedback line, the
// keyboard and the game-over panel over it.
lumi::Object* BuildWordGameWindow(lumi::Object& parent);
