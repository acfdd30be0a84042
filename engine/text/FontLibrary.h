#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace lumi {

// One face of the font table. Faces are tried in table order for each character.
struct FaceSpec {
    std::string name;
    std::string path;
};

// Metrics of a face at a pixel size, in pixels (descent is positive, below the baseline).
struct FaceMetrics {
    float ascent = 0;
    float descent = 0;
    float lineHeight = 0;
};

// Owns FreeType and the game's faces, loaded once. A face whose file is missing or broken is
// logged and left out; characters then fall to the next face that has them.
class FontLibrary {
public:
    // The game's faces: Persian first, then the Latin and emoji fallbacks.
    static std::vector<FaceSpec> DefaultFaces();
    // The process-wide library with the default faces, loaded on first use.
    static FontLibrary& Shared();

    explicit FontLibrary(std::vector<FaceSpec> faces);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    int FaceCount() const { return static_cast<int>(faces_.size()); }
    bool IsLoaded(int face) const;
    bool AnyLoaded() const;
    const FaceSpec& Spec(int face) const { return faces_[face].spec; }
    // A colour bitmap face (emoji): drawn from a fixed strike scaled to the wanted size.
    bool IsColour(int face) const;
    bool Covers(int face, char32_t cp) const;

    // The face for text[index], given the face chosen for the character before it (-1 at the
    // start). Marks and joiners stay with that face. A character asking for emoji presentation
    // (followed by U+FE0F, or joined to an emoji by U+200D) takes a colour face that has it.
    // Otherwise the previous face keeps any character it covers unless it is a colour face;
    // then the first face in the table that covers it wins, and when none does the first loaded
    // face (which shows its missing-glyph box). -1 when no face is loaded.
    int ChooseFace(std::u32string_view text, size_t index, int previous) const;

    // The FreeType face, sized for drawing and shaping at this pixel size (a colour face keeps
    // its strike; multiply its metrics by ScaleFor). Null when the face is not loaded.
    FT_FaceRec_* Prepare(int face, int pixelSize) const;
    // Pixel size divided by the size FreeType reports the prepared face at.
    float ScaleFor(int face, int pixelSize) const;
    // The pixel size a bitmap face is drawn at without scaling; 0 for a scalable face.
    int NativeSize(int face) const;
    FaceMetrics Metrics(int face, int pixelSize) const;
    // Metrics of the first loaded face: the line box of every text.
    FaceMetrics LineMetrics(int pixelSize) const;
    int FirstLoaded() const;

private:
    struct Face {
        FaceSpec spec;
        FT_FaceRec_* face = nullptr;
        bool colour = false;
        float strikeSize = 0;  // pixels per em of the chosen fixed strike
    };

    void Load(Face& face);

    FT_LibraryRec_* library_ = nullptr;
    std::vector<Face> faces_;
};

}  // namespace lumi
