#pragma once

#include <string>
#include <unordered_set>

#include "engine/core/Log.h"

namespace lumi {

// Warnings about what cannot be drawn, each logged the first time only: drawing runs every frame,
// the log should not.
class OnceWarnings {
public:
    // Logs the message unless one was already logged under this key.
    void Warn(const std::string& key, const std::string& message) {
        if (keys_.insert(key).second)
            Log::Warning(message);
    }

private:
    std::unordered_set<std::string> keys_;
};

}  // namespace lumi
