/*
 * Checks materials, image geometry and the collected draw list without rendering anything.
 * Materials are tested as values that an image copies, fills and aspect fitting as rectangles in
 * the image's local space. The draw list test builds a small tree on two canvases and reads order,
 * combined alpha and clipping from the entries.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectMask.h"
#include "tests/engine/ui/UiTestKit.h"

namespace lumi {
namespace {

using uitest::MakeBox;
using uitest::MakeCanvas;
using uitest::MakeImage;

TEST(MaterialTest, CopiesAreIndependent) {
    Material grey("grayscale");
    grey.SetFloat("_GrayscaleAmount", 1);
    grey.SetTexture("_MainTex", "emoji:🔩");
    Material copy = grey;
    copy.SetFloat("_GrayscaleAmount", 0.25f);
    copy.SetTexture("_MainTex", "emoji:🪛");
    EXPECT_FLOAT_EQ(grey.GetFloat("_GrayscaleAmount"), 1);
    EXPECT_EQ(grey.GetTexture("_MainTex"), "emoji:🔩");
    EXPECT_FALSE(grey.HasFloat("_Progress"));
    // For a value that was not set, the lookup returns the fallback passed in.
    EXPECT_FLOAT_EQ(grey.GetFloat("_Progress", 7), 7);
    EXPECT_EQ(grey.GetTexture("_MaskTex"), "");

    Scene scene;
    auto* image = scene.CreateObject("Room")->AddComponent<Image>();
    EXPECT_EQ(image->GetMaterial(), nullptr);
    image->SetMaterial(grey);
    grey.SetFloat("_GrayscaleAmount", 0);  // the image holds its own copy
    EXPECT_FLOAT_EQ(image->GetMaterial()->GetFloat("_GrayscaleAmount"), 1);
    // The pointer gives access to the image's own copy, so changes through it last.
    image->GetMaterial()->SetFloat("_GrayscaleAmount", 0.5f);
    EXPECT_FLOAT_EQ(image->GetMaterial()->GetFloat("_GrayscaleAmount"), 0.5f);
}

// A 200 x 100 image with its pivot in the middle: local x from -100 to 100, y from -50 to 50.
class ImageFillTest : public ::testing::Test {
protected:
    ImageFillTest() {
        image = scene.CreateObject("Bar")->AddComponent<Image>();
        image->Rect().SetSizeDelta({200, 100});
    }
    Scene scene;
    Image* image;
};

TEST_F(ImageFillTest, LinearFillsShowTheAmountFromTheOrigin) {
    EXPECT_EQ(image->FilledRect(1), (Rect{-100, -50, 200, 100}));
    image->SetFillMethod(FillMethod::Horizontal);
    image->SetFillAmount(0.25f);
    // A quarter of 200 is 50 px, measured from the left edge at -100; from the right it starts at
    // 100 - 50 = 50.
    EXPECT_EQ(image->FilledRect(1), (Rect{-100, -50, 50, 100}));
    image->SetFillOrigin(FillOrigin::Right);
    EXPECT_EQ(image->FilledRect(1), (Rect{50, -50, 50, 100}));
    image->SetFillMethod(FillMethod::Vertical);
    image->SetFillOrigin(FillOrigin::Top);
    // A quarter of 100 is 25 px, hanging from the top edge at 50, so it starts at y 25.
    EXPECT_EQ(image->FilledRect(1), (Rect{-100, 25, 200, 25}));
    // Amounts above 1 are clamped.
    image->SetFillAmount(3);
    EXPECT_FLOAT_EQ(image->FillAmount(), 1);
}

TEST_F(ImageFillTest, PreservedAspectFitsCentred) {
    image->SetPreserveAspect(true);
    // At aspect 1 the height of 100 is the limit and gives 100 x 100; at aspect 4 the width of 200
    // is, and gives 50 px of height. The remaining room is split evenly on both sides.
    EXPECT_EQ(image->DrawRect(1), (Rect{-50, -50, 100, 100}));
    EXPECT_EQ(image->DrawRect(4), (Rect{-100, -25, 200, 50}));
    EXPECT_EQ(image->DrawRect(0), (Rect{-100, -50, 200, 100}));  // unknown aspect: stretched
}

std::vector<std::string> Names(const std::vector<DrawEntry>& list) {
    std::vector<std::string> names;
    for (const DrawEntry& e : list)
        names.push_back(e.graphic->GetObject().Name());
    return names;
}

TEST(DrawListTest, OrderAlphaAndClipComeFromTheTree) {
    Scene scene;
    // Created first but with the higher order, so its popup must come last in the list, drawn over
    // the rest.
    Object* top = MakeCanvas(scene, "Top", 1);
    Object* bottom = MakeCanvas(scene, "Bottom", 0);
    MakeImage(top, "Popup", {0, 0, 50, 50});
    Object* panel = MakeImage(bottom, "Panel", {100, 100, 200, 200});
    panel->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    panel->AddComponent<RectMask>();
    Object* inner = MakeBox(panel, "Inner", {0, 0, 200, 200});
    // Group alphas multiply down the tree: 0.5 * 0.5 gives the icon 0.25.
    inner->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    MakeImage(inner, "Icon", {0, 0, 10, 10});
    MakeImage(bottom, "Footer", {0, 0, 720, 40});
    scene.CreateObject("Loose")->AddComponent<Image>();  // outside any canvas

    std::vector<DrawEntry> list = DrawList::Collect(scene);
    // Stops the test on a mismatch, since the lines below index into the list. "Loose" must be
    // absent from it.
    ASSERT_EQ(Names(list), (std::vector<std::string>{"Panel", "Icon", "Footer", "Popup"}));
    EXPECT_FLOAT_EQ(list[0].group.alpha, 0.5f);
    EXPECT_FALSE(list[0].clipped);  // a mask clips what lies below it
    EXPECT_FLOAT_EQ(list[1].group.alpha, 0.25f);
    EXPECT_TRUE(list[1].clipped);
    EXPECT_EQ(list[1].clip, (Rect{100, 100, 200, 200}));
    EXPECT_EQ(list[3].canvas, top->GetComponent<Canvas>());
}

}  // namespace
}  // namespace lumi
