#pragma once

#include "engine/core/Math.h"
#include "engine/ui/LayoutGroup.h"

namespace lumi {

// Children in a grid of equal cells, filled from the start corner along the start axis
// (rows first by default: left to right, then top to bottom). Without a constraint a line holds
// as many cells as fit in the rectangle and the grid grows by lines; a constraint fixes the
// number of columns or rows.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 CellSize() const { return cellSize_; }
    void SetCellSize(Vec2 size) {
        cellSize_ = size;
        SetDirty();
    }
    Vec2 Spacing() const { return spacing_; }
    void SetSpacing(Vec2 spacing) {
        spacing_ = spacing;
        SetDirty();
    }
    Corner StartCorner() const { return startCorner_; }
    void SetStartCorner(Corner corner) {
        startCorner_ = corner;
        SetDirty();
    }
    Axis StartAxis() const { return startAxis_; }
    void SetStartAxis(Axis axis) {
        startAxis_ = axis;
        SetDirty();
    }
    Constraint GetConstraint() const { return constraint_; }
    void SetConstraint(Constraint constraint) {
        constraint_ = constraint;
        SetDirty();
    }
    int ConstraintCount() const { return constraintCount_; }
    // At least 1.
    void SetConstraintCount(int count) {
        constraintCount_ = count < 1 ? 1 : count;
        SetDirty();
    }

    void SetLayout(int axis) override;
    LayoutInputs Inputs() const override { return BaseInputs(); }

protected:
    LayoutSizes Sizes(int axis) const override;

private:
    // Cells in one line along the start axis for this many children (1 to childCount).
    int CellsPerLine(int childCount) const;
    // How many cells fit along an axis of the current rectangle (at least 1).
    int FittingCells(int axis) const;

    Vec2 cellSize_{100, 100};
    Vec2 spacing_{};
    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace lumi
