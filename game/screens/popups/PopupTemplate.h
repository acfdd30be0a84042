#pragma once

#include <string>

#include "engine/core/Math.h"

namespace lumi {
class Button;
class Object;
class RtlText;
}  // namespace lumi

// The frame the item-info and out-of-energy windows share: a dimmed screen that takes every
// touch, a cream panel with a soft shadow in its middle, a Persian title across its top and a
// round close button in its corner; the window fades in and out.
struct PopupTemplate {
    // The window's root under the parent, named by its id; the panel is returned through `panel`.
    static lumi::Object* Root(lumi::Object& parent, const char* id, lumi::Vec2 panelSize, lumi::Object*& panel);
    static lumi::RtlText* Title(lumi::Object& panel, const std::string& text = "");
    static lumi::Button* CloseButton(lumi::Object& panel);
    // A label over the panel's width at `top` from its top, right aligned, growing to two lines.
    static lumi::RtlText* Caption(lumi::Object& panel, const std::string& text, float top, int fontSize = 24);

    static constexpr lumi::Color kInk{0.31f, 0.2f, 0.1f, 1};
    static constexpr lumi::Color kSection{0.96f, 0.9f, 0.8f, 1};
};
