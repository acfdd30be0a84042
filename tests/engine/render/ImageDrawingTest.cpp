/*
 * Draws images and particles off-screen with the RenderTest fixture and judges the pixels that
 * come back. A point is as large as a pixel, but rects are placed with y up while pixel rows count
 * from the top, so a height y is read at row kHeight - y. The tests count painted pixels, probe
 * single ones or compare two drawings of the same image, with tolerances where edges are blended
 * or colours are rounded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Material.h"
#include "tests/engine/render/RenderTestKit.h"

namespace lumi::rendertest {
namespace {

// Pixels whose colour is far from grey.
int CountColourful(const RgbaImage& image) {
    int count = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const uint8_t* p = image.At(x, y);
            // Grey has equal channels, so the gap between the largest and the smallest measures
            // colour: white gives 0, while 200, 40, 30 gives 170 and is counted.
            if (std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) > 80)
                ++count;
        }
    }
    return count;
}

// Sums of the red and the green channel over the picture.
std::pair<long, long> RedAndGreen(const RgbaImage& image) {
    long red = 0, green = 0;
    // Written as i + 3 < size, the loop ends at once for an empty picture; size() - 3 would wrap
    // round to a huge number.
    for (size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
        red += image.pixels[i];
        green += image.pixels[i + 1];
    }
    return {red, green};
}

struct FillCase {
    const char* name;
    FillMethod method;
    FillOrigin origin;
    float amount;
    float share;  // of the full picture's pixels
};

class FillTest : public RenderTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillTest, FillAmountPaintsItsShareOfThePicture) {
    const FillCase& c = GetParam();
    Image* image = AddImage(canvas, {20, 10, 100, 100}, Color::White());
    // The unfilled drawing is the measure, so it has to be taken before the fill method is set.
    const int full = CountPainted(Draw());
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    image->SetFillAmount(c.amount);
    // About 10000 pixels are painted when full, so the tolerance is about 150, room for the pixels
    // along the cut.
    EXPECT_NEAR(CountPainted(Draw()), full * c.share, full * 0.015f);
}

// Share equals amount for the radial cases because they are whole quarter turns of a square. In
// between, the area does not grow evenly with the angle.
INSTANTIATE_TEST_SUITE_P(
    Fills, FillTest,
    ::testing::Values(FillCase{"HorizontalHalf", FillMethod::Horizontal, FillOrigin::Left, 0.5f, 0.5f},
                      FillCase{"VerticalQuarter", FillMethod::Vertical, FillOrigin::Top, 0.25f, 0.25f},
                      FillCase{"RadialHalf", FillMethod::Radial360, FillOrigin::Bottom, 0.5f, 0.5f},
                      FillCase{"RadialThreeQuarters", FillMethod::Radial360, FillOrigin::Left, 0.75f, 0.75f},
                      FillCase{"Empty", FillMethod::Horizontal, FillOrigin::Left, 0, 0},
                      FillCase{"Full", FillMethod::Radial360, FillOrigin::Top, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderTest, FillsStartAtTheirOrigin) {
    Image* image = AddImage(canvas, {0, 0, 100, 100}, Color::White());
    image->SetFillMethod(FillMethod::Horizontal);
    image->SetFillOrigin(FillOrigin::Right);
    image->SetFillAmount(0.5f);
    RgbaImage pixels = Draw();
    // Row kHeight - 50 is the middle of the picture; with the origin at the right, its left half
    // stays empty.
    EXPECT_EQ(PixelAt(pixels, 25, kHeight - 50).r, 0);
    EXPECT_EQ(PixelAt(pixels, 75, kHeight - 50).r, 255);

    // Clockwise from the bottom, a quarter turn covers the lower left quarter (y up).
    image->SetFillMethod(FillMethod::Radial360);
    image->SetFillOrigin(FillOrigin::Bottom);
    image->SetFillAmount(0.25f);
    pixels = Draw();
    // The three probes tell the direction as well as the size: a counter-clockwise turn would
    // paint the lower right quarter instead.
    EXPECT_EQ(PixelAt(pixels, 25, kHeight - 25).r, 255);
    EXPECT_EQ(PixelAt(pixels, 75, kHeight - 25).r, 0);
    EXPECT_EQ(PixelAt(pixels, 25, kHeight - 75).r, 0);
}

TEST_F(RenderTest, EmojiSpriteIsDrawnInColourAndKeepsItsAspect) {
    Image* image = AddImage(canvas, {0, 0, 200, 100}, Color::White(), "emoji:🍎");
    image->SetPreserveAspect(true);
    RgbaImage pixels = Draw();
    EXPECT_GT(CountColourful(pixels), 1000);
    // In the 200 x 100 rect the square picture is 100 wide and starts at x = 50, so the first 45
    // columns stay black.
    EXPECT_EQ(CountPainted(pixels, 0, 0, 45, kHeight), 0);  // a square picture centred in the wide rect
}

TEST_F(RenderTest, RoundedPanelHasSoftCornersAndIsLighterAtTheTop) {
    AddImage(canvas, {0, 0, kWidth, kHeight}, Color::White(), "panel:rounded");
    RgbaImage pixels = Draw();
    EXPECT_EQ(PixelAt(pixels, 1, 1).r, 0);  // the corner is cut round
    EXPECT_EQ(PixelAt(pixels, kWidth - 2, kHeight - 2).r, 0);
    EXPECT_GT(PixelAt(pixels, kWidth / 2, 0).a, 0);  // the edge's middle is not
    const int top = PixelAt(pixels, kWidth / 2, 30).r, bottom = PixelAt(pixels, kWidth / 2, kHeight - 30).r;
    // Row 30 is near the top of the picture. The margin of 10 asks for a real gradient and not
    // just a rounding difference.
    EXPECT_GT(top, bottom + 10);
    // Nine-sliced: the corner keeps its radius however wide the panel is.
    EXPECT_GT(PixelAt(pixels, 24, 4).r, 200);
}

TEST_F(RenderTest, PillButtonCornersFollowItsHeight) {
    AddImage(canvas, {0, 0, kWidth, 60}, Color::White(), "button:pill");
    RgbaImage pixels = Draw();
    const int row = kHeight - 50;  // 10 points below the pill's top
    // With a radius of 30, half the height, the round end begins at x = 30 - sqrt(30 x 30 - 20 x
    // 20), about 7.6, in this row. So 3 lies outside and 30 inside.
    EXPECT_EQ(PixelAt(pixels, 3, row).r, 0);
    EXPECT_GT(PixelAt(pixels, 30, row).r, 100);
    EXPECT_GT(PixelAt(pixels, 3, kHeight - 30).r, 100);  // round end reaches the side mid-height
}

TEST_F(RenderTest, GrayscaleMaterialTurnsTheEmojiGrey) {
    Image* image = AddImage(canvas, {0, 0, 100, 100}, Color::White(), "emoji:🍎");
    Material material("grayscale");
    material.SetFloat("_GrayscaleAmount", 1);
    image->SetMaterial(material);
    RgbaImage pixels = Draw();
    // Without this an image that was not drawn at all would pass as grey.
    EXPECT_GT(CountPainted(pixels), 1000);
    EXPECT_EQ(CountColourful(pixels), 0);
}

TEST_F(RenderTest, RevealMaterialShowsTheSecondPictureAsProgressGrows) {
    Image* image = AddImage(canvas, {0, 0, 100, 100}, Color::White(), "emoji:🍎");
    Material material("reveal");
    material.SetTexture("_RevealTex", "emoji:🍏");
    material.SetFloat("_Progress", 0);
    image->SetMaterial(material);
    auto [red0, green0] = RedAndGreen(Draw());
    // The black background adds nothing to either sum, so the ratio comes from the apple alone.
    EXPECT_GT(red0, green0 * 2);
    // Changed through the image, without another SetMaterial; the next Draw has to pick it up.
    image->GetMaterial()->SetFloat("_Progress", 1);
    auto [red1, green1] = RedAndGreen(Draw());
    EXPECT_GT(green1, red1);
}

TEST_F(RenderTest, ShineMaterialBrightensABandAcrossTheImage) {
    const Color gray{0.4f, 0.4f, 0.4f, 1};
    Image* image = AddImage(canvas, {0, 0, 100, 100}, gray);
    Material material("shine");
    material.SetFloat("_ShineLocation", 0.5f);
    image->SetMaterial(material);
    RgbaImage pixels = Draw();
    // The plain grey is 0.4 x 255 = 102, so the band must add more than 60.
    EXPECT_GT(PixelAt(pixels, 50, kHeight - 50).r, 102 + 60);  // the band crosses the centre
    EXPECT_NEAR(PixelAt(pixels, 5, kHeight - 5).r, 102, 2);    // corners stay as they were
    EXPECT_EQ(CountPainted(pixels), 100 * 100);                // light only on the image
}

// The rows and columns a plain white picture covers.
struct Extent {
    // -1 stands for not found and remains for a picture without bright pixels. The two left values
    // are the first bright column of the top and of the bottom row.
    int top = -1, bottom = -1, leftAtTop = -1, leftAtBottom = -1;
};
Extent ExtentOf(const RgbaImage& image) {
    Extent extent;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // The red channel is enough for a white picture, and 128 puts a blended edge at about
            // half cover.
            if (image.At(x, y)[0] < 128)
                continue;
            if (extent.top < 0) {
                extent.top = y;
                extent.leftAtTop = x;
            }
            // bottom must still hold an earlier row here, so that leftAtBottom is replaced in each
            // new row and ends with the last one's value. If bottom were set first, the test would
            // fail and leftAtBottom would stay -1.
            if (extent.bottom != y)
                extent.leftAtBottom = x;
            extent.bottom = y;
            // The first bright pixel from the left settles the row.
            break;
        }
    }
    return extent;
}

TEST_F(RenderTest, BreathingStretchesUpFromTheBottomAndLeansAboutItsPivot) {
    Image* image = AddImage(canvas, {50, 10, 60, 60}, Color::White());
    Material material("breathing");
    image->SetMaterial(material);
    const Extent rest = ExtentOf(Draw());
    // Both end rows are covered, hence the + 1.
    EXPECT_EQ(rest.bottom - rest.top + 1, 60);

    image->GetMaterial()->SetFloat("_BreathScale", 1.5f);
    const Extent tall = ExtentOf(Draw());
    EXPECT_EQ(tall.bottom, rest.bottom);  // the bottom edge stays put
    // 60 rows x 1.5 = 90.
    EXPECT_NEAR(tall.bottom - tall.top + 1, 90, 1);

    // Back to the resting height, so that the lean can be compared with rest.
    image->GetMaterial()->SetFloat("_BreathScale", 1);
    // With the pivot at the bottom edge the lowest row hardly moves, while the top, 60 points
    // higher, shifts left by 60 x tan(10 degrees), about 10.6 pixels.
    image->GetMaterial()->SetFloat("_BendPivotY", 0);
    image->GetMaterial()->SetFloat("_BendRotation", 10);  // counter-clockwise: the top goes left
    const Extent leaning = ExtentOf(Draw());
    EXPECT_NEAR(leaning.leftAtBottom, rest.leftAtBottom, 1);
    EXPECT_NEAR(rest.leftAtTop - leaning.leftAtTop, 60 * std::tan(10 * 3.14159265f / 180), 1.5f);
}

TEST_F(RenderTest, ParticlesAreColouredSquares) {
    Object* emitter = canvas->CreateChild("Sparks");
    // Anchored at the middle of the canvas with no offset, which is the pixel probed at the end.
    emitter->Rect().Place({0.5f, 0.5f}, {}, {10, 10});
    auto* particles = emitter->AddComponent<ParticleSystem>();
    particles->Config().speed = {0, 0};
    particles->Config().size = {10, 10};
    particles->Config().startColorA = particles->Config().startColorB = Color{0, 0.8f, 0, 1};
    particles->Emit(3);
    RgbaImage pixels = Draw();
    EXPECT_NEAR(CountPainted(pixels), 100, 2);  // three squares on one spot
    // 0.8 x 255 = 204; opaque squares on top of each other show the same colour as one.
    EXPECT_TRUE(Near(PixelAt(pixels, kWidth / 2, kHeight / 2), {0, 204, 0}, 6));
}

}  // namespace
}  // namespace lumi::rendertest
