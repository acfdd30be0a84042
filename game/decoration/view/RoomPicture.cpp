/*
 * Draws a room as three pictures of one size: full colour, pale grey, and a mask holding the order
 * in which places gain colour. PaintColor lays wallpaper and floor, then the decorations in list
 * order; PaintGray converts that result, so the two line up pixel for pixel. PaintMask walks the
 * same decorations with the same coverage tests, Covers and EmojiFor, so a change to a shape must
 * go through those to keep mask and painting aligned. For registers the three painters under names
 * built from the room's id.
 */
#include "game/decoration/view/RoomPicture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/text/EmojiImage.h"
#include "engine/ui/DrawnPictures.h"
#include "game/decoration/core/DecorationDefinition.h"
#include "game/decoration/core/RoomDefinition.h"

using lumi::Color;
using lumi::Rect;
using lumi::RgbaImage;

namespace {

constexpr const char* kEmojiPrefix = "emoji:";

// Half-open: x1 and y1 lie just outside, so x1 - x0 is the width and an empty rectangle has equal
// ends.
struct PixelRect {
    int x0, y0, x1, y1;
};

// Turns shares of the picture into pixels. Both edges are rounded, not the size, so neighbours
// meet without a gap: on a side of 100, a start of 0.25 and a width of 0.5 give 25 to 75, and a
// neighbour starting at 0.75 begins at 75. Clamping keeps the painters' loops inside the image.
PixelRect ToPixels(const Rect& share) {
    const auto px = [](float s, int size) {
        return std::clamp(static_cast<int>(std::lround(s * size)), 0, size);
    };
    return {px(share.x, RoomPicture::kWidth), px(share.y, RoomPicture::kHeight),
            px(share.x + share.width, RoomPicture::kWidth), px(share.y + share.height, RoomPicture::kHeight)};
}

// Rounds, so 0.5 gives 128, and clamps, so values outside 0 to 1 do not wrap around in the byte.
uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::clamp(std::lround(v * 255), 0L, 255L));
}

// Overwrites the pixel without blending. The decorations are put into a premultiplied image; for
// an opaque colour both forms are the same.
void Put(RgbaImage& image, int x, int y, Color c) {
    uint8_t* p = image.At(x, y);
    p[0] = Byte(c.r), p[1] = Byte(c.g), p[2] = Byte(c.b), p[3] = Byte(c.a);
}

// Factors below 1 darken, those above 1 lighten up to the cap; alpha is kept.
Color Shade(Color c, float factor) {
    return {std::min(1.f, c.r * factor), std::min(1.f, c.g * factor), std::min(1.f, c.b * factor), c.a};
}

// Where a shape covers a pixel of its rectangle, by kind; the painter and the mask share it.
bool Covers(const std::string& paint, const PixelRect& r, int x, int y) {
    // The half samples the pixel's centre, and the lower limit of 1 avoids dividing by zero in an
    // empty rectangle.
    const float u = (x - r.x0 + 0.5f) / std::max(1, r.x1 - r.x0);
    const float v = (y - r.y0 + 0.5f) / std::max(1, r.y1 - r.y0);
    if (paint == "rug") {
        const float dx = (u - 0.5f) * 2, dy = (v - 0.5f) * 2;
        // The ellipse that fits the rectangle. The corner pixel of a 100 by 50 rug gives about
        // 0.98 + 0.96, over 1, so the corner stays uncovered.
        return dx * dx + dy * dy <= 1;
    }
    // In a 100 pixel wide rectangle, columns 0 to 23 and 76 to 99 are drapes; between them, below
    // the rod, whatever lies behind shows through.
    if (paint == "curtains")
        return v < 0.06f || u < 0.24f || u > 0.76f;  // the rod, and a drape on each side
    return true;
}

