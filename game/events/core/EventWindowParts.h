#pragma once

#include <string>

#include "engine/core/Math.h"

namespace lumi {
class Button;
class Object;
}  // namespace lumi

// The frame the event windows share: the window's panel over the dimmed board (the game's one
// window shape, `AddWindowPanel`), their gold title across its top and the close button in its
// corner.
namespace EventWindowParts {

struct Frame {
    lumi::Object* root = nullptr;
    lumi::Object* panel = nullptr;
    lumi::Button* closeButton = nullptr;
};

Frame Build(lumi::Object& parent, const std::string& id, lumi::Vec2 panelSize, lumi::Color panelColor,
            const std::string& title);

// The click of every event window's buttons.
void PlayClick();

}  // namespace EventWindowParts
