#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Math.h"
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
};

// A picture made from another: its grey tones, or its shape in white (for highlights).
enum class TextureVariant { Plain, Gray, Silhouette };

// Makes each texture once and keeps it: sprites by name ("emoji:🔩" rasterised through the emoji
// face at a few sizes, code-drawn styles, see SpriteStyles.h), their variants, revealed blends,
// and the glyph atlas pages, uploaded again whenever their version changes.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture of a sprite about to be drawn `pixels` across; none for "" and for names that
    // cannot be drawn (each logged once).
    const Texture* Sprite(const std::string& name, float pixels, TextureVariant variant = TextureVariant::Plain);
    // The base sprite with `reveal` showing through where the mask (a sprite's brightness; none:
    // bottom to top) is below the progress, with a soft edge. Progress is kept in 64 steps.
    const Texture* Reveal(const std::string& base, const std::string& reveal, const std::string& mask, float progress,
                          float pixels);
    // The texture of an atlas page, refreshed when the page changed since it was last uploaded.
    SDL_Texture* AtlasPage(const GlyphAtlas& atlas, int page);

private:
    struct Source {
        RgbaImage image;
        Texture texture;  // the plain variant
    };
    struct PageTexture {
        SDL_Texture* handle = nullptr;
        int width = 0;
        int height = 0;
        uint64_t version = 0;
    };

    const Source* SourceOf(const std::string& name, float pixels);
    std::unique_ptr<Source> Make(const std::string& name, int bucket);
    SDL_Texture* Upload(const RgbaImage& image);
    SDL_Texture* MakeTexture(int width, int height);
    void WarnOnce(const std::string& name, const std::string& message);
    const Texture* KeepReveal(std::string key, Texture texture);

    SDL_Renderer* renderer_;
    std::unordered_map<std::string, std::unique_ptr<Source>> sources_;  // null: cannot be drawn
    std::unordered_map<std::string, Texture> variants_;
    std::list<std::pair<std::string, Texture>> reveals_;  // most recently made first
    std::vector<PageTexture> pages_;
    std::unordered_set<std::string> reported_;
};

}  // namespace lumi
