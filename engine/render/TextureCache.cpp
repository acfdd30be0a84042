/*
 * Creates, caches and frees the SDL textures that drawing needs. A request by name passes through
 * SourceOf, which on a miss has Make produce the pixels and Describe upload them; the pixels are
 * kept beside the texture, because variants and reveals are computed from them. Atlas pages take a
 * separate path that rewrites a texture in place when its page's version moves on. Replaced or
 * evicted handles wait in a retired list until ReleaseRetired, and version_ rises with each upload
 * and each retirement.
 */
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/SpriteStyles.h"
#include "engine/text/EmojiImage.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/DrawnPictures.h"

namespace lumi {
namespace {

constexpr std::string_view kEmojiPrefix = "emoji:";
// Emoji are rasterised at the first of these at least as large as they are drawn.
constexpr std::array<int, 7> kEmojiSizes{32, 48, 64, 96, 128, 192, 256};
// Step 0 and step 64 both count, so one full reveal can ask for 65 different pictures.
constexpr int kRevealSteps = 64;
constexpr float kRevealSoftness = 0.08f;
constexpr size_t kMaxReveals = 48;
// Textures are kept in the format the software renderer draws into, so blits need no conversion.
constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;

// Copies tightly packed RGBA rows into a texture of kTextureFormat.
void Write(SDL_Texture* texture, const uint8_t* rgba, int width, int height) {
    // Both formats take four bytes per pixel and rows have no padding, so the pitch is width * 4
    // on either side. The texture must have exactly this width and height, since the null
    // rectangle updates all of it.
    std::vector<uint8_t> converted(static_cast<size_t>(width) * height * 4);
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, rgba, width * 4, kTextureFormat,
                      converted.data(), width * 4);
    SDL_UpdateTexture(texture, nullptr, converted.data(), width * 4);
}

bool IsEmoji(const std::string& name) {
    return name.starts_with(kEmojiPrefix);
}

// The longer side decides: 50 by 70 pixels gives 96. Anything above 256 also gets 256 and is
// scaled up when drawn.
int EmojiSize(Vec2 pixels) {
    for (int size : kEmojiSizes) {
        if (std::max(pixels.x, pixels.y) <= size)
            return size;
    }
    return kEmojiSizes.back();
}

// Pictures drawn for the size they are shown at are kept apart by that size.
std::string SourceKey(const std::string& name, Vec2 pixels) {
    if (IsEmoji(name))
        return name + '@' + std::to_string(EmojiSize(pixels));
    // The shorter side is rounded the same way DrawStyle rounds it, so a key stands for one drawn
    // radius: "button:pill" at 200 by 50 becomes "button:pill@56", with a radius of 28.
    if (IsCapsuleStyle(name))
        return name + '@' + std::to_string(CapsuleHeightStep(std::min(pixels.x, pixels.y)));
    return name;
}

float Luminance(const uint8_t* p) {
    return (0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2]) / 255;
}

RgbaImage MakeVariant(const RgbaImage& source, TextureVariant variant) {
    RgbaImage out = source;
    for (size_t i = 0; i + 3 < out.pixels.size(); i += 4) {
        uint8_t* p = &out.pixels[i];
        // Alpha is left as it is, so both variants keep the outline and soft edges of the source.
        // Pure red turns into grey 76 (0.299 * 255), or into 255 for a silhouette.
        const uint8_t value =
            variant == TextureVariant::Gray ? static_cast<uint8_t>(std::lround(Luminance(p) * 255)) : 255;
        p[0] = p[1] = p[2] = value;
    }
    return out;
}

// The pixel of an image nearest a point given in unit coordinates.
const uint8_t* Sample(const RgbaImage& image, float u, float v) {
    // The clamp catches u = 1, which would land one past the last column. The image must not be
    // empty; sources meet this, as Make drops those without an uploaded texture.
    const int x = std::clamp(static_cast<int>(u * image.width), 0, image.width - 1);
    const int y = std::clamp(static_cast<int>(v * image.height), 0, image.height - 1);
    return image.At(x, y);
}