Color ShapeColor(const std::string& paint, Color base, const PixelRect& r, int x, int y) {
    const float u = (x - r.x0 + 0.5f) / std::max(1, r.x1 - r.x0);
    const float v = (y - r.y0 + 0.5f) / std::max(1, r.y1 - r.y0);
    if (paint == "rug") {
        const float dx = (u - 0.5f) * 2, dy = (v - 0.5f) * 2, d = std::sqrt(dx * dx + dy * dy);
        // From the rim inwards: a dark border, a light trim, then the check pattern.
        if (d > 0.86f)
            return Shade(base, 0.7f);
        if (d > 0.74f)
            return Color::Lerp(base, {1, 0.9f, 0.6f, 1}, 0.6f);
        // Twelve columns by six rows over the whole rectangle. The centre is column 6, row 3; the
        // sum 9 is odd, so it takes the plain colour.
        return (static_cast<int>(u * 12) + static_cast<int>(v * 6)) % 2 ? base : Shade(base, 1.15f);
    }
    if (paint == "curtains") {
        if (v < 0.06f)
            return {0.55f, 0.4f, 0.22f, 1};
        // About 13 waves across the width, with brightness between 0.88 and 1.12.
        const float fold = std::sin(u * 80) * 0.12f;
        return Shade(base, 1 + fold);
    }
    // A cupboard: a frame, two doors and their handles.
    const int w = r.x1 - r.x0, h = r.y1 - r.y0, px = x - r.x0, py = y - r.y0;
    const bool edge = px < 4 || py < 4 || px >= w - 4 || py >= h - 4 || std::abs(px - w / 2) < 2;
    const bool handle =
        std::abs(py - h / 2) < 8 && (std::abs(px - w / 2 + 9) < 3 || std::abs(px - w / 2 - 9) < 3);
    // Tested before the edge so the handles keep their own colour. For a width of 100 they cover
    // columns 39 to 43 and 57 to 61, either side of the middle line at 49 to 51.
    if (handle)
        return {0.85f, 0.72f, 0.3f, 1};
    return edge ? Shade(base, 0.72f) : base;
}

void PaintBackground(RgbaImage& image, const RoomTemplateData& picture) {
    const int floorTop = static_cast<int>(std::lround(picture.floorTop * RoomPicture::kHeight));
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            Color c;
            if (y < floorTop - 10) {
                c = (x / 34) % 2 ? picture.wallColor : Shade(picture.wallColor, 0.96f);  // wallpaper
            } else if (y < floorTop) {
                c = Shade(picture.wallColor, 0.7f);  // skirting
            } else {
                // Boards are 26 pixels high. Each row shifts its upright seams by 61 pixels, so
                // they fall at x = 0 in row 0, 89 in row 1 and 28 in row 2, and do not line up.
                // The tone cycles over three rows.
                const int row = (y - floorTop) / 26;
                const bool seam = (y - floorTop) % 26 == 0 || (x + row * 61) % 150 == 0;
                c = seam ? Shade(picture.floorColor, 0.78f)
                         : Shade(picture.floorColor, 1 - 0.04f * (row % 3));
            }
            Put(image, x, y, c);
        }
    }
}

RgbaImage EmojiFor(const DecorationPlacement& entry, const PixelRect& r) {
    const std::string& icon = entry.definition->icon;
    // An icon without the prefix gives an empty image.
    if (!icon.starts_with(kEmojiPrefix))
        return {};
    // The shorter side sets the size, so a 120 by 80 place gets an 80 pixel emoji.
    const int size = std::max(8, std::min(r.x1 - r.x0, r.y1 - r.y0));
    RgbaImage emoji =
        lumi::RasterizeEmoji(std::string_view(icon).substr(std::string_view(kEmojiPrefix).size()), size);
    // CompositePremultiplied needs colours already multiplied by alpha.
    lumi::Premultiply(emoji);
    return emoji;
}

// Visits each decoration's covered pixels; emoji cover where their picture has ink.
template <class Visit>
void ForEachDecoration(const RoomTemplateData& picture, Visit visit) {
    for (const DecorationPlacement& entry : picture.decorationObjects) {
        // Wall and floor entries are left out because PaintBackground draws those surfaces and
        // PaintMask fills them in its own first pass. Skipping null definitions lets the visitors
        // use the definition without a test.
        if (!entry.definition || entry.paint == "wall" || entry.paint == "floor")
            continue;
        visit(entry, ToPixels(entry.place));
    }
}

}  // namespace

float RoomPicture::MaskOrder(float progressValue) {
    constexpr float kSoftness = 0.08f;
    constexpr float kStepSlack = 0.02f;
    // A higher progressValue gives a higher order: 255 becomes 1.08 - 0.1 = 0.98, 127.5 becomes
    // 0.44, and values under about 23.6 end at 0. The top of 0.98 stays below the 1 that PaintMask
    // leaves on pixels belonging to no decoration.
    return lumi::Clamp01(progressValue / 255 * (1 + kSoftness) - kSoftness - kStepSlack);
}

