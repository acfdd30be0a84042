#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

class DecorationDefinition;

// Where one decoration stands in its room's picture, and where its buy card floats. Places are
// shares of the picture, from its top left corner.
struct DecorationPlacement {
    DecorationDefinition* definition = nullptr;
    lumi::Rect place;              // x, y, width, height
    lumi::Vec2 indicatorPosition;  // centre of the buy card
    bool hasIndicatorPosition = false;
    std::string particleEffect;  // burst played when it is bought; "" for none
    // What the picture paints for it: "emoji" (its icon in its place), "wall" or "floor" (the
    // room's wall or floor, which then colours with this decoration).
    // "curtains", "rug" or "panel" draw a shape of `color` in the place.
    std::string paint = "emoji";
    lumi::Color color = lumi::Color::White();
};

// A room's picture, drawn in code: a wall above a floor, then every decoration in its place.
struct RoomTemplateData {
    lumi::Color wallColor{0.93f, 0.85f, 0.72f, 1};
    lumi::Color floorColor{0.66f, 0.47f, 0.31f, 1};
    float floorTop = 0.62f;  // share of the height where the floor begins
    std::vector<DecorationPlacement> decorationObjects;
};
