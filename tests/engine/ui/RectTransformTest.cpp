/*
 * Checks how a RectTransform converts between screen and local coordinates and what survives a
 * change of parent. The conversion cases share one parameterized test that builds a parent and a
 * box, converts a screen point into the box and then converts it back. The reparenting tests share
 * a fixture with two differently placed parents and an item under the first; they measure the
 * item, move it and compare. Expected numbers rely on the default screen of 720 x 1280 with y
 * growing upwards.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"

namespace lumi {
namespace {

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

struct ConversionCase {
    const char* name;
    float rotation;
    Vec2 scale;
    Vec2 screen;
    Vec2 local;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ConversionCase. It makes a failure show the case's name instead of its raw bytes.
void PrintTo(const ConversionCase& c, std::ostream* os) {
    *os << c.name;
}

class ScreenToLocalTest : public ::testing::TestWithParam<ConversionCase> {};

// A 100 x 50 box with its pivot in the middle, at (300, 400) of the screen, under a parent
// that is moved and scaled itself.
TEST_P(ScreenToLocalTest, MapsScreenPointsIntoTheBox) {
    const ConversionCase& c = GetParam();
    Scene scene;
    Object* parent = scene.CreateObject("Parent");
    parent->Rect().Place({0, 0}, {100, 100}, {400, 400});
    parent->Rect().SetLocalScale({2, 2});
    Object* box = parent->CreateChild("Box");
    box->Rect().Place({0, 0}, {0, 0}, {100, 50});
    box->Rect().SetPivot({0.5f, 0.5f});
    // The position is a world position, so the parent must be placed and scaled before this line.
    // The rotation and scale set afterwards turn and stretch the box about its pivot, which stays
    // at (300, 400).
    box->Rect().SetPosition({300, 400});
    box->Rect().SetRotation(c.rotation);
    box->Rect().SetLocalScale(c.scale);

    Vec2 local;
    ASSERT_TRUE(box->Rect().ScreenPointToLocal(c.screen, local));
    ExpectNear(local, c.local);
    // The way back must land on the starting point, which catches an error that the expected local
    // value alone could miss.
    ExpectNear(box->Rect().TransformPoint(local), c.screen);
}

// Each expected value is the offset from the pivot, turned back by the rotation and divided by
// both scales. In "RotatedAndScaled" the offset (-20, 0) turns back to (0, 20), and dividing by 2
// * 1 and 2 * 2 gives (0, 5).
INSTANTIATE_TEST_SUITE_P(
    Transforms, ScreenToLocalTest,
    ::testing::Values(
        // The parent's scale of 2 halves distances; y grows upwards on the screen and in the box.
        ConversionCase{"Plain", 0, {1, 1}, {320, 380}, {10, -10}},
        ConversionCase{"ScaledBox", 0, {0.5f, 4}, {320, 380}, {20, -2.5f}},
        // Turned a quarter anticlockwise, the box's +x points up the screen.
        ConversionCase{"Rotated", 90, {1, 1}, {300, 420}, {10, 0}},
        ConversionCase{"RotatedAndScaled", 90, {1, 2}, {280, 400}, {0, 5}},
        ConversionCase{"Mirrored", 0, {-1, 1}, {320, 400}, {-10, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RectTransformTest, ScreenOriginIsTheBottomLeft) {
    Scene scene;
    Object* corner = scene.CreateObject("Corner");
    corner->Rect().Place({0, 0}, {0, 0}, {100, 100});
    EXPECT_TRUE(corner->Rect().ContainsScreenPoint({10, 20}));
    // With y counted from the top, 1270 would be 10 units above the bottom edge and would hit the
    // box.
    EXPECT_FALSE(corner->Rect().ContainsScreenPoint({10, 1270}));
    Object* top = scene.CreateObject("Top");
    top->Rect().Place({0.5f, 1}, {0, 0}, {100, 100});  // hanging from the top edge
    ExpectNear(top->Rect().Position(), {360, 1280});
    EXPECT_TRUE(top->Rect().ContainsScreenPoint({360, 1250}));
}

TEST(RectTransformTest, ZeroScaleMakesConversionFail) {
    Scene scene;
    Object* parent = scene.CreateObject("Parent");
    Object* child = parent->CreateChild("Child");
    Vec2 local{7, 7};
    // One collapsed axis is enough: no division by the scale can recover x.
    child->Rect().SetLocalScale({0, 1});
    EXPECT_FALSE(child->Rect().ScreenPointToLocal({360, 640}, local));
    EXPECT_FALSE(child->Rect().ContainsScreenPoint({360, 640}));
    EXPECT_EQ(local, (Vec2{7, 7}));  // left alone on failure

    child->Rect().SetLocalScale({1, 1});
    parent->Rect().SetLocalScale({0, 0});  // collapsed from above
    EXPECT_FALSE(child->Rect().ScreenPointToLocal({360, 640}, local));
    Vec2 before = child->Rect().AnchoredPosition();
    // Under a parent of zero scale no anchored position can reach (10, 10), so the call must leave
    // the old one in place.
    child->Rect().SetPosition({10, 10});
    EXPECT_EQ(child->Rect().AnchoredPosition(), before);
}

class ReparentTest : public ::testing::Test {
protected:
    ReparentTest() {
        from = scene.CreateObject("From");
        from->Rect().Place({0, 0}, {100, 200}, {300, 300});
        from->Rect().SetLocalScale({2, 2});
        from->Rect().SetRotation(30);
        to = scene.CreateObject("To");
        to->Rect().Place({1, 1}, {-150, -150}, {200, 200});
        to->Rect().SetLocalScale({0.5f, 0.5f});
        item = from->CreateChild("Item");
        item->Rect().Place({0, 0}, {40, 60}, {50, 50});
        item->Rect().SetRotation(15);
    }
    Scene scene;
    Object* from;
    Object* to;
    Object* item;
};

TEST_F(ReparentTest, KeepsWorldPositionScaleAndRotation) {
    Vec2 world = item->Rect().Position();
    auto corners = item->Rect().WorldCorners();
    item->Rect().SetParent(to);
    EXPECT_EQ(item->Parent(), to);
    ExpectNear(item->Rect().Position(), world);
    // The item's scale of 1 under a parent of 2 gives 2 in the world. Under the new parent of 0.5
    // its local scale has to become 4 to keep that.
    ExpectNear(item->Rect().LossyScale(), {2, 2});
    EXPECT_NEAR(item->Rect().WorldRotation(), 45, 1e-4f);
    auto after = item->Rect().WorldCorners();
    for (int i = 0; i < 4; ++i)
        ExpectNear(after[i], corners[i]);
}

TEST_F(ReparentTest, ToTheSceneRootAndBack) {
    Vec2 world = item->Rect().Position();
    item->Rect().SetParent(nullptr);
    EXPECT_EQ(item->Parent(), nullptr);
    ExpectNear(item->Rect().Position(), world);
    item->Rect().SetParent(from);
    ExpectNear(item->Rect().Position(), world);
    // At the root the local scale had to be 2; back under the parent of 2 it must return to 1.
    ExpectNear(item->Rect().LocalScale(), {1, 1});
}

TEST_F(ReparentTest, WithoutWorldPositionStaysKeepsLocalValues) {
    Vec2 anchored = item->Rect().AnchoredPosition();
    item->Rect().SetParent(to, false);
    // Exact comparison is right here, because with false the local values are carried over and not
    // recomputed.
    EXPECT_EQ(item->Rect().AnchoredPosition(), anchored);
    EXPECT_EQ(item->Rect().LocalScale(), (Vec2{1, 1}));
    EXPECT_EQ(item->Rect().Rotation(), 15);
}

}  // namespace
}  // namespace lumi