RgbaImage RoomPicture::PaintColor(const RoomDefinition& room) {
    RgbaImage image(kWidth, kHeight);
    if (!room.roomPrefab)
        return image;
    PaintBackground(image, *room.roomPrefab);
    // Compositing works on premultiplied pixels, so the image is converted once here and turned
    // back after the last decoration.
    lumi::Premultiply(image);
    ForEachDecoration(*room.roomPrefab, [&](const DecorationPlacement& entry, const PixelRect& r) {
        if (entry.paint == "emoji") {
            const RgbaImage emoji = EmojiFor(entry, r);
            if (!emoji.Empty())
                lumi::CompositePremultiplied(image, emoji, (r.x0 + r.x1 - emoji.width) / 2,
                                             (r.y0 + r.y1 - emoji.height) / 2);
            return;
        }
        for (int y = r.y0; y < r.y1; ++y) {
            for (int x = r.x0; x < r.x1; ++x) {
                if (Covers(entry.paint, r, x, y))
                    Put(image, x, y, ShapeColor(entry.paint, entry.color, r, x, y));
            }
        }
    });
    lumi::Unpremultiply(image);
    return image;
}

RgbaImage RoomPicture::PaintGray(const RoomDefinition& room) {
    RgbaImage image = PaintColor(room);
    for (size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
        uint8_t* p = &image.pixels[i];
        const float luminance = (0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2]) / 255;
        // Squeezes the range: black becomes 77 and white 242, so the grey picture has neither
        // extreme. Alpha is not touched.
        p[0] = p[1] = p[2] = Byte(0.3f + luminance * 0.65f);  // a pale, drawn-in-pencil grey
    }
    return image;
}

RgbaImage RoomPicture::PaintMask(const RoomDefinition& room) {
    RgbaImage mask(kWidth, kHeight);
    // Pixels that no entry covers keep 255, above the order of every decoration.
    std::fill(mask.pixels.begin(), mask.pixels.end(), 255);
    if (!room.roomPrefab)
        return mask;
    const RoomTemplateData& picture = *room.roomPrefab;
    const auto fill = [&](const PixelRect& r, float progressValue, auto covers) {
        const uint8_t order = Byte(MaskOrder(progressValue));
        for (int y = r.y0; y < r.y1; ++y) {
            for (int x = r.x0; x < r.x1; ++x) {
                if (covers(x, y)) {
                    uint8_t* p = mask.At(x, y);
                    p[0] = p[1] = p[2] = order;
                }
            }
        }
    };
    // The wall and the floor first, then every decoration over them.
    for (const DecorationPlacement& entry : picture.decorationObjects) {
        if (entry.definition && (entry.paint == "wall" || entry.paint == "floor"))
            fill(ToPixels(entry.place), entry.definition->progressValue, [](int, int) { return true; });
    }
    // Overlapping decorations overwrite each other in the same order as in PaintColor, so a pixel
    // takes its order from the one painted on top.
    ForEachDecoration(picture, [&](const DecorationPlacement& entry, const PixelRect& r) {
        if (entry.paint != "emoji") {
            fill(r, entry.definition->progressValue,
                 [&](int x, int y) { return Covers(entry.paint, r, x, y); });
            return;
        }
        const RgbaImage emoji = EmojiFor(entry, r);
        // Must stay the same centring as in PaintColor, or the mask would be offset from the drawn
        // emoji.
        const int left = (r.x0 + r.x1 - emoji.width) / 2, top = (r.y0 + r.y1 - emoji.height) / 2;
        fill(r, entry.definition->progressValue, [&](int x, int y) {
            const int ex = x - left, ey = y - top;
            // The bounds come before the pixel read, since the place can be larger than its emoji.
            // Faint edge pixels, with alpha up to 24, keep the order of what lies beneath.
            return ex >= 0 && ey >= 0 && ex < emoji.width && ey < emoji.height && emoji.At(ex, ey)[3] > 24;
        });
    });
    return mask;
}

RoomPicture::Sprites RoomPicture::For(const RoomDefinition& room) {
    // The id keeps the rooms' pictures apart, so it has to be unique: the id "attic" gives
    // room/attic/gray, room/attic/color and room/attic/mask.
    const std::string base = "room/" + room.roomId + "/";
    const RoomDefinition* definition = &room;  // data assets live for the run
    return {lumi::DrawnPictures::Register(base + "gray", [definition] { return PaintGray(*definition); }),
            lumi::DrawnPictures::Register(base + "color", [definition] { return PaintColor(*definition); }),
            lumi::DrawnPictures::Register(base + "mask", [definition] { return PaintMask(*definition); })};
}
