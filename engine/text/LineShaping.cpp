/*
 * Turns code points into placed glyphs with libraqm, and turns a shaped line back into a width for
 * each code point. ShapeLine gives raqm the text and one FreeType face per run, lays it out, then
 * matches the face of each glyph back to its library number and pixel scale. The cluster numbers
 * it writes count from the start of the whole input. AdvancesByCodePoint undoes that shift, so it
 * needs the same clusterBase as the ShapeLine call that made the line.
 */
#include "engine/text/LineShaping.h"

#include <raqm.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/text/FontLibrary.h"

namespace lumi {
namespace {

struct RaqmDeleter {
    void operator()(raqm_t* rq) const { raqm_destroy(rq); }
};
using RaqmPtr = std::unique_ptr<raqm_t, RaqmDeleter>;

// Links the FT_Face that raqm reports on a glyph to the face number kept in ShapedGlyph.
struct FaceUse {
    FT_Face ft = nullptr;
    int face = -1;
    float scale = 1;  // 26.6 units of this face to pixels at the wanted size
};

// Hands each run of one face to raqm; answers the faces used.
std::vector<FaceUse> AssignFaces(raqm_t* rq, const FontLibrary& fonts, std::span<const int> faces,
                                 int pixelSize) {
    std::vector<FaceUse> used;
    size_t runStart = 0;
    // Goes one step past the end so that the last run is closed too: faces {2, 2, 5} give run [0,
    // 2) at i = 2 and run [2, 3) at i = 3.
    for (size_t i = 1; i <= faces.size(); ++i) {
        if (i < faces.size() && faces[i] == faces[runStart])
            continue;
        const int face = faces[runStart];
        FT_Face ft = fonts.Prepare(face, pixelSize);
        raqm_set_freetype_face_range(rq, ft, runStart, i - runStart);
        bool known = false;
        for (const FaceUse& use : used)
            known = known || use.face == face;
        // A face that comes back after another one starts a new range for raqm but keeps its
        // single entry here.
        if (!known)
            used.push_back({ft, face, fonts.ScaleFor(face, pixelSize) / 64.f});
        runStart = i;
    }
    return used;
}

const FaceUse* FindUse(const std::vector<FaceUse>& used, FT_Face ft) {
    for (const FaceUse& use : used) {
        if (use.ft == ft)
            return &use;
    }
    return nullptr;
}

}  // namespace

ShapedLine ShapeLine(const FontLibrary& fonts, std::u32string_view text, std::span<const int> faces,
                     TextDirection direction, int pixelSize, uint32_t clusterBase) {
    ShapedLine line;
    if (text.empty())
        return line;
    RaqmPtr rq(raqm_create());
    const bool rtl = direction == TextDirection::Rtl;
    // The checks short-circuit, so a null rq never reaches a raqm call. The language is set for
    // right-to-left text only.
    const bool ready =
        rq && raqm_set_text(rq.get(), reinterpret_cast<const uint32_t*>(text.data()), text.size()) &&
        raqm_set_par_direction(rq.get(), rtl ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR) &&
        (!rtl || raqm_set_language(rq.get(), "fa", 0, text.size())) && raqm_set_invisible_glyph(rq.get(), -1);
    if (!ready) {
        Log::Error("[Text] libraqm refused a text of " + std::to_string(text.size()) + " characters");
        return line;
    }
    const std::vector<FaceUse> used = AssignFaces(rq.get(), fonts, faces, pixelSize);
    if (!raqm_layout(rq.get())) {
        Log::Error("[Text] libraqm could not lay out a text of " + std::to_string(text.size()) +
                   " characters");
        return line;
    }
    size_t count = 0;
    const raqm_glyph_t* glyphs = raqm_get_glyphs(rq.get(), &count);
    line.glyphs.reserve(count);
    float pen = 0;
    for (size_t i = 0; i < count; ++i) {
        const raqm_glyph_t& g = glyphs[i];
        // A glyph whose face was not handed out by AssignFaces is dropped and does not move the
        // pen.
        const FaceUse* use = FindUse(used, g.ftface);
        if (!use)
            continue;
        const float advance = static_cast<float>(g.x_advance) * use->scale;
        line.glyphs.push_back({use->face, g.index, pen + static_cast<float>(g.x_offset) * use->scale,
                               static_cast<float>(g.y_offset) * use->scale, advance,
                               clusterBase + g.cluster});
        // Only the advance moves the pen; the offsets shift a single glyph and leave its followers
        // where they are.
        pen += advance;
    }
    line.width = pen;
    return line;
}

std::vector<float> AdvancesByCodePoint(const ShapedLine& line, size_t length, uint32_t clusterBase) {
    std::vector<float> advances(length, 0.f);
    for (const ShapedGlyph& glyph : line.glyphs) {
        // The subtraction is unsigned, so a cluster below clusterBase wraps to a huge index and
        // the range check drops it. Glyphs that share a cluster add up in one slot.
        const size_t index = glyph.cluster - clusterBase;
        if (index < length)
            advances[index] += glyph.advance;
    }
    return advances;
}

}  // namespace lumi
