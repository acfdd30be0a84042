#pragma once

#include <filesystem>
#include <optional>

#include "engine/text/RgbaImage.h"

namespace lumi {

// Writes the image as a PNG, crash-safe like every file write (see FileIO::WriteAtomically),
// creating missing folders. Failures are logged and leave any old file as it was.
bool SavePng(const RgbaImage& image, const std::filesystem::path& file);
// Reads a PNG (or any picture SDL_image knows) as straight RGBA; none, logged, when it cannot.
std::optional<RgbaImage> LoadPng(const std::filesystem::path& file);

}  // namespace lumi
