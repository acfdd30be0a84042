#pragma once

namespace lumi {
class Object;
}  // namespace lumi

class ToolBarUI;

// The toolbar across the bottom of the main window: the home button on the left, the
// inventory button (also the board's drop target for storing items) on the right, and between
// them the panel that describes the selected item, with its status circle, info button and the
// purchase and ad buttons.
struct ToolBarTemplate {
    static constexpr float kHeight = 112;
    static ToolBarUI* Build(lumi::Object& window);
};
