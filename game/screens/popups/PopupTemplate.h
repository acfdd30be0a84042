#pragma once

#include <string>

#include "engine/core/Math.h"

namespace lumi {
class Object;
class RtlText;
}  // namespace lumi

// The frame the item-info and out-of-energy windows share: the game's window panel
// (`AddWindowPanel`) in cream, fading in and out; they add the ribbon title and close button of
// `UiBuilders`.
struct PopupTemplate {
    // The window's root under the parent, named by its id; the panel is returned through `panel`.
    static lumi::Object* Root(lumi::Object& parent, const char* id, lumi::Vec2 panelSize, lumi::Object*& panel);
    // A label over the panel's width at `top` from its top, right aligned, growing to two lines.
    static lumi::RtlText* Caption(lumi::Object& panel, const std::string& text, float top, int fontSize = 24);

    static constexpr lumi::Color kInk{0.31f, 0.2f, 0.1f, 1};
    static constexpr lumi::Color kSection{0.96f, 0.9f, 0.8f, 1};
};
