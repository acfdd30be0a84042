#pragma once

#include <string_view>

#include "engine/text/RgbaImage.h"

namespace lumi {

class TextShaper;

// Draws a short string, typically one emoji ("🔩", or a sequence such as a flag), as a
// size x size straight-alpha RGBA picture: its ink scaled to fit and centred. Colour glyphs are
// drawn from the emoji face's own strike and scaled once. Empty when nothing could be drawn.
RgbaImage RasterizeEmoji(TextShaper& shaper, std::string_view text, int size);
RgbaImage RasterizeEmoji(std::string_view text, int size);

}  // namespace lumi
