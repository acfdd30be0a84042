/*
 * Keeps a list of padded holes in a veil and turns it into rectangles and hit answers on demand.
 * No rectangle is cached: hit tests ask for them afresh, so a moved target counts at once, and the
 * frame update only drops entries whose target is gone.
 */
#include "engine/ui/CutoutOverlay.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace lumi {

int CutoutOverlay::AddCutout(RectTransform& target, Vec2 padding) {
    cutouts_.push_back({nextId_, &target.GetObject(), padding});
    // Ids are not reused, so removing the same id twice, or after its target died, does nothing.
    return nextId_++;
}

void CutoutOverlay::RemoveCutout(int id) {
    std::erase_if(cutouts_, [id](const Cutout& c) { return c.id == id; });
}

std::vector<Rect> CutoutOverlay::CutoutRects() const {
    std::vector<lumi::Rect> rects;
    for (const Cutout& cutout : cutouts_) {
        Object* target = cutout.target.Get();
        if (!target || !target->ActiveInHierarchy())
            continue;
        lumi::Rect bounds = target->Rect().WorldRect();
        // A target at x 100, 50 wide, with padding 10 gives a hole at x 90, 70 wide.
        rects.push_back({bounds.x - cutout.padding.x, bounds.y - cutout.padding.y,
                         bounds.width + 2 * cutout.padding.x, bounds.height + 2 * cutout.padding.y});
    }
    return rects;
}

bool CutoutOverlay::IsRaycastHit(Vec2 screen) const {
    if (!Graphic::IsRaycastHit(screen))
        return false;
    std::vector<lumi::Rect> holes = CutoutRects();
    return std::none_of(holes.begin(), holes.end(),
                        [&](const lumi::Rect& hole) { return hole.Contains(screen); });
}

void CutoutOverlay::Awake() {
    Rect().Stretch();
}

void CutoutOverlay::Update() {
    std::erase_if(cutouts_, [](const Cutout& c) { return !c.target; });
}

}  // namespace lumi
