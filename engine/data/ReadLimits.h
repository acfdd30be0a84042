#pragma once

#include <cstddef>
#include <string>

namespace lumi {

// How much the game agrees to read from one file or JSON text: far above anything it writes or
// ships (a full save file is tens of kilobytes, nested a few levels), yet low enough that a
// damaged or hostile file cannot exhaust the memory or the stack. FileIO::Read refuses a larger
// file and Json::Parse a larger or deeper text, with a message naming the limit; every reader
// treats that as an unreadable file.
struct ReadLimits {
    static constexpr size_t kMaxBytes = 16 * 1024 * 1024;
    static constexpr int kMaxJsonDepth = 64;

    // Why `bytes` is too many, or "" when it is not.
    static std::string SizeProblem(size_t bytes);
};

}  // namespace lumi
