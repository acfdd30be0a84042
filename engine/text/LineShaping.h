#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/text/ShapedText.h"

namespace lumi {

class FontLibrary;

// Shapes one line with libraqm: faces[i] is the face of text[i], clusterBase the index of
// text[0] in the whole input. Invisible characters (ZWNJ and the like) leave no glyph.
ShapedLine ShapeLine(const FontLibrary& fonts, std::u32string_view text, std::span<const int> faces,
                     TextDirection direction, int pixelSize, uint32_t clusterBase);

// The width each code point of a shaped line takes (a ligature's width goes to its first one).
std::vector<float> AdvancesByCodePoint(const ShapedLine& line, size_t length, uint32_t clusterBase);

}  // namespace lumi
