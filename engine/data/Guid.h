#pragma once

#include <string>

namespace lumi {

// Random identifiers for stored things (inventory items and the like).
class Guid {
public:
    // A random version-4 GUID in its 36-character form, lowercase: 8-4-4-4-12 hex digits.
    static std::string New();
};

}  // namespace lumi
