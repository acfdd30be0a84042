/*
 * Reads a material's named inputs without adding missing names to the maps.
 */
#include "engine/ui/Material.h"

namespace lumi {

float Material::GetFloat(const std::string& name, float fallback) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? fallback : it->second;
}

const std::string& Material::GetTexture(const std::string& name) const {
    // Static, so the returned reference stays valid after the call.
    static const std::string none;
    auto it = textures_.find(name);
    return it == textures_.end() ? none : it->second;
}

}  // namespace lumi
