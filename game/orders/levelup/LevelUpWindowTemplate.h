#pragma once

namespace lumi {
class Object;
}  // namespace lumi

// The level-up window, built in code: a dimmed screen with a panel holding the congratulation, the
// big star with the level number, the step from the previous level to the new one, the places
// where the level's rewards appear, and the continue button.
lumi::Object* BuildLevelUpWindow(lumi::Object& parent);
