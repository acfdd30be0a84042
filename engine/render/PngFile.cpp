#include "engine/render/PngFile.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/data/FileIO.h"

namespace lumi {

bool SavePng(const RgbaImage& image, const std::filesystem::path& file) {
    if (image.Empty())
        return false;
    if (file.has_parent_path() && !FileIO::CreateFolders(file.parent_path()))
        return false;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels.data()), image.width,
                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error("[Render] Could not prepare " + file.string() + ": " + SDL_GetError());
        return false;
    }
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    const bool written = IMG_SavePNG(surface, temporary.c_str()) == 0;
    SDL_FreeSurface(surface);
    std::error_code error;
    if (written)
        std::filesystem::rename(temporary, file, error);
    if (!written || error) {
        Log::Error("[Render] Could not write " + file.string() + ": " +
                   (written ? error.message() : IMG_GetError()));
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

std::optional<RgbaImage> LoadPng(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        Log::Error("[Render] Could not read " + file.string() + ": " + IMG_GetError());
        return std::nullopt;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Error("[Render] Could not convert " + file.string() + ": " + SDL_GetError());
        return std::nullopt;
    }
    RgbaImage image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(image.At(0, y), static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch, rgba->w * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace lumi
