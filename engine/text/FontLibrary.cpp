/*
 * Keeps an ordered table of FreeType faces and answers which face draws a character and at what
 * scale. A face that fails to load keeps its slot with a null handle, so indices always match the
 * table. Prepare resizes the shared FreeType face even though it is const, so metrics and glyphs
 * must be read before the same face is prepared at another size.
 */
#include "engine/text/FontLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>

#include "engine/core/Log.h"
#include "engine/text/Unicode.h"

namespace lumi {
namespace {

constexpr const char* kFontDir = "/usr/share/fonts/truetype/noto/";
constexpr const char* kSymbolsFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// FreeType's 26.6 fixed point has 64 units to the pixel, so 96 is 1.5 pixels.
float Pixels(FT_Pos value26dot6) {
    return static_cast<float>(value26dot6) / 64.f;
}

}  // namespace

std::vector<FaceSpec> FontLibrary::DefaultFaces() {
    // The Persian face is Noto Sans Arabic; its UI cut would fit labels tighter where installed.
    // DejaVu Sans comes last for the arrows and signs the Noto text faces lack.
    return {
        {"Persian", std::string(kFontDir) + "NotoSansArabic-Regular.ttf"},
        {"Latin", std::string(kFontDir) + "NotoSans-Regular.ttf"},
        {"Emoji", std::string(kFontDir) + "NotoColorEmoji.ttf"},
        {"Symbols", kSymbolsFont},
    };
}

FontLibrary& FontLibrary::Shared() {
    static FontLibrary library(DefaultFaces());
    return library;
}

FontLibrary::FontLibrary(std::vector<FaceSpec> faces) {
    if (FT_Init_FreeType(&library_) != 0) {
        Log::Error("[Text] FreeType could not start; texts will be empty");
        library_ = nullptr;
    }
    for (FaceSpec& spec : faces) {
        // Stored before loading, so Load fills in the table's own entry; without FreeType the
        // entry simply stays unloaded.
        faces_.push_back({std::move(spec)});
        if (library_)
            Load(faces_.back());
    }
}

FontLibrary::~FontLibrary() {
    // Faces go before the library, because FT_Done_FreeType destroys the faces still open and
    // would leave these handles dangling.
    for (Face& face : faces_) {
        if (face.face)
            FT_Done_Face(face.face);
    }
    if (library_)
        FT_Done_FreeType(library_);
}

void FontLibrary::Load(Face& face) {
    if (FT_New_Face(library_, face.spec.path.c_str(), 0, &face.face) != 0) {
        Log::Error("[Text] Could not load the " + face.spec.name + " face from " + face.spec.path);
        face.face = nullptr;
        return;
    }
    // Scalable faces leave here with colour false and strikeSize 0, which is why ScaleFor gives
    // them 1 and NativeSize 0.
    if (FT_IS_SCALABLE(face.face))
        return;
    // A bitmap face: take its largest strike and scale glyphs from it.
    int best = -1;
    for (int i = 0; i < face.face->num_fixed_sizes; ++i) {
        if (best < 0 || face.face->available_sizes[i].y_ppem > face.face->available_sizes[best].y_ppem)
            best = i;
    }
    if (best < 0 || FT_Select_Size(face.face, best) != 0) {
        Log::Error("[Text] The " + face.spec.name + " face has no usable size: " + face.spec.path);
        // Clearing the handle makes IsLoaded false, so characters fall through to other faces.
        FT_Done_Face(face.face);
        face.face = nullptr;
        return;
    }
    face.colour = FT_HAS_COLOR(face.face);
    face.strikeSize = Pixels(face.face->available_sizes[best].y_ppem);
}

bool FontLibrary::IsLoaded(int face) const {
    // The range test comes first, so -1 is a valid question and gives false.
    return face >= 0 && face < FaceCount() && faces_[face].face;
}

bool FontLibrary::AnyLoaded() const {
    return FirstLoaded() >= 0;
}

int FontLibrary::FirstLoaded() const {
    for (int i = 0; i < FaceCount(); ++i) {
        if (faces_[i].face)
            return i;
    }
    return -1;
}

bool FontLibrary::IsColour(int face) const {
    return IsLoaded(face) && faces_[face].colour;
}

bool FontLibrary::Covers(int face, char32_t cp) const {
    // FreeType returns index 0 for a character the face has no glyph for.
    return IsLoaded(face) && FT_Get_Char_Index(faces_[face].face, cp) != 0;
}

int FontLibrary::ChooseFace(std::u32string_view text, size_t index, int previous) const {
    const char32_t cp = text[index];
    // Coverage is not checked here, so a mark is never split from its base into another face.
    if (IsLoaded(previous) && unicode::ClingsToPrevious(cp))
        return previous;
    const bool beforeEmojiSelector =
        index + 1 < text.size() && text[index + 1] == unicode::kEmojiPresentation;
    const bool afterEmojiJoiner =
        index > 0 && text[index - 1] == unicode::kZeroWidthJoiner && IsColour(previous);
    // A "1" followed by U+FE0F takes a colour face that has it, although a text face stands
    // earlier in the table. If no colour face has it, the ordinary rules below apply.
    if (beforeEmojiSelector || afterEmojiJoiner) {
        for (int i = 0; i < FaceCount(); ++i) {
            if (IsColour(i) && Covers(i, cp))
                return i;
        }
    }
    // A colour face is not kept, otherwise digits after an emoji could stay in the emoji face.
    if (IsLoaded(previous) && !IsColour(previous) && Covers(previous, cp))
        return previous;
    for (int i = 0; i < FaceCount(); ++i) {
        if (Covers(i, cp))
            return i;
    }
    return FirstLoaded();
}

FT_FaceRec_* FontLibrary::Prepare(int face, int pixelSize) const {
    if (!IsLoaded(face))
        return nullptr;
    FT_Face ft = faces_[face].face;
    // A bitmap face stays on the strike selected in Load; callers make up the difference with
    // ScaleFor.
    if (FT_IS_SCALABLE(ft) && ft->size->metrics.y_ppem != pixelSize) {
        FT_Set_Pixel_Sizes(ft, 0, static_cast<FT_UInt>(pixelSize));
    }
    return ft;
}

float FontLibrary::ScaleFor(int face, int pixelSize) const {
    if (!IsLoaded(face) || faces_[face].strikeSize <= 0)
        return 1.f;
    // A strike of 100 asked for at 25 pixels gives 0.25.
    return static_cast<float>(pixelSize) / faces_[face].strikeSize;
}

int FontLibrary::NativeSize(int face) const {
    return IsLoaded(face) ? static_cast<int>(std::lround(faces_[face].strikeSize)) : 0;
}

FaceMetrics FontLibrary::Metrics(int face, int pixelSize) const {
    FT_Face ft = Prepare(face, pixelSize);
    if (!ft)
        return {};
    const float scale = ScaleFor(face, pixelSize);
    const FT_Size_Metrics& m = ft->size->metrics;
    // FreeType's descender is negative below the baseline, so it is negated to give a positive
    // descent.
    return {Pixels(m.ascender) * scale, -Pixels(m.descender) * scale, Pixels(m.height) * scale};
}

FaceMetrics FontLibrary::LineMetrics(int pixelSize) const {
    return Metrics(FirstLoaded(), pixelSize);
}

}  // namespace lumi
