/*
 * Paints the mask of a room with two overlapping regions and checks single pixels against the fill
 * level of the decoration on top.
 */
#include <gtest/gtest.h>

#include "game/decoration/view/RoomPicture.h"
#include "tests/game/decoration/RoomFixture.h"

namespace {

class RoomPictureTest : public RoomFixture {};

TEST_F(RoomPictureTest, TheMaskOrdersEachRegionByItsDecorationsFillLevel) {
    RoomDefinition& room = AddRoom("Room01", 1, {{"floor", 1, 10, 60}, {"rug", 1, 10, 200}});
    room.roomPrefab->decorationObjects[0].paint = "floor";
    // Floor fills the lower half. The rug spans x 0.25 to 0.75 and y 0.6 to 0.9 inside it, so the
    // point (0.5, 0.75) lies in both and must read the rug's 200, while (0.1, 0.7) is floor alone.
    room.roomPrefab->decorationObjects[0].place = {0, 0.5f, 1, 0.5f};
    room.roomPrefab->decorationObjects[1].paint = "rug";
    room.roomPrefab->decorationObjects[1].place = {0.25f, 0.6f, 0.5f, 0.3f};
    const lumi::RgbaImage mask = RoomPicture::PaintMask(room);
    ASSERT_EQ(mask.width, RoomPicture::kWidth);
    const auto at = [&](float x, float y) {
        return mask.At(static_cast<int>(x * mask.width), static_cast<int>(y * mask.height))[0];
    };
    EXPECT_EQ(at(0.5f, 0.2f), 255) << "nothing placed: coloured last";
    EXPECT_NEAR(at(0.1f, 0.7f), RoomPicture::MaskOrder(60) * 255, 1);
    EXPECT_NEAR(at(0.5f, 0.75f), RoomPicture::MaskOrder(200) * 255, 1);
    EXPECT_EQ(RoomPicture::MaskOrder(0), 0);
    EXPECT_LT(RoomPicture::MaskOrder(200), RoomPicture::MaskOrder(225));
}

}  // namespace
