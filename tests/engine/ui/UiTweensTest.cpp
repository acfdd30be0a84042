/*
 * Runs UI tweens on a canvas group and an image by stepping the scene in fixed frames of 1/60
 * second, then reads the properties back. The tests cover the values midway and at the end, and
 * what happens when the object is destroyed first.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace lumi {
namespace {

constexpr float kFrame = 1 / 60.f;

class UiTweensTest : public ::testing::Test {
protected:
    UiTweensTest() {
        Object* object = scene.CreateObject("Card");
        group = object->AddComponent<CanvasGroup>();
        image = object->AddComponent<Image>();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            scene.Step(kFrame);
    }
    Scene scene;
    CanvasGroup* group;
    Image* image;
};

TEST_F(UiTweensTest, DriveTheirPropertyFromTheCurrentValueToTheEnd) {
    image->SetFillAmount(0.2f);
    Tweens::Fade(*group, 0, 0.5f);
    Tweens::Tint(*image, Color{0, 0, 1, 1}, 0.5f);
    Tweens::Fill(*image, 1, 0.5f);
    // 15 frames are 0.25 s, half of the tween, so the fill is at 0.2 + 0.8 / 2 = 0.6. The
    // tolerance allows for a frame more or less.
    Frames(15);
    EXPECT_NEAR(group->Alpha(), 0.5f, 0.05f);
    EXPECT_NEAR(image->GetColor().r, 0.5f, 0.05f);
    EXPECT_NEAR(image->FillAmount(), 0.6f, 0.05f);
    Frames(20);
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_EQ(image->GetColor(), (Color{0, 0, 1, 1}));
    EXPECT_EQ(image->FillAmount(), 1);
}

TEST_F(UiTweensTest, GraphicFadeChangesOnlyTheAlpha) {
    image->SetColor({1, 0.5f, 0.25f, 1});
    Tweens::Fade(*image, 0.2f, 0.1f);
    Frames(10);
    EXPECT_EQ(image->GetColor(), (Color{1, 0.5f, 0.25f, 0.2f}));
}

TEST_F(UiTweensTest, DieWithTheirObjectWithoutCompleting) {
    bool completed = false;
    Tweens::Fade(*group, 0, 0.5f).OnComplete([&] { completed = true; });
    Frames(5);
    Object::Destroy(&group->GetObject());
    // 45 frames in all are 0.75 s, well past the tween's end at 0.5 s.
    Frames(40);
    EXPECT_FALSE(completed);
}

}  // namespace
}  // namespace lumi
