/*
 * Drives buttons, sliders and scroll rectangles mostly through simulated pointer input and checks
 * their values, layout and listeners. Pointer events go to the scene's EventSystem, and a step of
 * the scene follows before the result is read. Listeners write into a journal or a list, so a test
 * can tell both what was heard and in which order. Coordinates are screen units with the origin at
 * the bottom left.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiTestKit.h"

namespace lumi {
namespace {

using uitest::HitName;
using uitest::MakeBox;
using uitest::MakeCanvas;
using uitest::MakeImage;
using uitest::Tap;
using Journal = std::vector<std::string>;

constexpr float kFrame = 1 / 60.f;

// The button covers (100, 100) to (300, 200) on the screen. The panel above it in the tree has no
// image, so it catches no taps, but it gives a test a place to put a CanvasGroup over the button.
class ButtonTest : public ::testing::Test {
protected:
    ButtonTest() {
        Object* canvas = MakeCanvas(scene, "Canvas");
        panel = MakeBox(canvas, "Panel", {0, 0, 720, 1280});
        Object* object = MakeImage(panel, "Button", {100, 100, 200, 100});
        button = object->AddComponent<Button>();
        button->OnClick().AddListener([this] { journal.push_back("clicked"); });
    }
    Scene scene;
    Journal journal;
    Object* panel;
    Button* button;
};

TEST_F(ButtonTest, TapRunsTheListenersAndCodeCanRunThemToo) {
    Tap(scene, {150, 150});
    EXPECT_EQ(journal, Journal{"clicked"});
    button->OnClick().Invoke();
    EXPECT_EQ(journal, (Journal{"clicked", "clicked"}));
    Tap(scene, {50, 50});  // beside it
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(ButtonTest, TapOnAChildWithoutHandlerReachesTheButton) {
    // The icon covers (110, 110) to (140, 140) on the screen, so the tap at (120, 120) lands on it
    // and not on the button's own image.
    MakeImage(&button->GetObject(), "Icon", {10, 10, 30, 30});
    Tap(scene, {120, 120});
    EXPECT_EQ(journal, Journal{"clicked"});
}

TEST_F(ButtonTest, NotInteractableButtonIgnoresTaps) {
    button->SetInteractable(false);
    Tap(scene, {150, 150});
    EXPECT_TRUE(journal.empty());
    // The button's own flag goes back on, so only the group on the panel can block the next tap.
    button->SetInteractable(true);
    panel->AddComponent<CanvasGroup>()->SetInteractable(false);
    EXPECT_FALSE(button->IsInteractable());
    Tap(scene, {150, 150});
    EXPECT_TRUE(journal.empty());
}

TEST_F(ButtonTest, ListenersChangedWhileClickingApplyFromTheNextClick) {
    int removed = button->OnClick().AddListener([this] { journal.push_back("removed"); });
    // This also drops the fixture's "clicked" listener, which is why that word is missing from the
    // journal below.
    button->OnClick().RemoveAllListeners();
    // The id is captured by reference because the listener to remove is added only after this one.
    // When the lambda runs, it holds the id of "second".
    button->OnClick().AddListener([this, &removed] {
        journal.push_back("first");
        button->OnClick().RemoveListener(removed);
        button->OnClick().AddListener([this] { journal.push_back("added"); });
    });
    removed = button->OnClick().AddListener([this] { journal.push_back("second"); });
    button->OnClick().Invoke();
    // "second" was removed before its turn and stays silent, and "added" joined too late for this
    // click.
    EXPECT_EQ(journal, Journal{"first"});
    journal.clear();
    button->OnClick().Invoke();
    // The first listener adds one more "added" during this call too, but that one has to wait for
    // the next click, so the word appears once.
    EXPECT_EQ(journal, (Journal{"first", "added"}));
}

TEST_F(ButtonTest, PressScaleHoldsWhilePressed) {
    button->SetPressScale(0.9f);
    // A scale other than 1 shows that pressing multiplies the button's own scale, 2 * 0.9 = 1.8,
    // and that the release brings back 2 and not 1.
    button->GetObject().Rect().SetLocalScale({2, 2});
    EventSystem& events = scene.System<EventSystem>();
    events.PointerDown({150, 150});
    scene.Step(kFrame);
    EXPECT_EQ(button->GetObject().Rect().LocalScale(), (Vec2{1.8f, 1.8f}));
    events.PointerUp({150, 150});
    scene.Step(kFrame);
    EXPECT_EQ(button->GetObject().Rect().LocalScale(), (Vec2{2, 2}));
    EXPECT_EQ(journal, Journal{"clicked"});
}

// A button that cannot be used looks it: it and everything on it are drawn darkened, a press
// does not shrink it, and it darkens nothing beside it; its look comes back with the flag.
TEST_F(ButtonTest, NotInteractableButtonIsDrawnDarkenedAndDoesNotShrink) {
    MakeImage(&button->GetObject(), "Label", {10, 10, 30, 30});
    MakeImage(panel, "Beside", {400, 100, 50, 50});
    button->SetPressScale(0.9f);
    // Lists graphics in the order they are drawn, so comparing the whole list checks the order as
    // well as the shade: a button, then its child, then the next sibling.
    auto shades = [this] {
        std::vector<std::pair<std::string, float>> seen;
        for (const DrawEntry& entry : DrawList::Collect(scene))
            seen.emplace_back(entry.graphic->GetObject().Name(), entry.shade);
        return seen;
    };
    using Shades = std::vector<std::pair<std::string, float>>;
    EXPECT_EQ(shades(), (Shades{{"Button", 1}, {"Label", 1}, {"Beside", 1}}));

    button->SetInteractable(false);
    EXPECT_EQ(shades(), (Shades{{"Button", Button::kDisabledShade}, {"Label", Button::kDisabledShade}, {"Beside", 1}}));
    EventSystem& events = scene.System<EventSystem>();
    events.PointerDown({150, 150});
    scene.Step(kFrame);
    // The press scale of 0.9 is set, yet the scale stays at 1 while the pointer is down.
    EXPECT_EQ(button->GetObject().Rect().LocalScale(), (Vec2{1, 1}));
    events.PointerUp({150, 150});
    scene.Step(kFrame);
    EXPECT_TRUE(journal.empty());

    button->SetInteractable(true);
    EXPECT_EQ(shades(), (Shades{{"Button", 1}, {"Label", 1}, {"Beside", 1}}));
}

TEST(SliderTest, ValueIsClampedRoundedAndHeard) {
    Scene scene;
    Object* object = scene.CreateObject("Slider");
    auto* slider = object->AddComponent<Slider>();
    std::vector<float> heard;
    slider->OnValueChanged().AddListener([&](float v) { heard.push_back(v); });
    slider->SetRange(0, 10);
    slider->SetValue(4);
    slider->SetValue(4);  // no change, nothing heard
    slider->SetValue(25);
    slider->SetValueWithoutNotify(3);
    slider->SetWholeNumbers(true);
    slider->SetValue(6.6f);
    // 25 is clamped to 10, the silent 3 is left out, and 6.6 is rounded to 7. The second 4 changes
    // nothing.
    EXPECT_EQ(heard, (std::vector<float>{4, 10, 7}));
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.7f);
    // Narrowing the range pulls the current value of 7 down to the new maximum.
    slider->SetRange(0, 5);
    EXPECT_FLOAT_EQ(slider->Value(), 5);
}

TEST(SliderTest, FillAndHandleFollowTheValueFromTheStartEdge) {
    Scene scene;
    Object* object = scene.CreateObject("Slider");
    Object* fill = object->CreateChild("Fill");
    // Stretched without margins, the fill takes its edges from its anchors alone, and those are
    // what the slider moves.
    fill->Rect().Stretch();
    Object* handle = object->CreateChild("Handle");
    auto* slider = object->AddComponent<Slider>();
    slider->SetFillRect(&fill->Rect());
    slider->SetHandleRect(&handle->Rect());
    slider->SetValue(0.25f);
    EXPECT_EQ(fill->Rect().AnchorMin(), (Vec2{0, 0}));
    EXPECT_EQ(fill->Rect().AnchorMax(), (Vec2{0.25f, 1}));
    EXPECT_FLOAT_EQ(handle->Rect().AnchorMin().x, 0.25f);
    // The layout follows at once, without a new value: the fill now runs from 1 - 0.25 = 0.75 to
    // the right edge.
    slider->SetDirection(Slider::Direction::RightToLeft);
    EXPECT_EQ(fill->Rect().AnchorMin(), (Vec2{0.75f, 0}));
    EXPECT_EQ(fill->Rect().AnchorMax(), (Vec2{1, 1}));
    EXPECT_FLOAT_EQ(handle->Rect().AnchorMax().x, 0.75f);
}

TEST(SliderTest, PressAndDragSetTheValueFromThePointer) {
    Scene scene;
    Object* object = MakeImage(MakeCanvas(scene, "Canvas"), "Slider", {100, 100, 400, 40});
    auto* slider = object->AddComponent<Slider>();
    slider->SetRange(0, 100);
    EventSystem& events = scene.System<EventSystem>();
    // The slider spans x from 100 to 500, so 200 is a quarter of the way, or 25 in a range of 0 to
    // 100.
    events.PointerDown({200, 120});
    scene.Step(kFrame);
    EXPECT_FLOAT_EQ(slider->Value(), 25);
    // The pointer is outside the slider's image here; the drag still belongs to the slider because
    // the press began on it.
    events.PointerMove({900, 120});  // past the end
    scene.Step(kFrame);
    EXPECT_FLOAT_EQ(slider->Value(), 100);
    events.PointerUp({900, 120});
    slider->SetInteractable(false);
    // On a usable slider this tap would set 25 again, so an unchanged 100 shows that it was
    // ignored.
    Tap(scene, {200, 120});
    EXPECT_FLOAT_EQ(slider->Value(), 100);
}

// A 300 x 200 viewport at (100, 100) showing a 1000 x 200 content that starts at its left edge.
class ScrollRectTest : public ::testing::Test {
protected:
    ScrollRectTest() {
        Object* canvas = MakeCanvas(scene, "Canvas");
        // The image makes the whole viewport a hit target, so a drag can also start in the gap
        // between the two buttons.
        Object* view = MakeImage(canvas, "View", {100, 100, 300, 200});
        scroll = view->AddComponent<ScrollRect>();
        scroll->SetVertical(false);
        content = MakeBox(view, "Content", {0, 0, 1000, 200});
        scroll->SetContent(&content->Rect());
        // Unscrolled, this button covers x from 1000 to 1100 on the screen, far right of the
        // viewport's edge at 400.
        Object* far = MakeImage(content, "Far", {900, 0, 100, 200});
        far->AddComponent<Button>()->OnClick().AddListener([this] { journal.push_back("far"); });
        Object* near = MakeImage(content, "Near", {0, 0, 100, 200});
        near->AddComponent<Button>()->OnClick().AddListener([this] { journal.push_back("near"); });
    }
    float ContentLeft() const { return content->Rect().WorldRect().x; }
    // Gives the press, the move and the release a frame each, so they are handled as a drag over
    // time.
    void Drag(Vec2 from, Vec2 to) {
        events().PointerDown(from);
        scene.Step(kFrame);
        events().PointerMove(to);
        scene.Step(kFrame);
        events().PointerUp(to);
        scene.Step(kFrame);
    }
    EventSystem& events() { return scene.System<EventSystem>(); }

    Scene scene;
    Journal journal;
    ScrollRect* scroll;
    Object* content;
};

TEST_F(ScrollRectTest, NormalizedPositionMapsTheContentAcrossTheViewport) {
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0);
    scroll->SetHorizontalNormalizedPosition(1);
    // The content is 1000 wide and the viewport 300, which leaves 700 to scroll. At position p the
    // content's left edge is at 100 - 700 * p.
    EXPECT_FLOAT_EQ(ContentLeft(), 100 - 700);
    scroll->SetHorizontalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(ContentLeft(), 100 - 350);
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0.5f);
}

TEST_F(ScrollRectTest, ViewportClipsTheContent) {
    EXPECT_EQ(HitName(scene, {150, 150}), "Near");
    EXPECT_EQ(HitName(scene, {1050, 150}), "");  // "Far" lies outside the viewport
    scroll->SetHorizontalNormalizedPosition(1);
    EXPECT_EQ(HitName(scene, {350, 150}), "Far");
}

TEST_F(ScrollRectTest, DraggingScrollsWithinTheEdgesAndDoesNotClick) {
    // Without inertia the content stays where the drag left it, so the positions can be compared
    // exactly.
    scroll->SetInertia(false);
    Drag({350, 150}, {250, 150});
    EXPECT_FLOAT_EQ(ContentLeft(), 0);
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 100 / 700.f, 1e-5f);
    // The pointer travels 1350 to the left, more than the 600 still left to scroll, so the content
    // stops at its end.
    Drag({350, 150}, {-1000, 150});
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 1);
    Drag({150, 150}, {900, 150});
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0);
    EXPECT_TRUE(journal.empty());
    Tap(scene, {150, 150});
    EXPECT_EQ(journal, Journal{"near"});
}

TEST_F(ScrollRectTest, InertiaGlidesOnAndComesToRest) {
    events().PointerDown({350, 150});
    scene.Step(kFrame);
    for (int i = 1; i <= 5; ++i) {
        events().PointerMove({350.f - 20 * i, 150});
        scene.Step(kFrame);
    }
    events().PointerUp({250, 150});
    scene.Step(kFrame);
    float released = ContentLeft();
    EXPECT_LT(scroll->Velocity().x, 0);
    // The limit of 600 frames, ten seconds, makes a glide that never stops fail the check below
    // instead of hanging the test.
    for (int i = 0; i < 600 && scroll->Velocity() != Vec2{}; ++i)
        scene.Step(kFrame);
    EXPECT_EQ(scroll->Velocity(), (Vec2{}));
    EXPECT_LT(ContentLeft(), released);
    // The glide may not carry the content past its right end, where its left edge is at -600.
    EXPECT_GE(ContentLeft(), 100 - 700);
}

}  // namespace
}  // namespace lumi
