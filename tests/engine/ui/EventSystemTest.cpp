/*
 * Checks which object a pointer position hits and which events follow from presses, moves and
 * releases. Recorders and drop targets append "Object.kind" entries to a journal, which the tests
 * filter by kind and compare in order, so missing events show up as well as wrong ones. Hit tests
 * can be asked directly by name, while the gesture tests feed the event system and step the scene
 * before reading the journal. Fixtures share one scene and one journal between the objects of a
 * test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectMask.h"
#include "tests/engine/ui/UiTestKit.h"

namespace lumi {
namespace {

using uitest::HitName;
using uitest::MakeBox;
using uitest::MakeCanvas;
using uitest::MakeImage;
using uitest::Recorder;
using uitest::Tap;
using Journal = std::vector<std::string>;

constexpr float kFrame = 1 / 60.f;

// Only the entries of the given kinds, e.g. {"click", "drop"}.
Journal Only(const Journal& journal, const std::vector<std::string>& kinds) {
    Journal kept;
    for (const std::string& entry : journal) {
        // Takes the part between the first dot and the colon, if there is one: "Cell.drop:Item"
        // gives "drop:Item" and then "drop". Without a colon find returns npos and substr keeps
        // the rest whole, so "Item.end" gives "end".
        std::string kind = entry.substr(entry.find('.') + 1);
        kind = kind.substr(0, kind.find(':'));
        if (std::find(kinds.begin(), kinds.end(), kind) != kinds.end())
            kept.push_back(entry);
    }
    return kept;
}

// Canvas A with "First" is created before canvas B with "Second"; expected names the image hit
// where the two overlap.
struct CanvasOrderCase {
    int firstOrder, secondOrder;
    std::string expected;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to describe the
// parameter in its output.
void PrintTo(const CanvasOrderCase& c, std::ostream* os) {
    *os << "orders " << c.firstOrder << "/" << c.secondOrder << " -> " << c.expected;
}

class CanvasOrderTest : public ::testing::TestWithParam<CanvasOrderCase> {};

TEST_P(CanvasOrderTest, TopmostCanvasTakesTheHit) {
    Scene scene;
    const CanvasOrderCase& c = GetParam();
    // The images span 100..300 and 150..350, so they overlap in 150..300. {120, 120} lies in the
    // first alone and {340, 340} in the second alone.
    MakeImage(MakeCanvas(scene, "A", c.firstOrder), "First", {100, 100, 200, 200});
    MakeImage(MakeCanvas(scene, "B", c.secondOrder), "Second", {150, 150, 200, 200});
    EXPECT_EQ(HitName(scene, {200, 200}), c.expected);
    // Where only one of them lies, that one is hit whatever the order.
    EXPECT_EQ(HitName(scene, {120, 120}), "First");
    EXPECT_EQ(HitName(scene, {340, 340}), "Second");
    EXPECT_EQ(HitName(scene, {50, 50}), "");
}

// With equal orders the canvas later in the tree wins, hence 0/0 gives "Second". Negative orders
// compare as plain numbers: -1 lies above -2.
INSTANTIATE_TEST_SUITE_P(SortingOrderThenTreeOrder, CanvasOrderTest,
                         ::testing::Values(CanvasOrderCase{5, 0, "First"}, CanvasOrderCase{0, 5, "Second"},
                                           CanvasOrderCase{0, 0, "Second"},
                                           CanvasOrderCase{-1, -2, "First"}));

TEST(EventSystemTest, NestedCanvasOverridingSortingDrawsByItsOwnOrder) {
    Scene scene;
    Object* back = MakeCanvas(scene, "Back", 0);
    Object* popup = back->CreateChild("Popup");
    popup->Rect().Stretch();
    // Until it overrides sorting, this canvas counts with its parent's order 0 and so lies below
    // Front's 3.
    Canvas* nested = popup->AddComponent<Canvas>();
    MakeImage(popup, "PopupImage", {100, 100, 100, 100});
    MakeImage(MakeCanvas(scene, "Front", 3), "FrontImage", {100, 100, 100, 100});
    EXPECT_EQ(HitName(scene, {150, 150}), "FrontImage");  // the nested canvas belongs to Back
    nested->SetOverrideSorting(true);
    // 4 beats Front's 3, although Back itself stays at 0.
    nested->SetSortingOrder(4);
    EXPECT_EQ(HitName(scene, {150, 150}), "PopupImage");
}

// Two overlapping images, each with a recorder; the upper one's parent carries the group.
class OverlapTest : public ::testing::Test {
protected:
    OverlapTest() {
        Object* canvas = MakeCanvas(scene, "Canvas");
        lower = MakeImage(canvas, "Lower", {0, 0, 400, 400});
        lower->AddComponent<Recorder>(journal);
        // The panel covers the same area as Lower but is no hit itself: a tap at {300, 300} still
        // reaches Lower.
        Object* panel = MakeBox(canvas, "Panel", {0, 0, 400, 400});
        group = panel->AddComponent<CanvasGroup>();
        upper = MakeImage(panel, "Upper", {100, 100, 100, 100});
        upper->AddComponent<Recorder>(journal);
    }
    Journal Clicks() const { return Only(journal, {"click"}); }

    Scene scene;
    Journal journal;
    Object* lower;
    Object* upper;
    CanvasGroup* group;
};

TEST_F(OverlapTest, TopmostHitTargetGetsTheClick) {
    Tap(scene, {150, 150});
    EXPECT_EQ(Clicks(), Journal{"Upper.click"});
    // The full raycast lists both images under the point; the click above went to the topmost
    // alone.
    EXPECT_EQ(scene.System<EventSystem>().RaycastAll({150, 150}).size(), 2u);
}

TEST_F(OverlapTest, GroupThatDoesNotBlockLetsHitsThrough) {
    // Takes everything under the panel out of hit testing, so Upper neither gets the tap nor
    // shields Lower from it.
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(HitName(scene, {150, 150}), "Lower");
    Tap(scene, {150, 150});
    EXPECT_EQ(Clicks(), Journal{"Lower.click"});
}

TEST_F(OverlapTest, NonInteractableGroupBlocksButHearsNothing) {
    // Unlike the blocking flag, this one leaves Upper as the hit. The tap is used up there:
    // Upper's recorder hears nothing and Lower does not get it instead.
    group->SetInteractable(false);
    EXPECT_EQ(HitName(scene, {150, 150}), "Upper");
    Tap(scene, {150, 150});
    EXPECT_TRUE(journal.empty());
    // Outside the group's graphics the lower image is reachable as usual.
    Tap(scene, {300, 300});
    EXPECT_EQ(Clicks(), Journal{"Lower.click"});
}

TEST_F(OverlapTest, GroupFlagsAreInheritedFromOuterGroups) {
    // The outer group sits on the canvas, so its flag reaches Lower directly and Upper through the
    // panel's own group, which still blocks by itself.
    scene.FindByPath("Canvas")->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    EXPECT_EQ(HitName(scene, {150, 150}), "");
    // A group that ignores its parents starts afresh.
    group->SetIgnoreParentGroups(true);
    EXPECT_EQ(HitName(scene, {150, 150}), "Upper");
    // Lower is not under the panel's group, so the outer flag still applies to it.
    EXPECT_EQ(HitName(scene, {300, 300}), "");
}

TEST_F(OverlapTest, GraphicThatIsNoHitTargetIsSkipped) {
    // The flag belongs to the graphic, not to the object or its group; Upper's recorder is still
    // there but the hit goes past it.
    upper->GetComponent<Image>()->SetRaycastTarget(false);
    Tap(scene, {150, 150});
    EXPECT_EQ(Clicks(), Journal{"Lower.click"});
}

TEST_F(OverlapTest, HiddenOrDisabledGraphicsAreSkipped) {
    upper->GetComponent<Image>()->SetEnabled(false);
    EXPECT_EQ(HitName(scene, {150, 150}), "Lower");
    upper->GetComponent<Image>()->SetEnabled(true);
    // Hides Upper through its parent: its own active flag and its image stay switched on.
    upper->Parent()->SetActive(false);
    EXPECT_EQ(HitName(scene, {150, 150}), "Lower");
}

TEST(EventSystemTest, MaskClipsHitsToItsRectangle) {
    Scene scene;
    Object* canvas = MakeCanvas(scene, "Canvas");
    MakeImage(canvas, "Behind", {0, 0, 720, 1280});
    Object* viewport = MakeBox(canvas, "Viewport", {100, 100, 200, 200});
    viewport->AddComponent<RectMask>();
    // Positions are relative to the parent, so this mask covers 150..250 inside the outer
    // 100..300, and the item below spans 50..450. A hit on the item has to lie within both masks.
    Object* inner = MakeBox(viewport, "Inner", {50, 50, 100, 100});
    inner->AddComponent<RectMask>();
    MakeImage(inner, "Item", {-100, -100, 400, 400});  // much larger than both masks
    EXPECT_EQ(HitName(scene, {200, 200}), "Item");
    EXPECT_EQ(HitName(scene, {120, 120}), "Behind");  // inside the outer mask, outside the inner
    EXPECT_EQ(HitName(scene, {350, 200}), "Behind");  // outside both
    // A disabled mask stops clipping, which leaves the outer one; {120, 120} is inside that.
    inner->GetComponent<RectMask>()->SetEnabled(false);
    EXPECT_EQ(HitName(scene, {120, 120}), "Item");
}

TEST(EventSystemTest, HitFollowsRotationAndScale) {
    Scene scene;
    Object* image = MakeImage(MakeCanvas(scene, "Canvas"), "Bar", {0, 0, 200, 20});
    image->Rect().Place({0, 0}, {300, 300}, {200, 20});
    // The position stays put when the pivot changes, so the bar is now centred on {300, 300} and
    // turns about that point.
    image->Rect().SetPivot({0.5f, 0.5f});
    // Upright, the bar covers x 290..310 and y 200..400. {300, 380} is therefore inside and {380,
    // 300} outside, the reverse of the unrotated bar.
    image->Rect().SetRotation(90);
    EXPECT_EQ(HitName(scene, {300, 380}), "Bar");
    EXPECT_EQ(HitName(scene, {380, 300}), "");
    // A scale of zero leaves no area and a transform that cannot be inverted; even the pivot point
    // must then count as a miss.
    image->Rect().SetLocalScale({0, 0});
    EXPECT_EQ(HitName(scene, {300, 300}), "");
}

// Follows the pointer while dragged and lets hits through meanwhile, so drops land below it.
class Draggable : public Recorder {
public:
    using Recorder::Recorder;
    void OnBeginDrag(PointerEventData& e) override {
        Recorder::OnBeginDrag(e);
        // The item stays under the pointer during the drag. If it went on blocking, the release
        // would hit the item itself and the drop would climb to its parent Home instead of
        // reaching the cell.
        GetObject().GetComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    }
    void OnDrag(PointerEventData& e) override {
        Recorder::OnDrag(e);
        // Adds the movement of each event, so the grip point on the item is kept rather than its
        // corner jumping to the pointer.
        Rect().SetPosition(Rect().Position() + e.delta);
    }
    void OnEndDrag(PointerEventData& e) override {
        Recorder::OnEndDrag(e);
        // Blocking may return here because the drop has been delivered before the end of the drag;
        // otherwise the item would cover the drop target.
        GetObject().GetComponent<CanvasGroup>()->SetBlocksRaycasts(true);
    }
};

class DropTarget : public Component, public IDropHandler {
public:
    explicit DropTarget(Journal& journal) : journal_(journal) {}
    void OnDrop(PointerEventData& e) override {
        // The dragged object can be null when it was destroyed during the gesture; the entry then
        // ends in "none".
        journal_.push_back(GetObject().Name() + ".drop:" + (e.dragged ? e.dragged->Name() : "none"));
    }

private:
    // Held by reference, so the journal has to exist whenever a drop is delivered.
    Journal& journal_;
};

class DragTest : public ::testing::Test {
protected:
    DragTest() {
        Object* canvas = MakeCanvas(scene, "Canvas");
        Object* home = MakeImage(canvas, "Home", {0, 0, 100, 100});
        home->AddComponent<DropTarget>(journal);
        Object* cell = MakeImage(canvas, "Cell", {300, 0, 100, 100});
        cell->AddComponent<DropTarget>(journal);
        MakeImage(cell, "Decoration", {25, 25, 50, 50});  // no drop handler of its own
        // Home spans 0..100 and the item 25..75 inside it; the cell starts at x 300 and its
        // decoration covers 325..375. {50, 50} therefore grabs the item and {350, 50} releases
        // over the decoration.
        item = MakeImage(home, "Item", {25, 25, 50, 50});
        item->AddComponent<CanvasGroup>();
        item->AddComponent<Draggable>(journal);
    }
    void Drag(Vec2 from, Vec2 to) {
        events().PointerDown(from);
        scene.Step(kFrame);
        // Stops halfway, at {200, 50} for the usual drag, so that two moves in separate frames
        // give two "drag" entries.
        events().PointerMove(Vec2::Lerp(from, to, 0.5f));
        scene.Step(kFrame);
        events().PointerMove(to);
        scene.Step(kFrame);
        events().PointerUp(to);
        scene.Step(kFrame);
    }
    EventSystem& events() { return scene.System<EventSystem>(); }

    Scene scene;
    Journal journal;
    Object* item;
};

TEST_F(DragTest, DropOnTheTargetUnderThePointerComesBeforeEndDrag) {
    Drag({50, 50}, {350, 50});
    // The filter includes "click" although none is expected: a drag must not end in a click as
    // well.
    EXPECT_EQ(Only(journal, {"down", "begin", "drag", "up", "click", "drop", "end"}),
              (Journal{"Item.down", "Item.begin", "Item.drag", "Item.drag", "Item.up", "Cell.drop:Item",
                       "Item.end"}));
}

TEST_F(DragTest, DropGoesToTheNearestHandlerUpTheParentChain) {
    Drag({50, 50}, {350, 50});  // released over "Decoration", a child of the cell
    EXPECT_EQ(Only(journal, {"drop"}), Journal{"Cell.drop:Item"});
}

TEST_F(DragTest, GestureStateIsVisibleWhileDragging) {
    events().PointerDown({50, 50});
    // A move of 30 px is enough to start a drag at the default threshold.
    events().PointerMove({80, 50});
    scene.Step(kFrame);
    EXPECT_TRUE(events().IsDragging());
    EXPECT_EQ(events().DraggedObject(), item);
    EXPECT_EQ(events().PressedObject(), item);
    events().PointerUp({80, 50});
    scene.Step(kFrame);
    EXPECT_FALSE(events().IsDragging());
    EXPECT_EQ(events().PressedObject(), nullptr);
}

TEST_F(DragTest, ReleaseAwayFromTheLastMoveStillMovesFirst) {
    events().PointerDown({50, 50});
    // The release position counts as a move of 300 px first, so the drag begins before the drop is
    // worked out. Without that, the item would be released without ever having been dragged.
    events().PointerUp({350, 50});  // no move event in between
    scene.Step(kFrame);
    EXPECT_EQ(Only(journal, {"begin", "drop", "end", "click"}),
              (Journal{"Item.begin", "Cell.drop:Item", "Item.end"}));
}

TEST_F(DragTest, DestroyedDraggedObjectGetsNoMoreEvents) {
    events().PointerDown({50, 50});
    events().PointerMove({200, 50});
    scene.Step(kFrame);
    Object::Destroy(item);
    scene.Step(kFrame);
    events().PointerMove({300, 50});
    events().PointerUp({350, 50});
    scene.Step(kFrame);
    // The one "drag" comes from the move before the destruction. The gesture still ends with a
    // drop on the cell, now without a dragged object, and no "end" goes to the destroyed item.
    EXPECT_EQ(Only(journal, {"drag", "drop", "end"}), (Journal{"Item.drag", "Cell.drop:none"}));
}

struct ThresholdCase {
    float threshold;
    float distance;
    bool drags;
};

void PrintTo(const ThresholdCase& c, std::ostream* os) {
    *os << c.distance << " px against " << c.threshold << (c.drags ? ": drags" : ": clicks");
}

class DragThresholdTest : public ::testing::TestWithParam<ThresholdCase> {};

TEST_P(DragThresholdTest, DragBeginsOnlyPastTheThresholdAndThenThereIsNoClick) {
    const ThresholdCase& c = GetParam();
    Scene scene;
    Journal journal;
    MakeImage(MakeCanvas(scene, "Canvas"), "Target", {0, 0, 200, 200})->AddComponent<Recorder>(journal);
    EventSystem& events = scene.System<EventSystem>();
    events.SetDragThreshold(c.threshold);
    events.PointerDown({50, 50});
    scene.Step(kFrame);
    // The longest distance used is 21 px, which ends at x 71, still well inside the target. A
    // missing click is thus due to the drag and not to leaving the object.
    events.PointerMove({50 + c.distance, 50});
    scene.Step(kFrame);
    events.PointerUp({50 + c.distance, 50});
    scene.Step(kFrame);
    Journal expected = c.drags
                           ? Journal{"Target.down", "Target.begin", "Target.drag", "Target.up", "Target.end"}
                           : Journal{"Target.down", "Target.up", "Target.click"};
    EXPECT_EQ(Only(journal, {"down", "begin", "drag", "up", "click", "end"}), expected);
}

// The limit itself still clicks: 10 px against 10 is no drag, 11 px is. 15 px against 20 would
// drag at a threshold of 10, so it shows that the setting is followed.
INSTANTIATE_TEST_SUITE_P(Distances, DragThresholdTest,
                         ::testing::Values(ThresholdCase{10, 9, false}, ThresholdCase{10, 10, false},
                                           ThresholdCase{10, 11, true}, ThresholdCase{20, 15, false},
                                           ThresholdCase{20, 21, true}));

TEST(EventSystemTest, ClickNeedsPressAndReleaseOnTheSameHandler) {
    Scene scene;
    Journal journal;
    Object* canvas = MakeCanvas(scene, "Canvas");
    MakeImage(canvas, "A", {0, 0, 100, 100})->AddComponent<Recorder>(journal);
    MakeImage(canvas, "B", {300, 0, 100, 100})->AddComponent<Recorder>(journal);
    EventSystem& events = scene.System<EventSystem>();
    // The way to B is 300 px, so without this a drag would suppress the click and the test would
    // prove nothing about differing handlers.
    events.SetDragThreshold(1000);  // a long way without a drag
    events.PointerDown({50, 50});
    events.PointerUp({350, 50});
    scene.Step(kFrame);
    // The release is reported to A, which was pressed, even though the pointer is over B; B hears
    // neither an "up" nor a click.
    EXPECT_EQ(Only(journal, {"down", "up", "click"}), (Journal{"A.down", "A.up"}));
}

TEST(EventSystemTest, EnterAndExitFollowThePointerThroughTheTree) {
    Scene scene;
    Journal journal;
    Object* canvas = MakeCanvas(scene, "Canvas");
    Object* panel = MakeImage(canvas, "Panel", {0, 0, 400, 100});
    panel->AddComponent<Recorder>(journal);
    MakeImage(panel, "Left", {0, 0, 100, 100})->AddComponent<Recorder>(journal);
    MakeImage(panel, "Right", {300, 0, 100, 100})->AddComponent<Recorder>(journal);
    EventSystem& events = scene.System<EventSystem>();
    // The points lie on Left, on the bare panel, on Right and outside. All four moves come before
    // a single step, and each crossing must still be reported.
    for (float x : {50.f, 200.f, 350.f, 600.f})
        events.PointerMove({x, 50});
    scene.Step(kFrame);
    // Entering a child enters its parent too, child first. Moving from Left to the bare panel and
    // on to Right never leaves the panel, so its exit comes last, after Right's.
    EXPECT_EQ(journal,
              (Journal{"Left.enter", "Panel.enter", "Left.exit", "Right.enter", "Right.exit", "Panel.exit"}));
}

class InputSwitchTest : public ::testing::Test {
protected:
    InputSwitchTest() {
        MakeImage(MakeCanvas(scene, "Canvas"), "Target", {0, 0, 200, 200})->AddComponent<Recorder>(journal);
    }
    EventSystem& events() { return scene.System<EventSystem>(); }
    Scene scene;
    Journal journal;
};

TEST_F(InputSwitchTest, SwitchedOffDeliversNothingWhileRawPollingWorks) {
    // Turns off event delivery only; the polled pointer state goes on following the same calls.
    events().SetEnabled(false);
    events().PointerDown({50, 60});
    scene.Step(kFrame);
    EXPECT_TRUE(Input::PointerPressedThisFrame());
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_EQ(Input::PointerPosition(), (Vec2{50, 60}));
    events().PointerMove({70, 60});
    scene.Step(kFrame);
    // The pressed flag holds for one frame, while the held state lasts until the release.
    EXPECT_FALSE(Input::PointerPressedThisFrame());
    EXPECT_EQ(Input::PointerPosition(), (Vec2{70, 60}));
    events().PointerUp({70, 60});
    scene.Step(kFrame);
    EXPECT_TRUE(Input::PointerReleasedThisFrame());
    EXPECT_FALSE(Input::PointerHeld());
    EXPECT_TRUE(journal.empty());

    events().SetEnabled(true);
    Tap(scene, {50, 50});
    EXPECT_EQ(Only(journal, {"click"}), Journal{"Target.click"});
}

TEST_F(InputSwitchTest, SwitchingOffEndsAGestureWithoutFurtherEvents) {
    events().PointerDown({50, 50});
    events().PointerMove({100, 50});
    scene.Step(kFrame);
    events().SetEnabled(false);
    // This release arrives while events are off, so the target gets no "up", "end" or click for
    // it.
    events().PointerUp({100, 50});
    scene.Step(kFrame);
    events().SetEnabled(true);
    // After switching back on, the move must not resume the old drag; a second "drag" entry would
    // show that it did.
    events().PointerMove({120, 50});
    scene.Step(kFrame);
    EXPECT_EQ(Only(journal, {"down", "begin", "drag", "up", "end", "click"}),
              (Journal{"Target.down", "Target.begin", "Target.drag"}));
}

TEST_F(InputSwitchTest, PressAndReleaseInOneFrameAreBothSeen) {
    Tap(scene, {50, 50});
    EXPECT_TRUE(Input::PointerPressedThisFrame());
    EXPECT_TRUE(Input::PointerReleasedThisFrame());
    // Both edges are reported for the frame, but the held state reflects its end, when the pointer
    // is already up.
    EXPECT_FALSE(Input::PointerHeld());
}

}  // namespace
}  // namespace lumi
