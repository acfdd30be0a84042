/*
 * Draws small scenes off screen and checks the pixels that come out. Images are placed from the
 * lower-left corner while pixel rows count from the top, so a point y up from the bottom is looked
 * up at row kHeight - y. Most tests get their picture from Draw(); those that need the renderer's
 * return value, its screenshot or the picture it keeps between frames call renderer.Draw(scene)
 * themselves. The two table-driven tests at the end reuse one scene, so their cases depend on
 * running in the order listed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/PngFile.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CutoutOverlay.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/RenderTestKit.h"
#include "tests/support/TempDataFolder.h"

namespace lumi::rendertest {
namespace {

// Each colour fills exactly one channel, so a sampled pixel tells which image is on top, and black
// means nothing was painted there.
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// The images sit in opposite corners, so a picture drawn upside down would put red at the top
// left, where the check at (5, 5) expects black.
TEST_F(RenderTest, AnImageAtTheBottomOfTheScreenShowsAtTheBottomOfThePicture) {
    AddImage(canvas, {0, 0, 40, 20}, kRed);
    AddImage(canvas, {kWidth - 40, kHeight - 20, 40, 20}, kGreen);
    RgbaImage pixels = Draw();
    ASSERT_EQ(pixels.width, kWidth);
    ASSERT_EQ(pixels.height, kHeight);
    EXPECT_TRUE(Near(PixelAt(pixels, 5, kHeight - 5), {255, 0, 0}));  // bottom left
    EXPECT_TRUE(Near(PixelAt(pixels, kWidth - 5, 5), {0, 255, 0}));   // top right
    EXPECT_TRUE(Near(PixelAt(pixels, 5, 5), {0, 0, 0}));
    EXPECT_TRUE(Near(PixelAt(pixels, kWidth / 2, kHeight / 2), {0, 0, 0}));
    EXPECT_EQ(CountPainted(pixels), 2 * 40 * 20);
}

TEST_F(RenderTest, ScreenshotIsAPngOfWhatWasDrawn) {
    test::TempDirectory folder;
    AddImage(canvas, {0, 0, kWidth, 10}, kBlue);
    renderer.Draw(scene);
    // Nothing here creates "shots", so SaveScreenshot has to make the missing parent folder
    // itself.
    const std::filesystem::path file = folder.Path() / "shots" / "screen.png";
    ASSERT_TRUE(renderer.SaveScreenshot(file));
    std::optional<RgbaImage> loaded = LoadPng(file);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->pixels, renderer.ReadPixels().pixels);
    EXPECT_TRUE(Near(PixelAt(*loaded, kWidth / 2, kHeight - 1), {0, 0, 255}));
    // Nothing but the picture is left: no temporary file beside it.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path() / "shots"))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"screen.png"});
}

// Blue covers x 50 to 90 and red x 30 to 70, so they overlap from 50 to 70. Red is created last
// and would win at x = 60 by tree order alone; the sorting orders 5 and -1 must reverse that. At x
// = 40 there is only red.
TEST_F(RenderTest, HigherSortingOrderDrawsOnTopWhateverTheTreeOrder) {
    Object* front = scene.CreateObject("Front");
    front->AddComponent<Canvas>()->SetSortingOrder(5);
    AddImage(front, {50, 40, 40, 40}, kBlue);
    Object* back = scene.CreateObject("Back");
    back->AddComponent<Canvas>()->SetSortingOrder(-1);
    AddImage(back, {30, 40, 40, 40}, kRed);
    RgbaImage pixels = Draw();
    const int overlapY = kHeight - 60;
    EXPECT_TRUE(Near(PixelAt(pixels, 60, overlapY), {0, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(pixels, 40, overlapY), {255, 0, 0}));
}

// The child covers 10 to 40 and the later sibling 20 to 50 on both axes. The point (15, 15) is
// therefore in the child but not the sibling, (35, 35) is in both, and (80, 80) is in the parent
// alone.
TEST_F(RenderTest, ChildrenDrawOverTheirParentsAndLaterSiblingsOverEarlierOnes) {
    Image* parent = AddImage(canvas, {0, 0, 100, 100}, kRed);
    AddImage(&parent->GetObject(), {10, 10, 30, 30}, kGreen);
    AddImage(canvas, {20, 20, 30, 30}, kBlue);
    RgbaImage pixels = Draw();
    EXPECT_TRUE(Near(PixelAt(pixels, 15, kHeight - 15), {0, 255, 0}));  // child over its parent
    EXPECT_TRUE(Near(PixelAt(pixels, 35, kHeight - 35), {0, 0, 255}));  // the later sibling on top
    EXPECT_TRUE(Near(PixelAt(pixels, 80, kHeight - 80), {255, 0, 0}));
}

TEST_F(RenderTest, HiddenObjectsAndDisabledImagesAreNotDrawn) {
    Image* hidden = AddImage(canvas, {0, 0, 50, 50}, kRed);
    AddImage(&hidden->GetObject(), {0, 0, 50, 50}, kGreen);
    // Deactivating the object also hides the green child, which is itself still active; the blue
    // image below is hidden through its component alone.
    hidden->GetObject().SetActive(false);
    AddImage(canvas, {100, 0, 50, 50}, kBlue)->SetEnabled(false);
    EXPECT_EQ(CountPainted(Draw()), 0);
}

TEST_F(RenderTest, CanvasGroupAlphaMultipliesDownTheTree) {
    Object* outer = canvas->CreateChild("Outer");
    outer->Rect().Stretch();
    outer->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Object* inner = outer->CreateChild("Inner");
    inner->Rect().Stretch();
    inner->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    AddImage(outer, {0, 0, 20, 20}, Color::White());
    AddImage(inner, {100, 0, 20, 20}, Color::White().WithAlpha(0.5f));
    RgbaImage pixels = Draw();
    // White over black turns alpha directly into brightness: one group gives 0.5 * 255, about 128,
    // while two groups and the image's own alpha give 0.125 * 255, about 32.
    EXPECT_NEAR(PixelAt(pixels, 10, kHeight - 10).r, 128, 3);
    EXPECT_NEAR(PixelAt(pixels, 110, kHeight - 10).r, 32, 3);  // 0.5 * 0.5 * 0.5
}

// The mask covers 20 to 60 on both axes. Its child starts at -20 relative to it and so spans 0 to
// 100 on the canvas, of which 40 x 40 may remain. The mask's own image is fully transparent, so it
// adds nothing to the count. Finding the same count inside the mask's rectangle proves that no
// pixel lies outside it.
TEST_F(RenderTest, RectMaskClipsEverythingBelowIt) {
    Image* mask = AddImage(canvas, {20, 20, 40, 40}, Color::Clear());
    mask->GetObject().AddComponent<RectMask>();
    Image* child = AddImage(&mask->GetObject(), {-20, -20, 100, 100}, kGreen);
    AddImage(&child->GetObject(), {25, 25, 20, 20}, kRed);
    RgbaImage pixels = Draw();
    EXPECT_EQ(CountPainted(pixels), 40 * 40);
    EXPECT_EQ(CountPainted(pixels, 20, kHeight - 60, 60, kHeight - 20), 40 * 40);
    EXPECT_TRUE(Near(PixelAt(pixels, 30, kHeight - 30), {255, 0, 0}));  // grandchild inside the mask
}

TEST_F(RenderTest, RotationAndScaleTransformTheQuad) {
    Image* bar = AddImage(canvas, {0, 0, 80, 20}, Color::White());
    bar->Rect().Place({0.5f, 0.5f}, {}, {80, 20});
    bar->Rect().SetRotation(90);
    RgbaImage pixels = Draw();
    const int cx = kWidth / 2, cy = kHeight / 2;
    // Upright, the bar reaches 40 pixels above the centre but only 10 to its side, so 30 up is
    // painted and 30 to the right is not.
    EXPECT_GT(PixelAt(pixels, cx, cy - 30).r, 200);  // the bar now stands upright
    EXPECT_EQ(PixelAt(pixels, cx + 30, cy).r, 0);

    bar->Rect().SetRotation(0);
    bar->Rect().SetLocalScale({2, 1});
    pixels = Draw();
    // Doubled in x, the 80-wide bar reaches 80 pixels from the centre, which takes in the sample
    // at 70.
    EXPECT_GT(PixelAt(pixels, cx + 70, cy).r, 200);
    EXPECT_NEAR(CountPainted(pixels), 160 * 20, 40);
}

// Each image starts where the one before ends, at 10.4 + i * 20.3, so the edges fall inside pixel
// columns (the first at 30.7). Columns 11 to 171 lie within the row of images, and each must be
// exactly 255: a blended edge would let the black background show through as a slightly darker
// column.
TEST_F(RenderTest, NeighboursAtFractionalPositionsLeaveNoGapsBetweenThem) {
    for (int i = 0; i < 8; ++i)
        AddImage(canvas, {10.4f + i * 20.3f, 10.6f, 20.3f, 30.3f}, kGreen);
    RgbaImage pixels = Draw();
    const int row = kHeight - 25;
    for (int x = 11; x < 172; ++x)
        EXPECT_EQ(PixelAt(pixels, x, row).g, 255) << x;
}

TEST_F(RenderTest, ScreenOfAnotherAspectIsFittedAndCentred) {
    scene.SetScreenSize({kWidth / 2.f, kHeight / 2.f});
    AddImage(canvas, {0, 0, 10, 10}, kRed);
    RgbaImage pixels = Draw();
    // Scale 2: the screen's bottom-left 10 x 10 point square covers 20 x 20 pixels.
    EXPECT_NEAR(CountPainted(pixels), 400, 4);
    EXPECT_TRUE(Near(PixelAt(pixels, 3, kHeight - 3), {255, 0, 0}));
}

TEST_F(RenderTest, CutoutOverlayDimsAroundItsHoles) {
    AddImage(canvas, {0, 0, kWidth, kHeight}, Color::White());
    Image* target = AddImage(canvas, {20, 20, 40, 30}, Color::White());
    Object* veil = canvas->CreateChild("Veil");
    // Padding of 5 widens the target's 20 to 60 by 20 to 50 into a hole of 15 to 65 by 15 to 55.
    // The point (17, 17) is thus outside the target but still undimmed.
    veil->AddComponent<CutoutOverlay>()->AddCutout(target->Rect(), {5, 5});
    RgbaImage pixels = Draw();
    EXPECT_EQ(PixelAt(pixels, 30, kHeight - 30).r, 255);  // in the hole
    EXPECT_EQ(PixelAt(pixels, 17, kHeight - 17).r, 255);  // in its padding
    EXPECT_NEAR(PixelAt(pixels, 150, 20).r, 77, 3);       // dimmed to 30 %
}

TEST_F(RenderTest, UnknownSpriteIsReportedOnceAndDrawnAsPlainColour) {
    LogCapture log;
    AddImage(canvas, {0, 0, 20, 20}, kRed, "nonsense:thing");
    RgbaImage pixels = Draw();
    // The second call uses the same unknown sprite again and must not add a second warning.
    Draw();
    EXPECT_TRUE(Near(PixelAt(pixels, 10, kHeight - 10), {255, 0, 0}));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "nonsense:thing"));
}

// A window presents a frame only when it differs from the one on screen: every change that shows
// draws, and a frame that changes nothing leaves the picture as it was.
TEST_F(RenderTest, AFrameIsDrawnOnlyWhenWhatItShowsChanged) {
    Image* box = AddImage(canvas, {10, 10, 40, 40}, kRed);
    Object* label = canvas->CreateChild("Label");
    label->Rect().Place({0, 0}, {60, 10}, {120, 50});
    Text* text = label->AddComponent<Text>();
    text->SetText("A");
    text->SetFontSize(30);
    CanvasGroup* group = canvas->AddComponent<CanvasGroup>();
    struct Case {
        const char* change;
        std::function<void()> apply;
    };
    // The changes pile up on one scene, and each picture is compared with the one the case before
    // it left. "shown again" only has something to show because "hidden" ran first.
    const Case cases[] = {
        {"colour", [&] { box->SetColor(kGreen); }},
        {"position", [&] { box->Rect().SetAnchoredPosition({12, 10}); }},
        {"scale", [&] { box->Rect().SetLocalScale({1.5f, 1.5f}); }},
        {"sprite", [&] { box->SetSprite("emoji:🍎"); }},
        {"text", [&] { text->SetText("AB"); }},
        {"group alpha", [&] { group->SetAlpha(0.5f); }},
        {"hidden", [&] { label->SetActive(false); }},
        {"shown again", [&] { label->SetActive(true); }},
        {"new object", [&] { AddImage(canvas, {150, 80, 20, 20}, kBlue); }},
        {"output lost", [&] { renderer.Invalidate(); }},
    };
    ASSERT_TRUE(renderer.Draw(scene));
    EXPECT_FALSE(renderer.Draw(scene)) << "nothing changed";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        const RgbaImage before = renderer.ReadPixels();
        c.apply();
        scene.Step(1 / 60.f);
        EXPECT_TRUE(renderer.Draw(scene));
        const RgbaImage after = renderer.ReadPixels();
        // Invalidating forces a draw of an unchanged scene, so the return value is tested but the
        // pixels need not differ.
        if (std::string(c.change) != "output lost")
            EXPECT_NE(after.pixels, before.pixels);
        // Stepping the scene is not a change in itself: with nothing altered, the next Draw must
        // return false.
        scene.Step(1 / 60.f);
        EXPECT_FALSE(renderer.Draw(scene));
        EXPECT_EQ(renderer.ReadPixels().pixels, after.pixels) << "an undrawn frame keeps the picture";
    }
}

// Drawing again only what changed gives the picture that drawing the whole frame gives.
TEST_F(RenderTest, DrawingOnlyWhatChangedGivesTheWholeFramesPicture) {
    AddImage(canvas, {0, 0, kWidth, kHeight}, {0.2f, 0.1f, 0.3f, 1});
    Image* under = AddImage(canvas, {20, 20, 60, 60}, kRed, "panel:rounded");
    // Half transparent and overlapping the box below, so a partial redraw that blended it twice,
    // or left it out when the lower box changes, would give a different colour.
    Image* over = AddImage(canvas, {50, 40, 40, 40}, {0, 1, 0, 0.5f});
    Object* window = canvas->CreateChild("Window");
    window->Rect().Place({0, 0}, {110, 10}, {80, 80});
    window->AddComponent<RectMask>();
    // The window is 80 wide. When a later case moves this 30-wide image to x = 60, it ends at 90,
    // and its last 10 points must be clipped.
    Image* inside = AddImage(window, {10, 10, 30, 30}, kBlue, "emoji:🍎");
    Object* label = canvas->CreateChild("Label");
    label->Rect().Place({0, 0}, {10, 90}, {120, 28});
    Text* text = label->AddComponent<Text>();
    text->SetText("12");
    text->SetFontSize(20);
    // Set by the case "a graphic comes" and used by "a graphic goes", so those two must stay in
    // this order.
    Image* added = nullptr;
    struct Case {
        const char* change;
        std::function<void()> apply;
    };
    const Case cases[] = {
        {"a box moves a little", [&] { over->Rect().SetAnchoredPosition({53, 41}); }},
        {"a box below another changes colour", [&] { under->SetColor(kBlue); }},
        {"two far apart change", [&] {
             over->SetColor({1, 1, 0, 0.5f});
             inside->SetColor(kGreen);
         }},
        {"a picture moves out of its mask", [&] { inside->Rect().SetAnchoredPosition({60, 10}); }},
        {"the mask moves", [&] { window->Rect().SetAnchoredPosition({100, 12}); }},
        {"a text changes", [&] { text->SetText("21"); }},
        {"a graphic comes", [&] { added = AddImage(canvas, {150, 90, 20, 20}, kRed); }},
        {"a graphic goes", [&] { added->GetObject().SetActive(false); }},
        {"a box is rotated", [&] { over->Rect().SetRotation(20); }},
    };
    // The first draw gives the later ones a picture to build on.
    ASSERT_TRUE(renderer.Draw(scene));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.apply();
        scene.Step(1 / 60.f);
        ASSERT_TRUE(renderer.Draw(scene));
        // A new renderer has no earlier picture to reuse, so it has to draw the whole frame and
        // serves as the reference.
        OffscreenRenderer whole(kWidth, kHeight);
        whole.Draw(scene);
        const RgbaImage expected = whole.ReadPixels();
        const RgbaImage actual = renderer.ReadPixels();
        // Mismatches are summed so that a failing case reports one number instead of one failure
        // per pixel.
        int differing = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x)
                differing += Near(PixelAt(actual, x, y), PixelAt(expected, x, y), 2) ? 0 : 1;
        }
        EXPECT_EQ(differing, 0);
    }
}

}  // namespace
}  // namespace lumi::rendertest