RgbaImage RevealComposite(const RgbaImage* base, const RgbaImage* reveal, const RgbaImage* mask,
                          float progress) {
    // At least one of base and reveal must be given. The result takes the base's size when there
    // is one, and the other images are sampled in unit coordinates, so sizes may differ.
    const RgbaImage& shape = base ? *base : *reveal;
    RgbaImage out(shape.width, shape.height);
    constexpr uint8_t kNone[4] = {0, 0, 0, 0};
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            const float u = (x + 0.5f) / out.width, v = (y + 0.5f) / out.height;
            const uint8_t* b = base ? Sample(*base, u, v) : kNone;
            const uint8_t* r = reveal ? Sample(*reveal, u, v) : kNone;
            // Low values are revealed first. Transparent parts of a mask count as dark, and
            // without a mask the bottom row, where v is close to 1, comes first.
            const float order = mask ? Luminance(Sample(*mask, u, v)) * Sample(*mask, u, v)[3] / 255 : 1 - v;
            // Stretching the progress by the softness makes both ends exact: at 0 every t is 0,
            // and at 1 the value is (1.08 - order) / 0.08, at least 1 for any order up to 1. At
            // progress 0.5, t falls from 1 to 0 between orders 0.46 and 0.54.
            const float t = Clamp01((progress * (1 + kRevealSoftness) - order) / kRevealSoftness);
            const float alpha = Lerp(b[3], r[3], t);
            uint8_t* o = out.At(x, y);
            for (int c = 0; c < 3; ++c) {
                // Colours are mixed weighted by alpha and divided by the mixed alpha afterwards,
                // so the colour of a transparent pixel does not bleed in. Opaque red fading
                // halfway to nothing gives 127.5 * 255 / 127.5 = 255, still full red at half
                // alpha.
                const float premultiplied = Lerp(b[c] * b[3] / 255.f, r[c] * r[3] / 255.f, t);
                o[c] =
                    alpha > 0
                        ? static_cast<uint8_t>(std::clamp(std::lround(premultiplied * 255 / alpha), 0L, 255L))
                        : 0;
            }
            o[3] = static_cast<uint8_t>(std::lround(alpha));
        }
    }
    return out;
}

// A sliced picture whose middle is all one colour says so, so the middle can be filled plainly.
void MarkUniformMiddle(const RgbaImage& image, Texture& texture) {
    // Without borders the whole image counts as the middle. Borders that meet or overlap leave no
    // middle, and the texture stays unmarked.
    const SliceBorders& b = texture.borders;
    const int x0 = static_cast<int>(b.left), x1 = image.width - static_cast<int>(b.right);
    const int y0 = static_cast<int>(b.top), y1 = image.height - static_cast<int>(b.bottom);
    if (x1 <= x0 || y1 <= y0)
        return;
    const uint8_t* first = image.At(x0, y0);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (!std::equal(first, first + 4, image.At(x, y)))
                return;
        }
    }
    texture.uniform = true;
    // The region is in texture coordinates, so texture.size has to be set beforehand. A 50 pixel
    // picture with borders of 24 has its middle at 24 to 26, which gives 0.48 to 0.52.
    texture.uniformRegion = {x0 / texture.size.x, y0 / texture.size.y, x1 / texture.size.x,
                             y1 / texture.size.y};
    texture.uniformColor = {first[0] / 255.f, first[1] / 255.f, first[2] / 255.f, first[3] / 255.f};
}

}  // namespace

// The cache has to be destroyed before its renderer, because SDL_DestroyRenderer frees the
// renderer's textures as well.
TextureCache::~TextureCache() {
    for (auto& [name, source] : sources_) {
        if (source)
            SDL_DestroyTexture(source->texture.handle);
    }
    for (auto& [key, texture] : variants_)
        SDL_DestroyTexture(texture.handle);
    for (auto& [key, texture] : reveals_)
        SDL_DestroyTexture(texture.handle);
    for (PageTexture& page : pages_)
        SDL_DestroyTexture(page.texture.handle);
    ReleaseRetired();
}

