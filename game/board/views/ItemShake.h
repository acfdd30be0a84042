#pragma once

#include "engine/core/Math.h"

namespace lumi {
class RectTransform;
}  // namespace lumi

// The small refusal shake of a seated item view: a move from the centre of its cell towards the
// offset on the shake ease (and back, roundTrips times; 0 plays it once), ending at the centre.
// A shake started while another runs therefore never leaves the view off-centre.
void ShakeItem(lumi::RectTransform& rect, lumi::Vec2 offset, float duration, int roundTrips);
