/*
 * Covers two effects that hold an item back. Dust greys the item and is cleaned by dropping a twin
 * on it, while a dust cover fades the item and is cleared by a merge in a neighbouring cell. The
 * dust picture hangs on the item, but the cover picture hangs on the board slot and is also
 * registered by cell, so it has to be removed separately from the item. Both removals take effect
 * on the item first and let the picture fade afterwards, which is why the tests step time between
 * checks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/board/grid/BoardSlot.h"
#include "game/effects/dust/DustCoverEffect.h"
#include "game/effects/dust/DustCoverEffectConfig.h"
#include "game/effects/dust/DustCoverManager.h"
#include "game/effects/dust/DustEffect.h"
#include "game/effects/dust/DustEffectConfig.h"
#include "tests/game/support/BoardFixture.h"

namespace {

using lumi::Object;

class DustTest : public board_test::BoardFixture {
protected:
    // The sprite has to be set before the config makes the effect. The effect is handed over as a
    // unique pointer, so the item owns it from then on.
    DustTest() {
        dustConfig.dustOverlaySprite = "emoji:💨";
        dusty = Spawn(a1, {1, 0});
        dusty->AddEffect(dustConfig.CreateEffectInstance());
    }
    static Object* Child(const ItemControllerBase& item, const std::string& name) {
        return item.GetObject().Find(name);
    }

    DustEffectConfig dustConfig;
    ItemControllerBase* dusty = nullptr;
};

TEST_F(DustTest, ADustyItemIsGreyUnderItsDustAndStaysPut) {
    Object* overlay = Child(*dusty, "DustOverlay");
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->GetComponent<lumi::Image>()->Sprite(), "emoji:💨");
    EXPECT_EQ(overlay->SiblingIndex(), dusty->GetObject().ChildCount() - 1) << "drawn above the rest";
    const lumi::Material* grey = dusty->ItemImage()->GetMaterial();
    ASSERT_NE(grey, nullptr);
    EXPECT_EQ(grey->Effect(), "grayscale");
    EXPECT_FLOAT_EQ(grey->GetFloat("_GrayscaleAmount"), 0.8f);
    EXPECT_EQ(grey->GetTexture("_MainTex"), "emoji:🔩");

    // The target cell is empty, so only the dust can keep the item from moving.
    Drag(CellCentre({1, 0}), CellCentre({4, 4}));
    StepSeconds(0.4f);
    EXPECT_EQ(manager->GetItem({1, 0}), dusty);
}

// Two a1 would normally merge into a2. With dust on one of them the result is still an a1, so the
// clean twin is spent on the cleaning.
TEST_F(DustTest, ACleanTwinDroppedOnItLeavesOneCleanItemOfThatKind) {
    Spawn(a1, {0, 0});
    Drag(CellCentre({0, 0}), CellCentre({1, 0}));
    StepSeconds(0.5f);
    ItemControllerBase* result = manager->GetItem({1, 0});
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->GetItemData(), &a1);
    EXPECT_FALSE(result->HasEffects());
    EXPECT_EQ(result->ItemImage()->GetMaterial(), nullptr);
    EXPECT_TRUE(manager->IsPositionEmpty({0, 0}));
}

TEST_F(DustTest, RemovingTheDustGivesTheColoursBackAtOnceAndFadesThePicture) {
    // The picture is fetched while the effect is still there, to show below that it outlives the
    // effect for the length of the fade.
    Object* overlay = Child(*dusty, "DustOverlay");
    dusty->RemoveEffect(dusty->GetEffect<DustEffect>());
    EXPECT_EQ(dusty->ItemImage()->GetMaterial(), nullptr);
    ASSERT_FALSE(overlay->IsDestroyed());
    StepSeconds(0.4f);
    // The picture is searched for by name again, because the pointer taken earlier must not be
    // used once the object may be gone.
    EXPECT_EQ(Child(*dusty, "DustOverlay"), nullptr);
}

// Covered items around the merge cell (3, 4), and one on its diagonal.
class DustCoverTest : public board_test::BoardFixture {
protected:
    // The covered items are a3, so the a1 pairs used by the tests cannot merge with them.
    DustCoverTest() {
        coverConfig.dustCoverSprite = "emoji:🌫️";
        for (GridPos cell : {GridPos{2, 4}, GridPos{4, 4}, GridPos{3, 3}, GridPos{3, 5}, GridPos{2, 3}})
            Cover(Spawn(a3, cell));
    }
    void Cover(ItemControllerBase* item) { item->AddEffect(coverConfig.CreateEffectInstance()); }
    // True only when the item, its effect and the entry for the cell in the manager all exist; a
    // single missing one makes it false.
    bool Covered(GridPos cell) const {
        ItemControllerBase* item = manager->GetItem(cell);
        return item && item->GetEffect<DustCoverEffect>() && DustCoverManager::GetDustCover(cell);
    }
    // Looks on the slot and not on the item, so it still finds the picture of a cell whose item
    // has been replaced.
    Object* CoverPicture(GridPos cell) const {
        return manager->GetSlot(cell)->GetObject().Find("DustCoverOverlay");
    }
    // Drops a clean a1 from (6, 0) onto an a1 at the cell.
    void MergeAt(GridPos cell) {
        // The target cell must already hold an a1. The result of the merge is not checked here, so
        // each test looks at the board afterwards.
        Spawn(a1, {6, 0});
        manager->TryMergeItems({6, 0}, cell);
        StepSeconds(0.5f);
    }

    DustCoverEffectConfig coverConfig;
};

TEST_F(DustCoverTest, ACoveredItemIsFadedAndTakesNoInputUnderThePictureOnItsCell) {
    ItemControllerBase* item = manager->GetItem({2, 4});
    EXPECT_FLOAT_EQ(item->ItemImage()->Alpha(), 0.4f);
    EXPECT_FALSE(item->ItemCanvas()->BlocksRaycasts());
    // An effect starts with this flag set to true, so false shows that the config changed it.
    EXPECT_FALSE(item->GetEffect<DustCoverEffect>()->excludeFromInventory) << "made by its config";
    Object* picture = CoverPicture({2, 4});
    ASSERT_NE(picture, nullptr);
    // The item's own fade holds at once, while the picture needs this time to rise to its 0.9.
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(picture->GetComponent<lumi::Image>()->Alpha(), 0.9f);
}

TEST_F(DustCoverTest, AMergeClearsTheCoversOfItsFourNeighboursOnly) {
    Spawn(a1, {3, 4});
    MergeAt({3, 4});
    for (GridPos cell : {GridPos{2, 4}, GridPos{4, 4}, GridPos{3, 3}, GridPos{3, 5}}) {
        SCOPED_TRACE(cell.ToString());
        EXPECT_FALSE(Covered(cell));
        ItemControllerBase* item = manager->GetItem(cell);
        EXPECT_FLOAT_EQ(item->ItemImage()->Alpha(), 1);
        EXPECT_TRUE(item->ItemCanvas()->BlocksRaycasts());
    }
    EXPECT_TRUE(Covered({2, 3}));
    StepSeconds(0.9f);
    EXPECT_EQ(CoverPicture({2, 4}), nullptr) << "gone when the clearing ends";
    EXPECT_NE(CoverPicture({2, 3}), nullptr);
}

TEST_F(DustCoverTest, ACoveredTargetOfAMergeTakesItsPictureWithIt) {
    // The a3 on this cell could not take an a1, so it gives way to a covered a1. Unlike dust, a
    // cover does not stop the level from rising: the merge gives an a2.
    manager->RemoveItemImmediate({2, 3});
    Cover(Spawn(a1, {2, 3}));
    MergeAt({2, 3});
    ASSERT_EQ(manager->GetItem({2, 3})->GetItemData(), &a2);
    EXPECT_EQ(CoverPicture({2, 3}), nullptr);
    EXPECT_EQ(DustCoverManager::GetDustCover({2, 3}), nullptr);
    EXPECT_FALSE(Covered({2, 4})) << "a neighbour";
    // Cell (4, 4) is two columns and a row away from the merge, so its cover stays.
    EXPECT_TRUE(Covered({4, 4}));
}

// A merge next door reaches the cover only. The dust and its grey material stay, since the twin
// was not dropped on this item.
TEST_F(DustCoverTest, ADustyCoveredItemLosesOnlyTheCover) {
    DustEffectConfig dustConfig;
    manager->GetItem({4, 4})->AddEffect(dustConfig.CreateEffectInstance());
    Spawn(a1, {3, 4});
    MergeAt({3, 4});
    ItemControllerBase* item = manager->GetItem({4, 4});
    EXPECT_FALSE(Covered({4, 4}));
    EXPECT_NE(item->GetEffect<DustEffect>(), nullptr);
    EXPECT_NE(item->ItemImage()->GetMaterial(), nullptr) << "still grey";
}

}  // namespace
