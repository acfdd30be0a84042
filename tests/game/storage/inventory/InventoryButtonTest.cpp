/*
 * Drags board items onto the inventory button and checks the flash, the tooltip, the stored count
 * and what is left on the board. The fixture listens for ShowTooltipSignal, keeping the latest
 * text, target and icon, and notes the button's resting colour to compare with after the fade. A
 * parameterised test covers the possible outcomes of a drop, and separate tests cover the moment
 * while a stored item is still shrinking and a button that is locked.
 */
#include "game/storage/inventory/InventoryButton.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/signal/Signal.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/effects/special/home/HomeItemData.h"
#include "game/screens/tooltips/TooltipManagerSignals.h"
#include "tests/game/storage/inventory/InventoryFixture.h"

namespace inventory_test {
namespace {

using lumi::Signals;

class InventoryButtonTest : public InventoryFixture {
protected:
    InventoryButtonTest() {
        // Each signal overwrites the last one. The text starts out empty, so a text that is still
        // empty means no tooltip was asked for.
        Signals::Get<ShowTooltipSignal>().AddListener(
            this, [this](const std::string& text, lumi::Object* target, const std::string& icon) {
                tooltipText = text;
                tooltipTarget = target;
                tooltipIcon = icon;
            });
        home.itemId = "home";
        home.icon = "emoji:🏠";
        manager->homePrefab = &BoardTemplates::PlainItem;
        Step();  // the button remembers its colour when it starts
        restColor = button->buttonImage->GetColor();
    }

    lumi::Color ButtonColor() const { return button->buttonImage->GetColor(); }

    HomeItemData home;
    lumi::Color restColor;
    std::string tooltipText, tooltipIcon;
    lumi::Object* tooltipTarget = nullptr;
};

// What a drop onto the button does, by what is dropped and how full the inventory is.
struct DropCase {
    // Also becomes the suffix of the test's name, so it may hold only characters that GoogleTest
    // accepts there.
    std::string name;
    bool home = false;
    bool inventoryFull = false;
    bool stored = false;
    std::string tooltip;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
// instead of its raw bytes.
void PrintTo(const DropCase& drop, std::ostream* out) {
    *out << drop.name;
}

// The fixture already derives from the test class, so only the parameter interface is added; plain
// TEST_F tests can go on using the base without parameters.
class InventoryDropTest : public InventoryButtonTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(InventoryDropTest, FlashesAndExplainsTheOutcome) {
    const DropCase& drop = GetParam();
    if (drop.inventoryFull)
        FillInventory();
    // Taken after the optional filling, so a full inventory is expected to keep exactly this
    // count.
    const int before = InventorySystem::Count();
    ItemData& dropped = drop.home ? static_cast<ItemData&>(home) : *screw;
    ItemControllerBase* item = Spawn(dropped, {3, 8});
    // The raw pointer would dangle once a stored item's view is destroyed; the Ref turns false
    // instead and can be tested.
    const lumi::Ref<ItemControllerBase> view(item);

    Drag(CellCentre({3, 8}), ButtonCentre());

    EXPECT_EQ(tooltipText, drop.tooltip);
    EXPECT_EQ(tooltipTarget, &button->GetObject());
    EXPECT_EQ(tooltipIcon, dropped.icon);
    EXPECT_EQ(InventorySystem::Count(), before + (drop.stored ? 1 : 0));
    // Green or red, fading back over half a second.
    const lumi::Color flash = ButtonColor();
    // A green flash has almost no red and a red one almost no green, so the channel to check
    // depends on the outcome.
    EXPECT_LT(drop.stored ? flash.r : flash.g, 0.1f);
    // Slightly longer than the half-second fade, and enough for a stored item's view to be gone as
    // well.
    StepSeconds(0.6f);
    EXPECT_EQ(ButtonColor(), restColor);
    if (drop.stored) {
        EXPECT_FALSE(view);
        EXPECT_EQ(manager->GetItem({3, 8}), nullptr);
    } else {
        // Back in its cell at once.
        ASSERT_TRUE(view);
        EXPECT_EQ(manager->GetItem({3, 8}), item);
        EXPECT_EQ(item->GetObject().Parent(), manager->GetSlot({3, 8})->Container());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Drops, InventoryDropTest,
    ::testing::Values(DropCase{"StoredItem", false, false, true, InventoryButton::kAddedText},
                      DropCase{"FullInventory", false, true, false, InventoryButton::kFullText},
                      DropCase{"Home", true, false, false, InventoryButton::kRefusedText}),
    [](const ::testing::TestParamInfo<DropCase>& info) { return info.param.name; });

TEST_F(InventoryButtonTest, AStoredItemLeavesTheBoardAtOnce) {
    ItemControllerBase* item = Spawn(*screw, {3, 8});
    Spawn(*screw, {2, 8});
    const lumi::Ref<ItemControllerBase> shrinking(item);

    Drag(CellCentre({3, 8}), ButtonCentre());

    // Still shrinking on screen, but no longer on the board: it cannot be merged, stored again or
    // saved as a board item.
    ASSERT_TRUE(shrinking);
    EXPECT_EQ(manager->GetItem({3, 8}), nullptr);
    // The one left is the second screw at {2, 8}.
    EXPECT_EQ(manager->GetAllItems().size(), 1u);
    EXPECT_FALSE(manager->TryMergeItems({2, 8}, {3, 8}));
    // The second drag starts from a cell that is already empty, so the count must stay at 1.
    Drag(CellCentre({3, 8}), ButtonCentre());
    EXPECT_EQ(InventorySystem::Count(), 1);
    StepSeconds(0.5f);
    EXPECT_FALSE(shrinking);
}

TEST_F(InventoryButtonTest, ALockedButtonTakesNoDrops) {
    auto* group = button->GetObject().GetComponent<lumi::CanvasGroup>();
    // Locked means invisible, not blocking raycasts and not interactable. A drop here must not
    // even bring up a refusal tooltip.
    group->SetAlpha(0);
    group->SetBlocksRaycasts(false);
    group->SetInteractable(false);
    Spawn(*screw, {3, 8});

    Drag(CellCentre({3, 8}), ButtonCentre());

    EXPECT_EQ(InventorySystem::Count(), 0);
    EXPECT_TRUE(tooltipText.empty());
}

}  // namespace
}  // namespace inventory_test
