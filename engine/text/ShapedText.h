#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace lumi {

enum class TextDirection { Ltr, Rtl };

// One glyph placed on its line. x is the pen position from the line's left end plus the
// shaper's offset, y the offset above the baseline (y up), both in pixels at the shaped size.
// cluster is the index of the first code point of the input string the glyph stands for.
struct ShapedGlyph {
    int face = -1;
    uint32_t glyph = 0;
    float x = 0;
    float y = 0;
    float advance = 0;
    uint32_t cluster = 0;
};

// A line's glyphs in visual order, left to right.
struct ShapedLine {
    std::vector<ShapedGlyph> glyphs;
    float width = 0;
};

// The result of shaping one string: its lines from top to bottom. Every line has the same
// box: ascent above the baseline, descent below it, lineHeight from one baseline to the next.
struct ShapedText {
    std::vector<ShapedLine> lines;
    int pixelSize = 0;
    float ascent = 0;
    float descent = 0;
    float lineHeight = 0;
    // Widest line by the height of all lines.
    Vec2 size;
};

}  // namespace lumi
