#pragma once

namespace lumi {
class Object;
}

// The status bar's template: a soft rounded bar across the top of the parent with four counters
// from right to left, each a pill with its emoji: the level (⭐, with the XP bar), energy (⚡, with
// its bar and countdown), coins (🪙) and gems (💎, which explain themselves on tap). Builds it
// under the parent, named "StatusBar", with its StatusBarUI.
lumi::Object* BuildStatusBar(lumi::Object& parent);
