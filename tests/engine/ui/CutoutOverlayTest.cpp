/*
 * Checks that a veil on a higher canvas swallows pointer input except where a cutout lets it reach
 * the canvas below. The fixture puts two recording images on a canvas of order 0 and the veil on
 * one of order 10, then opens a hole over "Slot". Tests either tap and read the shared journal or
 * ask by name what a point hits.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/CutoutOverlay.h"
#include "tests/engine/ui/UiTestKit.h"

namespace lumi {
namespace {

using uitest::HitName;
using uitest::MakeCanvas;
using uitest::MakeImage;
using uitest::Recorder;
using uitest::Tap;
using Journal = std::vector<std::string>;

// A window with two buttons under a tutorial canvas whose veil has a hole over one of them.
class CutoutOverlayTest : public ::testing::Test {
protected:
    CutoutOverlayTest() {
        Object* windows = MakeCanvas(scene, "Windows", 0);
        slot = MakeImage(windows, "Slot", {100, 100, 100, 100});
        slot->AddComponent<Recorder>(journal);
        MakeImage(windows, "Other", {400, 400, 100, 100})->AddComponent<Recorder>(journal);
        Object* tutorial = MakeCanvas(scene, "Tutorial", 10);
        Object* veil = tutorial->CreateChild("Veil");
        overlay = veil->AddComponent<CutoutOverlay>();
        // Padding widens the 100..200 slot to a hole of 90..210 on both axes, so {95, 95} lies in
        // the hole and {85, 85} on the veil.
        hole = overlay->AddCutout(slot->Rect(), {10, 10});
    }
    Journal Clicks() {
        Journal clicks;
        for (const std::string& e : journal) {
            if (e.ends_with(".click"))
                clicks.push_back(e);
        }
        return clicks;
    }

    Scene scene;
    Journal journal;
    Object* slot;
    CutoutOverlay* overlay;
    int hole;
};

TEST_F(CutoutOverlayTest, InputPassesThroughTheHoleToTheWindowBelow) {
    Tap(scene, {150, 150});
    EXPECT_EQ(Clicks(), Journal{"Slot.click"});
    // The padding is part of the hole: nothing lies below there.
    EXPECT_EQ(HitName(scene, {95, 95}), "");
}

TEST_F(CutoutOverlayTest, OutsideTheHoleTheVeilBlocks) {
    Tap(scene, {450, 450});
    EXPECT_TRUE(Clicks().empty());
    EXPECT_EQ(HitName(scene, {450, 450}), "Veil");
    EXPECT_EQ(HitName(scene, {85, 85}), "Veil");
}

TEST_F(CutoutOverlayTest, HoleFollowsItsTarget) {
    // The hole is derived from the target's present rectangle: 600 - 10 and 1000 - 10 give its
    // corner, 100 + 2 * 10 its sides.
    slot->Rect().SetPosition({600, 1000});  // its lower-left corner
    EXPECT_EQ(HitName(scene, {150, 150}), "Veil");
    EXPECT_EQ(HitName(scene, {650, 1050}), "Slot");
    ASSERT_EQ(overlay->CutoutRects().size(), 1u);
    EXPECT_EQ(overlay->CutoutRects()[0], (Rect{590, 990, 120, 120}));
}

TEST_F(CutoutOverlayTest, HoleClosesWhileItsTargetIsHiddenAndGoesWithIt) {
    slot->SetActive(false);
    EXPECT_EQ(HitName(scene, {150, 150}), "Veil");
    slot->SetActive(true);
    EXPECT_EQ(HitName(scene, {150, 150}), "Slot");
    Object::Destroy(slot);
    // The hole closes as soon as the target is destroyed; the step then drops its entry from the
    // list.
    EXPECT_EQ(HitName(scene, {150, 150}), "Veil");
    scene.Step(1 / 60.f);
    EXPECT_TRUE(overlay->CutoutRects().empty());
}

TEST_F(CutoutOverlayTest, RemovedHoleBlocksAgain) {
    int second = overlay->AddCutout(scene.FindByPath("Windows/Other")->Rect());
    // Handles stay independent: removing the first hole leaves the second one open.
    overlay->RemoveCutout(hole);
    EXPECT_EQ(HitName(scene, {150, 150}), "Veil");
    EXPECT_EQ(HitName(scene, {450, 450}), "Other");
    overlay->RemoveCutout(second);
    EXPECT_EQ(HitName(scene, {450, 450}), "Veil");
}

}  // namespace
}  // namespace lumi
