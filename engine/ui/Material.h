#pragma once

#include <map>
#include <string>
#include <utility>

namespace lumi {

// How a graphic is drawn beyond its colour: an effect the renderer knows by name ("grayscale",
// "reveal", "shine", ...) and the effect's named inputs, numbers ("_GrayscaleAmount") and
// textures given as sprite names ("_MainTex"). A plain value: a copy is an independent material.
class Material {
public:
    Material() = default;
    explicit Material(std::string effect) : effect_(std::move(effect)) {}

    const std::string& Effect() const { return effect_; }
    void SetEffect(std::string effect) { effect_ = std::move(effect); }

    bool HasFloat(const std::string& name) const { return floats_.contains(name); }
    // The number under the name, or the fallback when it was never set.
    float GetFloat(const std::string& name, float fallback = 0) const;
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }

    bool HasTexture(const std::string& name) const { return textures_.contains(name); }
    // The sprite name under the name, or "" when it was never set.
    const std::string& GetTexture(const std::string& name) const;
    void SetTexture(const std::string& name, std::string sprite) { textures_[name] = std::move(sprite); }

    const std::map<std::string, float>& Floats() const { return floats_; }
    const std::map<std::string, std::string>& Textures() const { return textures_; }

    bool operator==(const Material&) const = default;

private:
    std::string effect_;
    std::map<std::string, float> floats_;
    std::map<std::string, std::string> textures_;
};

}  // namespace lumi
