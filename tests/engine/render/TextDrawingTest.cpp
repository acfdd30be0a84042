#include <gtest/gtest.h>

#include "engine/ui/RtlText.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/RenderTestKit.h"

namespace lumi::rendertest {
namespace {

// A text in a box of the canvas, its lower-left corner at (x, y).
template <class T>
T* AddText(Object* parent, Rect rect, const std::string& content, int size) {
    Object* object = parent->CreateChild("Label");
    object->Rect().Place({0, 0}, {rect.x, rect.y}, {rect.width, rect.height});
    T* text = object->AddComponent<T>();
    text->SetText(content);
    text->SetFontSize(size);
    text->SetWrapping(false);
    return text;
}

TEST_F(RenderTest, PersianLabelIsDrawnInsideItsBoxAgainstTheRight) {
    AddText<RtlText>(canvas, {0, 30, kWidth, 60}, "سلام ۳", 28);
    RgbaImage pixels = Draw();
    const int top = kHeight - 90, bottom = kHeight - 30;
    const int inside = CountPainted(pixels, 0, top, kWidth, bottom);
    EXPECT_GT(inside, 100);
    EXPECT_EQ(CountPainted(pixels), inside);  // nothing outside the box
    // Right-aligned: the ink sits in the right half.
    EXPECT_EQ(CountPainted(pixels, 0, top, kWidth / 2, bottom), 0);
}

TEST_F(RenderTest, TextTakesItsColourAndTheCanvasGroupsAlpha) {
    Text* text = AddText<Text>(canvas, {10, 10, 180, 60}, "HHHH", 48);
    text->SetColor({0, 1, 0, 1});
    RgbaImage pixels = Draw();
    int green = 0, other = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Rgba p = PixelAt(pixels, x, y);
            (p.r == 0 && p.b == 0 && p.g > 0 ? green : other) += p.g > 0 || p.r > 0 || p.b > 0;
        }
    }
    EXPECT_GT(green, 200);
    EXPECT_EQ(other, 0);
}

// Tilted texts go through the triangle batch, which must not outlive a page that grows under it.
TEST_F(RenderTest, TiltedTextStaysWholeWhenALaterTextGrowsTheAtlas) {
    AddText<Text>(canvas, {10, 10, 90, 100}, "Ag", 40)->Rect().SetRotation(5);
    const int alone = CountPainted(Draw(), 0, 0, 100, kHeight);
    ASSERT_GT(alone, 100);
    for (int i = 0; i < 10; ++i) {
        const std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
        AddText<Text>(canvas, {120, 10.f * i, 80, 10}, letters, 31 + i * 9)->Rect().SetRotation(5);
    }
    EXPECT_NEAR(CountPainted(Draw(), 0, 0, 100, kHeight), alone, alone / 50);
}

}  // namespace
}  // namespace lumi::rendertest
