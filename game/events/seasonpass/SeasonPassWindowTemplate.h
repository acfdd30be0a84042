#pragma once

namespace lumi {
class Object;
}  // namespace lumi

// The season pass window, built hidden under the window frame: the countdown, the star bar with
// the next level, the premium strip, the list of level rows (free reward on the right, premium
// on the left, the level in between) and the claim-all button.
lumi::Object* BuildSeasonPassWindow(lumi::Object& parent);

// One level row of the list, made by the window for each level.
lumi::Object* BuildSeasonPassRow(lumi::Object& container);
