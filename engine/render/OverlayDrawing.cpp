/*
 * Draws a tinted veil over a rectangle, leaving out the holes, as a set of plain cells that do not
 * overlap. Overlap would show in a translucent tint, as the shared pixels would be blended twice.
 */
#include <algorithm>
#include <vector>

#include "engine/render/GraphicDrawing.h"
#include "engine/ui/CutoutOverlay.h"
#include "engine/ui/RectTransform.h"

namespace lumi {
namespace {

std::vector<float> SortedUnique(std::vector<float> values) {
    std::sort(values.begin(), values.end());
    // Holes that share an edge, or touch the veil's border, give the same coordinate twice; kept,
    // it would make cells of no width.
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

bool InsideAny(const std::vector<Rect>& holes, Vec2 point) {
    return std::any_of(holes.begin(), holes.end(), [&](const Rect& hole) { return hole.Contains(point); });
}

}  // namespace

// The veil is cut along every hole edge into a grid; the cells outside the holes are drawn.
void DrawCutoutOverlay(DrawContext& context, const CutoutOverlay& overlay, const DrawEntry& entry) {
    const Color tint = TintOf(overlay, entry);
    if (tint.a <= 0)
        return;
    const Rect area = overlay.Rect().WorldRect();
    std::vector<Rect> holes;
    std::vector<float> xs{area.x, area.x + area.width}, ys{area.y, area.y + area.height};
    for (const Rect& hole : overlay.CutoutRects()) {
        // Cutting holes to the veil first keeps grid lines, and so cells, from falling outside it.
        const Rect inside = Rect::Intersect(hole, area);
        if (inside.width <= 0 || inside.height <= 0)
            continue;
        holes.push_back(inside);
        xs.insert(xs.end(), {inside.x, inside.x + inside.width});
        ys.insert(ys.end(), {inside.y, inside.y + inside.height});
    }
    xs = SortedUnique(std::move(xs));
    ys = SortedUnique(std::move(ys));
    for (size_t row = 0; row + 1 < ys.size(); ++row) {
        for (size_t column = 0; column + 1 < xs.size(); ++column) {
            const Rect cell = Rect::MinMax({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]});
            // Hole edges are grid lines, so a cell is wholly inside or outside each hole and its
            // centre decides. A veil from 0 to 100 with a hole from 20 to 40 on both axes gives 3
            // by 3 cells, of which 8 are drawn.
            if (InsideAny(holes, cell.Center()))
                continue;
            context.painter.Fill(QuadPolygon(cell), Affine{}, nullptr, ColorRamp::Solid(tint));
        }
    }
}

}  // namespace lumi
