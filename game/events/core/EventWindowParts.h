#pragma once

#include <string>

#include "engine/core/Math.h"

namespace lumi {
class Button;
class Object;
class RtlText;
}  // namespace lumi

// The frame the event windows share: a dim layer that takes every touch, a shadowed panel at
// the centre, a title and a round close button at the panel's top left.
namespace EventWindowParts {

struct Frame {
    lumi::Object* root = nullptr;
    lumi::Object* panel = nullptr;
    lumi::Button* closeButton = nullptr;
};

Frame Build(lumi::Object& parent, const std::string& id, lumi::Vec2 panelSize, lumi::Color panelColor,
            const std::string& title);
// A label centred at a point below the panel's top edge; it shrinks to fit.
lumi::RtlText* Label(lumi::Object& parent, const std::string& name, lumi::Vec2 at, lumi::Vec2 size,
                     int fontSize, lumi::Color color, const std::string& text = "");
// A pill button with a label, its bottom edge `bottom` above the parent's.
lumi::Button* PillButton(lumi::Object& parent, const std::string& name, float bottom, lumi::Vec2 size,
                         lumi::Color color, lumi::RtlText** label);

// The click of every event window's buttons.
void PlayClick();

// Plays a celebration drawn as a picture (an emoji burst): it shows, grows with a bounce and
// hides again after `seconds`. Hiding the window hides it at once (StopEffect).
inline constexpr float kEffectSeconds = 1.2f;
void PlayEffect(lumi::Object& effect, float seconds = kEffectSeconds);
void StopEffect(lumi::Object* effect);

}  // namespace EventWindowParts