void TextureCache::ReleaseRetired() {
    // Call this only once no pending drawing refers to the retired handles.
    for (SDL_Texture* texture : retired_)
        SDL_DestroyTexture(texture);
    retired_.clear();
}

void TextureCache::Retire(SDL_Texture* texture) {
    retired_.push_back(texture);
    ++version_;
}

const Texture* TextureCache::Sprite(const std::string& name, Vec2 pixels, TextureVariant variant) {
    const Source* source = SourceOf(name, pixels);
    if (!source || variant == TextureVariant::Plain)
        return source ? &source->texture : nullptr;
    // Variants share the size suffix of their source, so each rasterised size gets its own grey or
    // white copy.
    const std::string key = SourceKey(name, pixels) + '#' + std::to_string(static_cast<int>(variant));
    auto it = variants_.find(key);
    if (it == variants_.end()) {
        // A failed upload is stored too, with a null handle, so later calls return nullptr without
        // trying again.
        it = variants_.emplace(key, Describe(MakeVariant(source->image, variant), source->texture)).first;
    }
    return it->second.handle ? &it->second : nullptr;
}

const Texture* TextureCache::Reveal(const std::string& base, const std::string& reveal,
                                    const std::string& mask, float progress, Vec2 pixels) {
    const int step = static_cast<int>(std::lround(Clamp01(progress) * kRevealSteps));
    // Sources live behind unique_ptr, so this pointer survives the lookups below even if they add
    // entries and rehash the map.
    const Source* baseSource = SourceOf(base, pixels);
    const Source* revealSource = SourceOf(reveal, pixels);
    if (!baseSource && !revealSource)
        return nullptr;
    const std::string key =
        SourceKey(base, pixels) + '|' + SourceKey(reveal, pixels) + '|' + mask + '|' + std::to_string(step);
    for (auto it = reveals_.begin(); it != reveals_.end(); ++it) {
        if (it->first != key)
            continue;
        // Moving a hit to the front keeps the list in order of use, so KeepReveal evicts the blend
        // unused for longest. Splicing relinks the node and leaves pointers to its Texture valid.
        reveals_.splice(reveals_.begin(), reveals_, it);
        return &reveals_.front().second;
    }
    // A mask that cannot be drawn acts like no mask: the reveal runs from bottom to top.
    const Source* maskSource = mask.empty() ? nullptr : SourceOf(mask, pixels);
    // The blend uses the rounded step, not the exact progress, so it fits every progress that
    // shares the key.
    const RgbaImage blended = RevealComposite(
        baseSource ? &baseSource->image : nullptr, revealSource ? &revealSource->image : nullptr,
        maskSource ? &maskSource->image : nullptr, static_cast<float>(step) / kRevealSteps);
    return KeepReveal(key, Describe(blended, (baseSource ? baseSource : revealSource)->texture));
}

const Texture* TextureCache::KeepReveal(std::string key, Texture texture) {
    // A failed upload is not cached and does not push out an older blend; the next request tries
    // again.
    if (!texture.handle)
        return nullptr;
    if (reveals_.size() >= kMaxReveals) {
        // Only the SDL handle outlives eviction. The Texture entry goes at once, so pointers
        // returned earlier for it must no longer be used.
        Retire(reveals_.back().second.handle);
        reveals_.pop_back();
    }
    reveals_.emplace_front(std::move(key), texture);
    return &reveals_.front().second;
}

