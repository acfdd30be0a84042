/*
 * Finds the canvas by searching up from the graphic's own object, and hit-tests against its
 * rectangle alone.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace lumi {

Canvas* Graphic::GetCanvas() const {
    return GetObject().GetComponentInParent<Canvas>();
}

bool Graphic::IsRaycastHit(Vec2 screen) const {
    return Rect().ContainsScreenPoint(screen);
}

}  // namespace lumi
