#pragma once

#include "engine/core/Math.h"

namespace lumi {
class Object;
}  // namespace lumi

// The moves every tutorial window makes: placing a spotlight hole over a target, the endless
// pulse of a hole, the tapping hand and the dragging hand. A tween id is -1 for none; stopping
// kills the tween (without its completion) and sets the id back to -1, leaving the object as
// the tween left it.
namespace SpotlightMotion {

// Where a hole may go: the screen, and how far its pulse grows it.
struct HoleBounds {
    lumi::Rect screen;
    float pulseScale = 1;
};

// The hole's centre goes to the middle of the target's rectangle on screen and its size to the
// target's size plus the padding (x to the width, y to the height). Where the hole, grown by its
// pulse, would cross an edge of the screen, it keeps to the part inside (a small margin from
// the edge), so that its whole outline is always seen.
void PlaceOver(lumi::Object& hole, const lumi::Object& target, lumi::Vec2 padding, bool copyRotation,
               const HoleBounds& bounds);
// The middle of an object's rectangle on screen.
lumi::Vec2 CentreOf(const lumi::Object& object);

// From the current scale to `scale` in `duration`, back in as long, until stopped (in-out sine).
int StartPulse(lumi::Object& hole, float scale, float duration);
// Unit scale, then down to `scale` in half of `duration` and back up, until stopped.
int StartTap(lumi::Object& hand, float scale, float duration);
// From `from` to `to` in `duration` (screen points), back in as long, until stopped (in-out quad).
int StartDrag(lumi::Object& hand, lumi::Vec2 from, lumi::Vec2 to, float duration);
void Stop(int& tweenId);

}  // namespace SpotlightMotion
