/*
 * Turns a byte count above the limit into a message giving both sizes, and any other count into an
 * empty string.
 */
#include "engine/data/ReadLimits.h"

namespace lumi {

std::string ReadLimits::SizeProblem(size_t bytes) {
    if (bytes <= kMaxBytes)
        return "";
    return "larger than the " + std::to_string(kMaxBytes / (1024 * 1024)) + " MiB a file may hold (" +
           std::to_string(bytes) + " bytes)";
}

}  // namespace lumi
