#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <deque>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"
#include "engine/render/OnceWarnings.h"
#include "engine/text/RgbaImage.h"
#include "engine/ui/Image.h"

namespace lumi {

class GlyphAtlas;

// A picture on the graphics side, with what drawing it needs to know.
struct Texture {
    SDL_Texture* handle = nullptr;
    Vec2 size;
    SliceBorders borders;  // fixed edges of a nine-sliced style, in pixels
    bool capsule = false;
    float topShade = 1;
    float bottomShade = 1;
    // A region of one colour (a style's middle), which can be drawn as a plain fill.
    bool uniform = false;
    UvRect uniformRegion;
    Color uniformColor;
};

// A picture made from another: its grey tones, or its shape in white (for highlights).
enum class TextureVariant { Plain, Gray, Silhouette };

// Makes each texture once and keeps it: sprites by name ("emoji:🔩" rasterised through the emoji
// face at a few sizes, code-drawn styles, see SpriteStyles.h, and the game's DrawnPictures), their variants,
// revealed blends, and the glyph atlas pages, uploaded again whenever their version changes.
// A texture it lets go of (an old reveal, a page that grew) stays alive until ReleaseRetired, so
// a frame written before may still draw it.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture of a sprite about to be drawn at this size in output pixels (emoji and capsules
    // are made for it); none for "" and for names that cannot be drawn (each logged once).
    const Texture* Sprite(const std::string& name, Vec2 pixels,
                          TextureVariant variant = TextureVariant::Plain);
    // The base sprite with `reveal` showing through where the mask (a sprite's brightness; none:
    // bottom to top) is below the progress, with a soft edge. Progress is kept in 64 steps.
    const Texture* Reveal(const std::string& base, const std::string& reveal, const std::string& mask,
                          float progress, Vec2 pixels);
    // The texture of an atlas page, refreshed when the page changed since it was last uploaded.
    const Texture* AtlasPage(const GlyphAtlas& atlas, int page);

    // Changes whenever a texture is made, refreshed or let go of.
    uint64_t Version() const { return version_; }
    // Frees the textures let go of since the last call.
    void ReleaseRetired();

private:
    struct Source {
        RgbaImage image;
        Texture texture;  // the plain variant
    };
    struct PageTexture {
        Texture texture;
        uint64_t version = 0;
    };

    const Source* SourceOf(const std::string& name, Vec2 pixels);
    std::unique_ptr<Source> Make(const std::string& name, Vec2 pixels);
    // A texture of the image, with the drawing notes of `like` (slicing, shades).
    Texture Describe(const RgbaImage& image, const Texture& like);
    SDL_Texture* Upload(const RgbaImage& image);
    SDL_Texture* MakeTexture(int width, int height);
    const Texture* KeepReveal(std::string key, Texture texture);
    void Retire(SDL_Texture* texture);

    SDL_Renderer* renderer_;
    std::unordered_map<std::string, std::unique_ptr<Source>> sources_;  // null: cannot be drawn
    std::unordered_map<std::string, Texture> variants_;
    std::list<std::pair<std::string, Texture>> reveals_;  // most recently made first
    std::deque<PageTexture> pages_;                       // grows at the end, so Texture pointers stay valid
    std::vector<SDL_Texture*> retired_;
    uint64_t version_ = 0;
    OnceWarnings warnings_;
};

}  // namespace lumi
