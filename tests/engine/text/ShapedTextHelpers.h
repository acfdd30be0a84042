#pragma once

#include <string>
#include <vector>

#include "engine/text/FontLibrary.h"
#include "engine/text/ShapedText.h"

namespace lumi::testing {

// The clusters of a line's glyphs, left to right.
inline std::vector<uint32_t> VisualClusters(const ShapedLine& line) {
    std::vector<uint32_t> clusters;
    for (const ShapedGlyph& glyph : line.glyphs)
        clusters.push_back(glyph.cluster);
    return clusters;
}

inline std::vector<uint32_t> GlyphIds(const ShapedLine& line) {
    std::vector<uint32_t> ids;
    for (const ShapedGlyph& glyph : line.glyphs)
        ids.push_back(glyph.glyph);
    return ids;
}

// The names of the faces the line's glyphs use, left to right.
inline std::vector<std::string> FaceNames(const FontLibrary& fonts, const ShapedLine& line) {
    std::vector<std::string> names;
    for (const ShapedGlyph& glyph : line.glyphs)
        names.push_back(fonts.Spec(glyph.face).name);
    return names;
}

}  // namespace lumi::testing
