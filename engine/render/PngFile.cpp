/*
 * Saving encodes the whole PNG into a byte string in memory first and then hands it to FileIO, so
 * a failed encoding leaves the file untouched. Loading lets SDL_image decode the file, converts
 * the surface to RGBA and copies it row by row into an RgbaImage. SDL surfaces and streams are
 * released on the failing paths as well.
 */
#include "engine/render/PngFile.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/FileIO.h"

namespace lumi {
namespace {

// The stream keeps the string's address, so the string must outlive it.
std::string& BytesOf(SDL_RWops* stream) {
    return *static_cast<std::string*>(stream->hidden.unknown.data1);
}

// A write-only SDL stream that appends to a byte string.
SDL_RWops* OpenByteWriter(std::string& bytes) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream)
        return nullptr;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &bytes;
    stream->size = [](SDL_RWops* self) -> Sint64 { return static_cast<Sint64>(BytesOf(self).size()); };
    stream->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        // Moving by 0 from the current position is how SDL_RWtell asks where it is: at the end,
        // since writes append. Other seeks fail, as SDL_SetError returns -1.
        if (whence == RW_SEEK_CUR && offset == 0)
            return static_cast<Sint64>(BytesOf(self).size());
        return SDL_SetError("a PNG is written front to back only");
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        BytesOf(self).append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream->close = [](SDL_RWops* self) -> int {
        // Frees the stream alone; the bytes stay with the caller.
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

// The image's PNG file contents; none, logged, when SDL cannot make them.
std::optional<std::string> EncodePng(const RgbaImage& image, const std::filesystem::path& file) {
    // The surface borrows the image's pixels without copying them, so the image must outlive it.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels.data()), image.width,
                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    std::string bytes;
    SDL_RWops* stream = surface ? OpenByteWriter(bytes) : nullptr;
    // The 0 leaves the stream open, to be closed below.
    const bool encoded = stream && IMG_SavePNG_RW(surface, stream, 0) == 0;
    if (stream)
        SDL_RWclose(stream);
    if (surface)
        SDL_FreeSurface(surface);
    if (!encoded) {
        Log::Error("[Render] Could not make the PNG for " + file.string() + ": " + SDL_GetError());
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

bool SavePng(const RgbaImage& image, const std::filesystem::path& file) {
    if (image.Empty())
        return false;
    const std::optional<std::string> png = EncodePng(image, file);
    return png && FileIO::WriteAtomically(file, *png);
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
        // The surface may pad its rows: pitch can exceed w * 4, so one copy of the whole block
        // could shear the picture.
        std::memcpy(image.At(0, y), static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch, rgba->w * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace lumi
