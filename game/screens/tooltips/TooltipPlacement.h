#pragma once

#include "engine/core/Math.h"
#include "game/screens/tooltips/TooltipUI.h"

// Where a tooltip bubble goes and which of its edges carries the arrow.
struct TooltipPlacement {
    lumi::Vec2 center;
    TooltipUI::ArrowDirection arrow = TooltipUI::ArrowDirection::Top;
};

// Places a bubble of the given size beside a target, both rectangles in the canvas's space: below
// a target whose centre is above the canvas's middle, else above it, `offsetDistance` away and
// centred on it across; then kept `screenPadding` inside the canvas. A bubble too big for the
// canvas sits against its left or bottom padding.
TooltipPlacement PlaceTooltip(const lumi::Rect& target, lumi::Vec2 bubbleSize, const lumi::Rect& canvas,
                              float offsetDistance, float screenPadding);
