#pragma once

namespace lumi {
class Object;
}  // namespace lumi

// The weekly login window, built hidden under the window frame: the seven day cells in two rows
// read from the right (four, then three with the seventh day wide), the countdown and the claim
// button.
lumi::Object* BuildDailyRewardWindow(lumi::Object& parent);
