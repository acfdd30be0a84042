#pragma once

#include <string>

#include "engine/text/RgbaImage.h"

class RoomDefinition;

// A room's three pictures, drawn in code from its `roomPrefab`: the colour picture (the wall above
// the floor, then each decoration in its place: its emoji, or a shape for curtains, rugs and
// cupboards), its grey twin, and the mask that orders the colour: each decoration's region is as
// bright as its `progressValue`, so the reveal material colours exactly the regions whose value
// the fill level has reached. Registered as drawn sprites, painted on first draw.
class RoomPicture {
public:
    static constexpr int kWidth = 510;
    static constexpr int kHeight = 680;

    struct Sprites {
        std::string gray;
        std::string color;
        std::string mask;
    };

    // The sprite names of the room's pictures, registered on first call.
    static Sprites For(const RoomDefinition& room);

    static lumi::RgbaImage PaintColor(const RoomDefinition& room);
    static lumi::RgbaImage PaintGray(const RoomDefinition& room);
    static lumi::RgbaImage PaintMask(const RoomDefinition& room);
    // The mask's brightness (0..1) for a fill level (0..255): the reveal material blends over a
    // soft edge of 8 % and keeps the level in 64 steps, so the region is fully coloured once the
    // level reaches it and still grey a tenth below.
    static float MaskOrder(float progressValue);
};
