/*
 * Checks where layout groups, grids and size fitters put children and how large they make them.
 * Each test builds a container with children, then either forces a rebuild at once or steps the
 * scene, and compares edges measured from the parent's upper left corner. The forced tests cover
 * the arithmetic of spacing, padding, alignment and shared space. The stepped ones cover when a
 * layout runs again: after a change, and not when nothing has changed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace lumi {
namespace {

constexpr float kFrame = 1 / 60.f;

// A child's edges as distances from its parent's left and top edges, and its size.
struct Placement {
    float left, top, width, height;
};

// Turns local coordinates, where y grows upwards, into distances from the left and top edges. For
// a 400 x 100 parent with a central pivot, its rectangle starts at {-200, -50}. A 50 x 30 child
// whose lower-left corner is at {-190, 15} has left -190 + 200 = 10 and top -50 + 100 - (15 + 30)
// = 5. The child needs a parent, which is dereferenced unchecked.
Placement PlacementOf(const Object& child) {
    const RectTransform& rect = child.Rect();
    Rect parent = rect.Parent()->GetRect();
    Vec2 min = rect.LocalPosition() + rect.GetRect().Min();
    Vec2 size = rect.Size();
    return {min.x - parent.x, parent.y + parent.height - (min.y + size.y), size.x, size.y};
}

void ExpectPlacement(const Object& child, Placement expected) {
    Placement actual = PlacementOf(child);
    // Names the child in a failure message, as several are compared in one test.
    SCOPED_TRACE(child.Name());
    // Compares with a tolerance because shared widths such as 40 + 60 * 4 / 9 are not exact in
    // floating point.
    EXPECT_NEAR(actual.left, expected.left, 1e-3f);
    EXPECT_NEAR(actual.top, expected.top, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

Object* MakeContainer(Scene& scene, Vec2 size) {
    Object* container = scene.CreateObject("Container");
    container->Rect().Place({0.5f, 0.5f}, {}, size);
    return container;
}

Object* AddChild(Object* parent, const std::string& name, Vec2 size) {
    Object* child = parent->CreateChild(name);
    child->Rect().Place({0.5f, 0.5f}, {}, size);
    return child;
}

// Gives the object explicit layout widths. Heights are left alone, so an object sized this way
// asks for no height of its own.
LayoutElement* Sizes(Object* object, float minWidth, float preferredWidth, float flexibleWidth = -1) {
    auto* element = object->AddComponent<LayoutElement>();
    element->SetMinWidth(minWidth);
    element->SetPreferredWidth(preferredWidth);
    element->SetFlexibleWidth(flexibleWidth);
    return element;
}

struct AlignmentCase {
    const char* name;
    ChildAlignment alignment;
    // Left edge of the first child; those of the other two follow from it by fixed offsets.
    float firstLeft;
    float tops[3];  // of the 30, 40 and 20 high children
};

void PrintTo(const AlignmentCase& c, std::ostream* os) {
    *os << c.name;
}

class HorizontalAlignmentTest : public ::testing::TestWithParam<AlignmentCase> {};

// A 400 x 100 row with padding 10 left, 20 right, 5 top, 15 bottom and spacing 8 holds children
// of widths 50, 60, 70 (196 in all with the spacing), which keep their sizes.
TEST_P(HorizontalAlignmentTest, PlacesChildrenWithSpacingPaddingAndAlignment) {
    const AlignmentCase& c = GetParam();
    Scene scene;
    Object* row = MakeContainer(scene, {400, 100});
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->SetPadding({10, 20, 5, 15});
    layout->SetSpacing(8);
    layout->SetChildAlignment(c.alignment);
    Object* a = AddChild(row, "A", {50, 30});
    Object* b = AddChild(row, "B", {60, 40});
    Object* d = AddChild(row, "C", {70, 20});
    LayoutRebuilder::ForceRebuildLayoutImmediate(row->Rect());
    ExpectPlacement(*a, {c.firstLeft, c.tops[0], 50, 30});
    // The offsets are running sums of widths and spacing: 50 + 8 = 58, then 58 + 60 + 8 = 126.
    ExpectPlacement(*b, {c.firstLeft + 58, c.tops[1], 60, 40});
    ExpectPlacement(*d, {c.firstLeft + 126, c.tops[2], 70, 20});
}

// Across, 400 - 30 - 196 leaves 174: half of it plus the padding of 10 gives 97, all of it gives
// 184. Down, 80 px remain inside the padding, so the 30 px child starts at 5 + 50 / 2 = 30 when
// centred and at 5 + 50 = 55 at the bottom. Each child is aligned by its own height, which is why
// the three tops differ.
INSTANTIATE_TEST_SUITE_P(
    Alignments, HorizontalAlignmentTest,
    ::testing::Values(AlignmentCase{"UpperLeft", ChildAlignment::UpperLeft, 10, {5, 5, 5}},
                      // 174 px left over across, 80 - height down
                      AlignmentCase{"MiddleCenter", ChildAlignment::MiddleCenter, 97, {30, 25, 35}},
                      AlignmentCase{"LowerRight", ChildAlignment::LowerRight, 184, {55, 45, 65}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LayoutTest, ControlledChildrenShareTheRowByTheirLayoutSizes) {
    Scene scene;
    Object* row = MakeContainer(scene, {400, 100});
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    // With control on, the group sets the children's sizes from their layout sizes, so the {1, 1}
    // they are created with no longer matters.
    layout->SetChildControlWidth(true);
    layout->SetChildControlHeight(true);
    Object* a = AddChild(row, "A", {1, 1});
    Object* b = AddChild(row, "B", {1, 1});
    Sizes(a, 40, 100, 0);
    Sizes(b, 20, 50, 0);

    // Room to spare and no flexible child: preferred sizes, the rest left empty.
    LayoutRebuilder::ForceRebuildLayoutImmediate(row->Rect());
    // The height is 0 because nothing states a preferred height and the height is not expanded
    // yet.
    ExpectPlacement(*a, {0, 0, 100, 0});
    ExpectPlacement(*b, {100, 0, 50, 0});

    // Forced expansion makes both flexible 1: the 250 px left over are shared equally.
    layout->SetChildForceExpandWidth(true);
    layout->SetChildForceExpandHeight(true);
    LayoutRebuilder::ForceRebuildLayoutImmediate(row->Rect());
    // The preferred widths take 150 of the 400 px; each child adds 125 to its own, giving 225 and
    // 175.
    ExpectPlacement(*a, {0, 0, 225, 100});
    ExpectPlacement(*b, {225, 0, 175, 100});

    // Less room than preferred: both shrink from preferred towards min by the same share.
    row->Rect().SetSize({100, 100});
    LayoutRebuilder::ForceRebuildLayoutImmediate(row->Rect());
    // The minimum widths add up to 60 and the preferred ones to 150, so 100 px cover (100 - 60) /
    // (150 - 60) = 4/9 of the way. A gets about 66.7 and B about 33.3, which together fill the row
    // exactly.
    ExpectPlacement(*a, {0, 0, 40 + 60 * 4 / 9.f, 100});
    ExpectPlacement(*b, {40 + 60 * 4 / 9.f, 0, 20 + 30 * 4 / 9.f, 100});
}

TEST(LayoutTest, VerticalReverseArrangementPutsTheLastChildOnTop) {
    Scene scene;
    Object* column = MakeContainer(scene, {100, 400});
    auto* layout = column->AddComponent<VerticalLayoutGroup>();
    layout->SetSpacing(10);
    layout->SetReverseArrangement(true);
    Object* a = AddChild(column, "A", {100, 50});
    Object* b = AddChild(column, "B", {100, 30});
    LayoutRebuilder::ForceRebuildLayoutImmediate(column->Rect());
    ExpectPlacement(*b, {0, 0, 100, 30});
    // B comes first with its 30 px, so A starts at 30 + 10 = 40.
    ExpectPlacement(*a, {0, 40, 100, 50});
}

TEST(LayoutTest, NestedGroupsSizeFromTheirChildren) {
    Scene scene;
    Object* column = MakeContainer(scene, {300, 500});
    auto* outer = column->AddComponent<VerticalLayoutGroup>();
    outer->SetChildControlWidth(true);
    outer->SetChildControlHeight(true);
    outer->SetChildForceExpandWidth(true);
    std::vector<Object*> rows;
    for (float height : {40.f, 70.f}) {
        Object* row = AddChild(column, "Row", {1, 1});
        // A row's preferred height is its tallest child plus the padding of 5 + 5: 50 for the
        // first row and 80 for the second.
        row->AddComponent<HorizontalLayoutGroup>()->SetPadding({0, 0, 5, 5});
        AddChild(row, "Small", {20, 20});
        AddChild(row, "Tall", {20, height});
        rows.push_back(row);
    }
    // One call on the outer group has to settle the whole tree: the rows must know their heights
    // from their children before the column can stack them.
    LayoutRebuilder::ForceRebuildLayoutImmediate(column->Rect());
    ExpectPlacement(*rows[0], {0, 0, 300, 50});
    ExpectPlacement(*rows[1], {0, 50, 300, 80});
    // The inner row is laid out too: the tall child follows the 20 px one and starts below the top
    // padding.
    ExpectPlacement(*rows[1]->Child(1), {20, 5, 20, 70});
}

struct GridCase {
    const char* name;
    GridLayoutGroup::Constraint constraint;
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::Axis axis;
    std::vector<std::pair<int, int>> cells;  // column and row of each of the 5 children
};

void PrintTo(const GridCase& c, std::ostream* os) {
    *os << c.name;
}

class GridTest : public ::testing::TestWithParam<GridCase> {};

// Five 100 x 50 cells, 10 and 5 apart, in a 330 x 400 rectangle (room for 3 columns).
TEST_P(GridTest, FillsCellsFromTheStartCornerAlongTheStartAxis) {
    const GridCase& c = GetParam();
    Scene scene;
    Object* board = MakeContainer(scene, {330, 400});
    auto* grid = board->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 5});
    grid->SetConstraint(c.constraint);
    // Two columns or two rows, depending on the constraint. The flexible case ignores the count
    // and takes as many columns as fit: three need 3 * 100 + 2 * 10 = 320 of the 330 px.
    grid->SetConstraintCount(2);
    grid->SetStartCorner(c.corner);
    grid->SetStartAxis(c.axis);
    // The odd child size shows that the grid overrides it with the cell size.
    for (int i = 0; i < 5; ++i)
        AddChild(board, "Cell" + std::to_string(i), {7, 7});
    LayoutRebuilder::ForceRebuildLayoutImmediate(board->Rect());
    for (int i = 0; i < 5; ++i) {
        auto [column, row] = c.cells[i];
        // Cells repeat every 100 + 10 px across and 50 + 5 px down.
        ExpectPlacement(*board->Child(i), {110.f * column, 55.f * row, 100, 50});
    }
}

using G = GridLayoutGroup;
// Five children in two columns need three rows, and in two rows three columns. From the lower
// right, the first child gets column 1, row 2, and the incomplete row ends up on top with its gap
// at {0, 0}. The block of cells itself stays at the upper left of the board; the corner changes
// the order within it, not its place.
INSTANTIATE_TEST_SUITE_P(
    Constraints, GridTest,
    ::testing::Values(GridCase{"TwoColumns",
                               G::Constraint::FixedColumnCount,
                               G::Corner::UpperLeft,
                               G::Axis::Horizontal,
                               {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}}},
                      GridCase{"FlexibleFitsThree",
                               G::Constraint::Flexible,
                               G::Corner::UpperLeft,
                               G::Axis::Horizontal,
                               {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}}},
                      GridCase{"TwoRowsColumnsFirst",
                               G::Constraint::FixedRowCount,
                               G::Corner::UpperLeft,
                               G::Axis::Vertical,
                               {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}}},
                      // Mirrored in both directions: three rows of two, the first cell bottom right.
                      GridCase{"FromLowerRight",
                               G::Constraint::FixedColumnCount,
                               G::Corner::LowerRight,
                               G::Axis::Horizontal,
                               {{1, 2}, {0, 2}, {1, 1}, {0, 1}, {1, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LayoutTest, GridWithAColumnConstraintAsksForItsSize) {
    Scene scene;
    // Far too small on purpose: with a fixed column count the preferred size follows from the
    // cells and not from the present width.
    Object* board = MakeContainer(scene, {10, 10});
    auto* grid = board->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 5});
    grid->SetPadding({1, 2, 3, 4});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(7);
    for (int i = 0; i < 63; ++i)
        AddChild(board, "Cell", {1, 1});
    // Seven columns with six gaps and the side padding: 700 + 60 + 3 = 763. 63 children make nine
    // rows: 450 + 40 + 7 = 497. Both are read without a rebuild beforehand.
    EXPECT_FLOAT_EQ(grid->PreferredWidth(), 3 + 7 * 110 - 10);
    EXPECT_FLOAT_EQ(grid->PreferredHeight(), 7 + 9 * 55 - 5);
}

TEST(LayoutTest, ContentSizeFitterGrowsAwayFromThePivot) {
    Scene scene;
    Object* strip = scene.CreateObject("Strip");
    strip->Rect().Place({0, 0.5f}, {20, 0}, {1, 1});  // pivot on the left edge
    auto* layout = strip->AddComponent<HorizontalLayoutGroup>();
    layout->SetPadding({5, 5, 2, 2});
    layout->SetSpacing(10);
    auto* fitter = strip->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    AddChild(strip, "A", {50, 30});
    AddChild(strip, "B", {60, 40});
    LayoutRebuilder::ForceRebuildLayoutImmediate(strip->Rect());
    // Width 5 + 50 + 10 + 60 + 5 = 130; height is the taller child plus padding, 40 + 2 + 2 = 44.
    EXPECT_EQ(strip->Rect().Size(), (Vec2{130, 44}));
    // The pivot is on the left edge, so the growth from 1 to 130 px goes to the right and the left
    // edge keeps its place.
    EXPECT_FLOAT_EQ(strip->Rect().WorldRect().x, 20);
    ExpectPlacement(*strip->Child(1), {65, 2, 60, 40});
}

// Stands in for a text: a preferred width that changes with its content.
class Label : public Component, public ILayoutElement {
public:
    float PreferredWidth() const override { return width; }
    // A plain field: changing it notifies no one, so a fitter has to notice the new preferred
    // width by itself.
    float width = 80;
};

TEST(LayoutTest, FitterFollowsAPreferredSizeInterface) {
    Scene scene;
    Object* label = scene.CreateObject("Label");
    auto* text = label->AddComponent<Label>();
    label->AddComponent<ContentSizeFitter>()->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    scene.Step(kFrame);
    EXPECT_FLOAT_EQ(label->Rect().Size().x, 80);
    // No rebuild is requested here; the next step alone must bring the new width into the
    // rectangle.
    text->width = 120;
    scene.Step(kFrame);
    EXPECT_FLOAT_EQ(label->Rect().Size().x, 120);
}

struct ChangeCase {
    const char* name;
    // Applied to the row after its first layout and before the next step.
    std::function<void(Object* row)> change;
    float lastLeft;  // where the row's last laid-out child starts afterwards
};

void PrintTo(const ChangeCase& c, std::ostream* os) {
    *os << c.name;
}

class LayoutRebuildTest : public ::testing::TestWithParam<ChangeCase> {};

// A row of three 50 px children, 10 apart: A at 0, B at 60, C at 120.
TEST_P(LayoutRebuildTest, RebuildsOnceAFrameAfterAChange) {
    Scene scene;
    Object* row = MakeContainer(scene, {400, 100});
    row->AddComponent<HorizontalLayoutGroup>()->SetSpacing(10);
    for (const char* name : {"A", "B", "C"})
        AddChild(row, name, {50, 50});
    scene.Step(kFrame);
    // Confirms the starting layout, 2 * (50 + 10) = 120, so that a wrong result later can be put
    // down to the change.
    ASSERT_FLOAT_EQ(PlacementOf(*row->Child(2)).left, 120);

    GetParam().change(row);
    scene.Step(kFrame);
    Object* last = nullptr;
    for (int i = 0; i < row->ChildCount(); ++i) {
        Object* child = row->Child(i);
        // Skips children that take no part in the layout. A LayoutElement serves as the sign for
        // this, which holds because the one case that adds it also sets it to be ignored; a case
        // adding one for another purpose would need a different check.
        if (child->ActiveSelf() && !child->IsDestroyed() && !child->GetComponent<LayoutElement>())
            last = child;
    }
    // Each case has to leave at least one child in the layout, or there is nothing to dereference
    // here.
    EXPECT_FLOAT_EQ(PlacementOf(*last).left, GetParam().lastLeft);
}

// With 50 px children 10 apart, the last one starts at 60 for each child before it: three give
// 180, one gives 60. Reordering makes B the last child, still at 120. Widening A gives 80 + 10 +
// 50 + 10 = 150, and a spacing of 20 gives 2 * 70 = 140.
INSTANTIATE_TEST_SUITE_P(
    Changes, LayoutRebuildTest,
    ::testing::Values(
        ChangeCase{"ChildAdded",
                   [](Object* row) {
                       AddChild(row, "D", {50, 50});
                   },
                   180},
        ChangeCase{"ChildDestroyed", [](Object* row) { Object::Destroy(row->Child(0)); }, 60},
        ChangeCase{"ChildHidden", [](Object* row) { row->Child(1)->SetActive(false); }, 60},
        ChangeCase{"ChildReordered", [](Object* row) { row->Child(2)->SetAsFirstSibling(); }, 120},
        ChangeCase{"ChildResized",
                   [](Object* row) {
                       row->Child(0)->Rect().SetSize({80, 50});
                   },
                   150},
        ChangeCase{"ChildIgnoresLayout",
                   [](Object* row) { row->Child(0)->AddComponent<LayoutElement>()->SetIgnoreLayout(true); },
                   60},
        ChangeCase{"GroupChanged",
                   [](Object* row) { row->GetComponent<HorizontalLayoutGroup>()->SetSpacing(20); }, 140},
        // A switched-off layout leaves the children where they are, new ones included.
        ChangeCase{"GroupDisabled",
                   [](Object* row) {
                       row->GetComponent<HorizontalLayoutGroup>()->SetEnabled(false);
                       // An active group would close the gap and move C to 60. C staying at 120
                       // shows that the disabled one does nothing.
                       row->Child(0)->SetActive(false);
                   },
                   120}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LayoutTest, NothingChangedMeansChildrenMovedByCodeStayPut) {
    Scene scene;
    Object* row = MakeContainer(scene, {400, 100});
    row->AddComponent<HorizontalLayoutGroup>();
    Object* a = AddChild(row, "A", {50, 50});
    scene.Step(kFrame);
    // Moves the child up after the first layout without touching anything the layout depends on.
    a->Rect().SetAnchoredPosition(a->Rect().AnchoredPosition() + Vec2{0, 30});  // e.g. a tween
    scene.Step(kFrame);
    // 30 px above the row's top edge, where it was put; a rebuild in the second step would have
    // brought it back to 0.
    EXPECT_FLOAT_EQ(PlacementOf(*a).top, -30);
}

}  // namespace
}  // namespace lumi
