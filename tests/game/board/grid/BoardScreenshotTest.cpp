/*
 * Renders a small board scene and compares single pixels with the colours the view holds. Items
 * are spawned and one is selected, a step runs, and the scene then goes through the renderer, a
 * PNG file and the loader before sampling. Sample points come from the live layout, so the test
 * follows the cells if they move.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>

#include "engine/render/OffscreenRenderer.h"
#include "engine/render/PngFile.h"
#include "engine/text/RgbaImage.h"
#include "tests/game/support/BoardFixture.h"
#include "tests/support/TempDataFolder.h"

namespace {

using lumi::Color;
using lumi::Vec2;

// The board drawn off-screen as the game shows it, written to a PNG and read back.
class BoardScreenshot : public board_test::BoardFixture {
protected:
    // The pixel under a screen point (the screen is drawn 1:1, y flipped).
    static Color PixelAt(const lumi::RgbaImage& image, Vec2 point) {
        // Screen y counts up from the bottom and image rows count down from the top: in a
        // 1280-pixel image a point at y = 0.5 reads row 1279.
        const uint8_t* p = image.At(static_cast<int>(point.x), image.height - 1 - static_cast<int>(point.y));
        return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, 1};
    }
    static bool Near(Color a, Color b) {
        // 0.03 allows about 7 steps of a 0-255 channel, which absorbs rounding to bytes; alpha is
        // not compared.
        return std::abs(a.r - b.r) < 0.03f && std::abs(a.g - b.g) < 0.03f && std::abs(a.b - b.b) < 0.03f;
    }
};

TEST_F(BoardScreenshot, ShowsTheCheckerCellsTheItemsAndTheSelection) {
    Spawn(a1, {1, 3});
    Spawn(a1, {2, 3});
    Spawn(a2, {4, 4});
    manager->SelectItem(&a2, {4, 4});
    Step();

    lumi::OffscreenRenderer renderer(720, 1280);
    ASSERT_TRUE(renderer.IsReady());
    renderer.Draw(scene);
    lumi::test::TempDirectory folder;
    const auto file = folder.Path() / "board.png";
    ASSERT_TRUE(renderer.SaveScreenshot(file));
    const std::optional<lumi::RgbaImage> image = lumi::LoadPng(file);
    ASSERT_TRUE(image);
    // PixelAt does no bounds check of its own, so the size is settled before sampling.
    ASSERT_EQ(image->width, 720);
    ASSERT_EQ(image->height, 1280);

    EXPECT_TRUE(Near(PixelAt(*image, CellCentre({0, 0})), view->_light));
    EXPECT_TRUE(Near(PixelAt(*image, CellCentre({1, 0})), view->_dark));
    EXPECT_TRUE(Near(PixelAt(*image, CellCentre({6, 8})), view->_light));
    EXPECT_FALSE(Near(PixelAt(*image, CellCentre({1, 3})), view->_dark))
        << "an item's picture covers its cell";
    const lumi::Rect selected = manager->GetSlot({4, 4})->Rect().WorldRect();
    // The rectangle's y is its bottom edge, so y + 1 samples just inside the rim, clear of the
    // picture in the middle.
    const Color frame = PixelAt(*image, {selected.Center().x, selected.y + 1});
    EXPECT_FALSE(Near(frame, view->_light)) << "the selection frame rims the cell";
    EXPECT_FALSE(Near(frame, view->_dark));
}

}  // namespace
