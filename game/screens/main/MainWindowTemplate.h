#pragma once

namespace lumi {
class Object;
}  // namespace lumi

// The main window's template: the warm backdrop, the board, the status bar across the top, the
// prize button under it on the left, and the level-gated home (bottom left) and inventory
// (bottom right, also the board's drop target for storing items) buttons, all wired to the
// window's MainWindowController.
lumi::Object* BuildMainWindow(lumi::Object& parent);
