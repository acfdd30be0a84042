#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Material.h"

namespace lumi {

class Canvas;

// Base of every component that draws in a canvas (images, texts, particles, overlays). It holds
// what they share: a colour, an optional material and whether it is a target of pointer hits.
// DrawList walks the graphics in draw order; the event system hit-tests them in reverse.
class Graphic : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }

    // A hit target takes pointer hits and so hides whatever lies below it from the pointer.
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    // The material is the graphic's own: setting one stores a copy.
    const Material* GetMaterial() const { return material_ ? &*material_ : nullptr; }
    Material* GetMaterial() { return material_ ? &*material_ : nullptr; }
    void SetMaterial(const Material& material) { material_ = material; }
    void ClearMaterial() { material_.reset(); }

    // The nearest canvas at or above this object; none when the graphic is outside any canvas
    // (it is then neither drawn nor hit).
    Canvas* GetCanvas() const;

    // Whether a screen point is on this graphic, its clipping aside. Default: inside its rectangle.
    virtual bool IsRaycastHit(Vec2 screen) const;

protected:
    explicit Graphic(bool raycastTarget = true) : raycastTarget_(raycastTarget) {}

private:
    Color color_ = Color::White();
    std::optional<Material> material_;
    bool raycastTarget_;
};

}  // namespace lumi
