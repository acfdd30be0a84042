/*
 * Computes the sizes and positions of a grid one axis at a time. A flexible grid's height depends
 * on how many columns fit in the current width, so the width must be set before the height is
 * asked for. Placement turns a child's number into a line and a place in that line, and each axis
 * uses one of the two.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace lumi {
namespace {

int CeilDiv(int a, int b) {
    return (a + b - 1) / b;
}

}  // namespace

int GridLayoutGroup::FittingCells(int axis) const {
    float step = Along(cellSize_, axis) + Along(spacing_, axis);
    if (step <= 0)
        return 1 << 20;  // cells that take no room: any number fits
    // There is one gap fewer than cells, so a gap is added before dividing: width 320, cells 100,
    // gap 10 and no padding give 330 / 110 = 3. The small extra keeps rounding from losing the
    // last cell.
    float space = Along(Rect().Size(), axis) - PaddingAlong(axis) + Along(spacing_, axis) + 0.001f;
    return std::max(1, static_cast<int>(std::floor(space / step)));
}

LayoutSizes GridLayoutGroup::Sizes(int axis) const {
    int count = static_cast<int>(LayoutChildren().size());
    int minCells = 1, preferredCells = 1;
    bool columns = axis == 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minCells = preferredCells = columns ? constraintCount_ : CeilDiv(count, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        minCells = preferredCells = columns ? CeilDiv(count, constraintCount_) : constraintCount_;
    } else if (columns) {
        // Aims at a roughly square grid: 10 children prefer 4 columns.
        preferredCells = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    } else {
        minCells = preferredCells = CeilDiv(count, FittingCells(0));
    }
    float step = Along(cellSize_, axis) + Along(spacing_, axis);
    float padding = PaddingAlong(axis);
    auto space = [&](int cells) { return padding + step * cells - Along(spacing_, axis); };
    return {space(minCells), space(std::max(minCells, preferredCells)), 0};
}

int GridLayoutGroup::CellsPerLine(int childCount) const {
    bool rowsFirst = startAxis_ == Axis::Horizontal;
    Constraint fixesLine = rowsFirst ? Constraint::FixedColumnCount : Constraint::FixedRowCount;
    int cells;
    if (constraint_ == fixesLine) {
        cells = constraintCount_;
    } else if (constraint_ == Constraint::Flexible) {
        cells = FittingCells(rowsFirst ? 0 : 1);
    } else {
        cells = CeilDiv(childCount, constraintCount_);
    }
    // childCount must be at least 1, since std::clamp needs a low bound not above the high one;
    // SetLayout returns early for 0.
    return std::clamp(cells, 1, childCount);
}

void GridLayoutGroup::SetLayout(int axis) {
    std::vector<RectTransform*> children = LayoutChildren();
    int count = static_cast<int>(children.size());
    if (count == 0)
        return;
    int perLine = CellsPerLine(count);
    int lines = CeilDiv(count, perLine);
    bool alongLine = (axis == 0) == (startAxis_ == Axis::Horizontal);
    int used = alongLine ? perLine : lines;
    float cell = Along(cellSize_, axis), gap = Along(spacing_, axis);
    float start = StartOffset(axis, used * cell + (used - 1) * gap);
    bool mirrored = axis == 0 ? (startCorner_ == Corner::UpperRight || startCorner_ == Corner::LowerRight)
                              : (startCorner_ == Corner::LowerLeft || startCorner_ == Corner::LowerRight);

    for (int i = 0; i < count; ++i) {
        int index = alongLine ? i % perLine : i / perLine;
        // Counts back from the full line's end, so with 3 columns a lone last child sits in column
        // 2, still on the start corner's side.
        if (mirrored)
            index = used - 1 - index;
        SetChildAlongAxis(*children[i], axis, start + (cell + gap) * index, cell);
    }
}

}  // namespace lumi
