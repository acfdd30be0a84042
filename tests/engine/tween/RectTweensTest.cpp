/*
 * Runs the RectTransform tween helpers on a child of a scaled and moved parent and reads the
 * property back as frames pass. A frame is 1/8 s, so a half-second tween is half way after two
 * steps and done after four.
 */
#include "engine/tween/RectTweens.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/tween/TweenFixture.h"

namespace lumi {
namespace {

class RectTweensTest : public TweenFixture {
protected:
    RectTweensTest() {
        // A scaled, moved parent, so that world, local and anchored positions all differ.
        parent->Rect().SetAnchoredPosition({100, 40});
        parent->Rect().SetLocalScale({2, 2});
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetAnchoredPosition({10, 20});
    }

    // Initialised in this order, after the scene of the base class and before the constructor
    // body: item needs parent, and rect refers into item.
    Object* parent = scene.CreateObject("Parent");
    Object* item = parent->CreateChild("Item");
    RectTransform& rect = item->Rect();
};

// Pairs a tween helper with the getter of the property it drives, so that one loop can test them
// all.
struct Helper {
    std::string name;
    std::function<TweenHandle(RectTransform&, Vec2, float)> tween;
    std::function<Vec2(const RectTransform&)> read;
};

TEST_F(RectTweensTest, EachHelperMovesItsPropertyToTheEnd) {
    const Helper helpers[] = {
        {"Move", Tweens::Move, &RectTransform::Position},
        {"LocalMove", Tweens::LocalMove, &RectTransform::LocalPosition},
        {"AnchoredMove", Tweens::AnchoredMove, &RectTransform::AnchoredPosition},
        {"Scale", [](RectTransform& r, Vec2 end, float d) { return Tweens::Scale(r, end, d); },
         &RectTransform::LocalScale},
    };
    for (const Helper& helper : helpers) {
        SCOPED_TRACE(helper.name);
        // The helpers run one after another on the same rect, so the start is read anew on each
        // pass. Half way along {30, -12} is {15, -6}.
        const Vec2 start = helper.read(rect);
        const Vec2 end = start + Vec2{30, -12};
        helper.tween(rect, end, 0.5f);
        Step(2);
        EXPECT_NEAR(helper.read(rect).x, start.x + 15, 1e-3);
        EXPECT_NEAR(helper.read(rect).y, start.y - 6, 1e-3);
        Step(2);
        EXPECT_NEAR(helper.read(rect).x, end.x, 1e-3);
        EXPECT_NEAR(helper.read(rect).y, end.y, 1e-3);
    }
}

TEST_F(RectTweensTest, HelpersDieWithTheRectsObject) {
    // Only the id is kept, so the tween can still be asked about after its object is gone.
    const int id = Tweens::Move(rect, {0, 0}, 1).Id();
    Step(1);
    Object::Destroy(item);
    EXPECT_FALSE(Tween::IsActive(id));
}

TEST_F(RectTweensTest, UniformScale) {
    Tweens::Scale(rect, 3, 0.25f);
    Step(2);
    EXPECT_EQ(rect.LocalScale(), (Vec2{3, 3}));
}

TEST_F(RectTweensTest, RotateTurnsTheShorterWay) {
    rect.SetRotation(350);
    // From 350 to 10 is 20 degrees forward through 360. Half of that is 10 degrees, which must
    // read as 0 and not as 360.
    Tweens::Rotate(rect, 10, 1);
    Step(4);
    EXPECT_NEAR(rect.Rotation(), 0, 1e-4);  // through 0, not through 180
    Step(4);
    EXPECT_EQ(rect.Rotation(), 10);
}

TEST_F(RectTweensTest, LocalPathEndsAtItsEndInTheParentsSpace) {
    // The first point is where the rect already stands and the last is the end. The two between
    // are controls and are not checked here.
    const std::array<Vec2, 4> points{rect.LocalPosition(), Vec2{80, 90}, Vec2{0, 60}, Vec2{50, 10}};
    Tweens::LocalPath(rect, points, 0.5f);
    Step(4);
    EXPECT_NEAR(rect.LocalPosition().x, 50, 1e-3);
    EXPECT_NEAR(rect.LocalPosition().y, 10, 1e-3);
}

}  // namespace
}  // namespace lumi
