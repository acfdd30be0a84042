/*
 * Checks the arithmetic of drawing without a renderer: the mapping between screen points, with y
 * up, and output pixels, with y down, and the polygons built for sprites. The mesh tests lean on
 * summed areas, because polygons that cover a rect once, without gaps, add up to its area. Single
 * texture coordinates are checked where a border or a cut sets them.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteMesh.h"
#include "engine/render/Viewport.h"

namespace lumi {
namespace {

float Area(const std::vector<MeshPolygon>& polygons) {
    float area = 0;
    for (const MeshPolygon& p : polygons)
        area += PolygonArea(p);
    return area;
}

TEST(ViewportTest, FlipsYAndFitsTheScreenIntoTheOutput) {
    // A 720 x 1280 screen in a 450 x 1000 output: scaled by 0.625, bars above and below.
    const Viewport view = Viewport::Fit({720, 1280}, {450, 1000});
    // The tighter side decides: 450 / 720 = 0.625 against 1000 / 1280 = 0.78. The picture is then
    // 1280 x 0.625 = 800 pixels high and leaves 100 above and below.
    EXPECT_FLOAT_EQ(view.scale, 0.625f);
    EXPECT_FLOAT_EQ(view.offset.y, 100);
    const Vec2 bottomLeft = view.ToPixels(Vec2{0, 0});
    EXPECT_FLOAT_EQ(bottomLeft.x, 0);
    EXPECT_FLOAT_EQ(bottomLeft.y, 900);
    const Vec2 back = view.ToScreen({225, 500});
    EXPECT_FLOAT_EQ(back.x, 360);
    EXPECT_FLOAT_EQ(back.y, 640);
    const Rect pixels = view.ToPixels(Rect{0, 1180, 100, 100});
    // A rect's y is its lower edge on the screen but its upper edge in pixels. This one reaches up
    // to 1180 + 100 = 1280, the top of the screen, which lies at pixel 100.
    EXPECT_FLOAT_EQ(pixels.y, 100);
    EXPECT_FLOAT_EQ(pixels.height, 62.5f);
}

TEST(SpriteMeshTest, NineSliceKeepsCornersAndMapsThemToTheTextureCorners) {
    SpriteLayout layout;
    layout.area = {0, 0, 200, 100};
    layout.textureSize = {50, 50};
    layout.sourceBorders = layout.targetBorders = {24, 24, 24, 24};
    std::vector<MeshPolygon> mesh = BuildSpriteMesh(layout);
    ASSERT_EQ(mesh.size(), 9u);
    // The first quad is the bottom left corner: 24 x 24 points showing the texture's bottom left.
    EXPECT_FLOAT_EQ(PolygonArea(mesh[0]), 24 * 24);
    EXPECT_FLOAT_EQ(mesh[0][0].uv.x, 0);
    EXPECT_FLOAT_EQ(mesh[0][0].uv.y, 1);
    EXPECT_FLOAT_EQ(mesh[0][2].uv.x, 24.f / 50);
    // v runs downwards, so 24 texels up from the bottom is (50 - 24) / 50.
    EXPECT_FLOAT_EQ(mesh[0][2].uv.y, 26.f / 50);
    EXPECT_FLOAT_EQ(Area(mesh), 200 * 100);
}

TEST(SpriteMeshTest, EdgesShrinkTogetherWhenTheAreaIsTooSmall) {
    SpriteLayout layout;
    layout.area = {0, 0, 30, 100};
    layout.textureSize = {50, 50};
    layout.sourceBorders = layout.targetBorders = {24, 24, 24, 24};
    std::vector<MeshPolygon> mesh = BuildSpriteMesh(layout);
    // Left and right edges take 15 points each; no middle column is left.
    ASSERT_EQ(mesh.size(), 6u);
    // Only the width is short: 24 + 24 does not fit into 30, but it does into 100, so the height
    // stays 24.
    EXPECT_FLOAT_EQ(PolygonArea(mesh[0]), 15 * 24);
    EXPECT_FLOAT_EQ(Area(mesh), 30 * 100);
}

TEST(SpriteMeshTest, RadialFillCutsSlicedMeshesAlongTheSweep) {
    SpriteLayout layout;
    layout.area = {-50, -25, 100, 50};
    layout.textureSize = {50, 50};
    layout.sourceBorders = layout.targetBorders = {10, 10, 10, 10};
    layout.fill = FillMethod::Radial360;
    layout.origin = FillOrigin::Top;
    for (float amount : {0.1f, 0.375f, 0.5f, 0.8f}) {
        layout.amount = amount;
        // The whole area is 100 x 50 = 5000. A share of the turn is not quite the same share of a
        // rectangle's area, hence the tolerance of 250.
        EXPECT_NEAR(Area(BuildSpriteMesh(layout)), 5000 * amount, 5000 * 0.05f) << amount;
    }
}

TEST(SpriteMeshTest, ClippingInterpolatesTextureCoordinates) {
    MeshPolygon quad = QuadPolygon({0, 0, 10, 10});
    MeshPolygon left = ClipPolygon(quad, {{-1, 0}, -2.5f});  // x <= 2.5
    ASSERT_EQ(left.size(), 4u);
    float maxU = 0;
    for (const MeshVertex& v : left)
        maxU = std::max(maxU, v.uv.x);
    EXPECT_FLOAT_EQ(maxU, 0.25f);
    // This line keeps x >= 20, and the quad ends at 10, so no corner is left.
    EXPECT_TRUE(ClipPolygon(quad, {{1, 0}, 20}).empty());
}

}  // namespace
}  // namespace lumi
