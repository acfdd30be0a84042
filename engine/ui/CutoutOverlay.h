#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace lumi {

class RectTransform;

// A dark veil over its parent's whole rectangle with rectangular holes. Each hole follows
// another rectangle (its world bounds, grown by a padding on every side) wherever it moves;
// a hole whose target is destroyed goes away, one whose target is hidden is closed while it is.
// Inside a hole the veil is no hit target, so the pointer reaches whatever lies below,
// in this canvas or another; elsewhere the veil takes the hit.
class CutoutOverlay : public Graphic {
public:
    CutoutOverlay() { SetColor({0, 0, 0, 0.7f}); }

    // Returns an id for RemoveCutout.
    int AddCutout(RectTransform& target, Vec2 padding = {});
    void RemoveCutout(int id);
    void ClearCutouts() { cutouts_.clear(); }

    // The open holes now, in world (screen) space.
    std::vector<lumi::Rect> CutoutRects() const;

    bool IsRaycastHit(Vec2 screen) const override;

protected:
    // The veil covers its parent.
    void Awake() override;
    void Update() override;

private:
    struct Cutout {
        int id;
        Ref<Object> target;
        Vec2 padding;
    };
    std::vector<Cutout> cutouts_;
    int nextId_ = 1;
};

}  // namespace lumi