const Texture* TextureCache::AtlasPage(const GlyphAtlas& atlas, int index) {
    if (index < 0 || index >= atlas.PageCount())
        return nullptr;
    if (static_cast<int>(pages_.size()) < atlas.PageCount())
        pages_.resize(atlas.PageCount());
    // The qualified name is needed because the method AtlasPage hides the type of the same name
    // here.
    const lumi::AtlasPage& page = atlas.Page(index);
    PageTexture& cached = pages_[index];
    Texture& texture = cached.texture;
    if (texture.handle && cached.version == page.version)
        return &texture;
    const Vec2 size{static_cast<float>(page.width), static_cast<float>(page.height)};
    // An SDL texture cannot change its size, so a page that grew needs a new one. The old handle
    // is retired because queued quads may still name it.
    if (texture.handle && !(texture.size == size)) {
        Retire(texture.handle);
        texture.handle = nullptr;
    }
    if (!texture.handle)
        texture.handle = MakeTexture(page.width, page.height);
    if (!texture.handle)
        return nullptr;
    // The cached version is recorded only after the pixels are written, so a failed creation above
    // leaves the page due for another attempt.
    Write(texture.handle, page.pixels.data(), page.width, page.height);
    ++version_;
    texture.size = size;
    cached.version = page.version;
    return &texture;
}

const TextureCache::Source* TextureCache::SourceOf(const std::string& name, Vec2 pixels) {
    if (name.empty())
        return nullptr;
    const std::string key = SourceKey(name, pixels);
    auto it = sources_.find(key);
    // Make's null result is stored as well, so a name that failed is not tried again at the same
    // size.
    if (it == sources_.end())
        it = sources_.emplace(key, Make(name, pixels)).first;
    return it->second.get();
}

std::unique_ptr<TextureCache::Source> TextureCache::Make(const std::string& name, Vec2 pixels) {
    auto source = std::make_unique<Source>();
    // The order settles name clashes: the emoji prefix comes first, then the game's drawn
    // pictures, then the built-in styles.
    if (IsEmoji(name)) {
        source->image = RasterizeEmoji(std::string_view(name).substr(kEmojiPrefix.size()), EmojiSize(pixels));
        if (source->image.Empty()) {
            warnings_.Warn(name, "[Render] The emoji of sprite '" + name +
                                     "' could not be drawn; it shows as a plain box");
            return nullptr;
        }
    } else if (DrawnPictures::Has(name)) {
        source->image = DrawnPictures::Paint(name);
        if (source->image.Empty()) {
            warnings_.Warn(
                name, "[Render] The drawn picture '" + name + "' came out empty; it shows as a plain box");
            return nullptr;
        }
    } else if (std::optional<StyleImage> style = DrawStyle(name, std::min(pixels.x, pixels.y))) {
        source->image = std::move(style->image);
        source->texture.borders = style->borders;
        source->texture.capsule = style->capsule;
        source->texture.topShade = style->topShade;
        source->texture.bottomShade = style->bottomShade;
    } else {
        warnings_.Warn(name, "[Render] Unknown sprite '" + name + "'; it shows as a plain box");
        return nullptr;
    }
    // Borders and shades were filled in above and are carried through as `like`. They must be set
    // by now, since Describe uses the borders to find the middle.
    source->texture = Describe(source->image, source->texture);
    if (!source->texture.handle)
        return nullptr;
    return source;
}

Texture TextureCache::Describe(const RgbaImage& image, const Texture& like) {
    Texture texture = like;
    texture.size = {static_cast<float>(image.width), static_cast<float>(image.height)};
    // The copied flag belongs to the other picture's pixels: a reveal can have a mixed middle
    // although its base was uniform. It is cleared and worked out anew.
    texture.uniform = false;
    MarkUniformMiddle(image, texture);
    texture.handle = Upload(image);
    return texture;
}

SDL_Texture* TextureCache::Upload(const RgbaImage& image) {
    if (image.Empty())
        return nullptr;
    SDL_Texture* texture = MakeTexture(image.width, image.height);
    if (texture) {
        Write(texture, image.pixels.data(), image.width, image.height);
        ++version_;
    }
    return texture;
}

SDL_Texture* TextureCache::MakeTexture(int width, int height) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, kTextureFormat, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) {
        warnings_.Warn("texture", std::string("[Render] A texture could not be made: ") + SDL_GetError());
        return nullptr;
    }
    // This blend mode expects straight alpha, which is what the pictures hold and why
    // RevealComposite divides by alpha again.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

}  // namespace lumi
