/*
 * Opens the game's item-info window for hand-made items and reads back its rows of slots, its
 * panels, its captions and its scroll position. Each opening goes through the window frame with
 * the item as its properties, and the window fills itself from the item's links: its root, the
 * next level, its generator, its outputs or its home configuration. The last two tests skip the
 * window and call the controller's static helpers for walking a chain and centring a slot.
 */
#include "game/screens/popups/ItemInfoWindowController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextBase.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/window/WindowFrame.h"
#include "engine/window/WindowTemplates.h"
#include "game/board/items/CurrencyItemData.h"
#include "game/board/items/GeneratorItemData.h"
#include "game/board/items/ItemData.h"
#include "engine/ui/RtlText.h"
#include "game/effects/special/home/HomeEffectConfig.h"
#include "game/effects/special/home/HomeItemData.h"
#include "game/screens/popups/InfoSlot.h"
#include "game/screens/popups/ItemInfoWindowTemplate.h"
#include "game/screens/windows/ItemDataProperties.h"
#include "game/screens/windows/ScreenIds.h"

namespace {

constexpr float kFrame = 1 / 60.f;

// The game's item-info window in a window frame, and a five-item chain made by a generator.
class ItemInfoWindowTest : public ::testing::Test {
protected:
    ItemInfoWindowTest() {
        lumi::Object* canvas = scene.CreateObject("Canvas");
        canvas->AddComponent<lumi::Canvas>();
        // Registered before the frame is created, since the frame builds its windows from the
        // registered templates.
        lumi::WindowTemplates::Register(ScreenIds::InfoItemWindow, ItemInfoWindowTemplate::Build);
        frame = canvas->CreateChild("Frame")->AddComponent<lumi::WindowFrame>(
            lumi::WindowFrameSettings{{ScreenIds::InfoItemWindow}});
        window = frame->GetAs<ItemInfoWindowController>(ScreenIds::InfoItemWindow);
        // Links the five items into one chain: each points to the first as its root and to the
        // following one as its next level, and the last has no next level. The generator's address
        // can be stored before its fields are filled in below.
        for (int i = 0; i < 5; ++i) {
            chain[i].itemId = "tool_" + std::to_string(i + 1);
            chain[i].level = i + 1;
            chain[i].rootItem = &chain[0];
            chain[i].generator = &generator;
            chain[i].nextLevelItem = i < 4 ? &chain[i + 1] : nullptr;
        }
        generator.itemId = "toolbox";
        generator.rootItem = &generator;
        // The first item is listed twice on purpose, to show whether the window merges repeated
        // outputs.
        generator.possibleOutputs = {{&chain[0], 3}, {&chain[1], 1}, {&chain[0], 1}};
        Step();
    }

    void Open(ItemData& item) {
        frame->Open(ScreenIds::InfoItemWindow, std::make_shared<ItemDataProperties>(&item));
        // 40 frames, about 0.67 s, let the window finish opening and the row reach its final
        // scroll position.
        Step(40);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            scene.Step(kFrame);
    }
    std::vector<std::string> Row(const lumi::Ref<lumi::Object>& container) const {
        std::vector<std::string> row;
        for (int i = 0; i < container->ChildCount(); ++i) {
            const lumi::Object* child = container->Child(i);
            // Destroyed or inactive children may still hang under the container after a reopening,
            // and counting them would mix the old row with the new one.
            if (child->IsDestroyed() || !child->ActiveSelf())
                continue;
            const InfoSlot* slot = child->GetComponent<InfoSlot>();
            // A child without an InfoSlot is taken to be the arrow between two items.
            row.push_back(slot ? slot->GetItemData()->itemId : "->");
        }
        return row;
    }
    bool Shown(const lumi::Ref<lumi::Object>& panel) const { return panel->ActiveSelf(); }
    static bool Green(const InfoSlot& slot) { return slot._background->GetColor() == InfoSlot::kSelectedColor; }

    lumi::Scene scene;
    lumi::WindowFrame* frame = nullptr;
    ItemInfoWindowController* window = nullptr;
    // The items refer to each other by address, so they live in the fixture, where they do not
    // move during a test.
    ItemData chain[5];
    GeneratorItemData generator;
};

TEST_F(ItemInfoWindowTest, AChainItemShowsItsWholeChainWithItselfGreenAndCentred) {
    Open(chain[2]);
    EXPECT_EQ(Row(window->_itemChainContainer),
              (std::vector<std::string>{"tool_1", "->", "tool_2", "->", "tool_3", "->", "tool_4", "->", "tool_5"}));
    // Stops the test before the null pointer would be used in the next check.
    ASSERT_NE(window->SelectedSlot(), nullptr);
    EXPECT_EQ(window->SelectedSlot()->GetItemData(), &chain[2]);
    // Compares both ways: the selected slot must be green and no other slot may be.
    for (const auto& slot : window->InfoSlots())
        EXPECT_EQ(Green(*slot), slot.Get() == window->SelectedSlot()) << slot->GetItemData()->itemId;
    // An item that comes from a generator shows that generator, and the panel for its own products
    // stays hidden.
    EXPECT_TRUE(Shown(window->_generatorPanel));
    EXPECT_FALSE(Shown(window->_productionPanel));
    EXPECT_EQ(window->_generator->GetItemData(), &generator);

    // The row is wider than its view: the third slot ends in the middle of the view.
    const lumi::Rect view = window->_scrollRect->Viewport().WorldRect();
    const lumi::Rect slot = window->SelectedSlot()->Rect().WorldRect();
    // Half a frame's rounding aside, the two centres may differ by at most 2 units.
    EXPECT_NEAR(slot.Center().x, view.Center().x, 2);
}

TEST_F(ItemInfoWindowTest, AGeneratorListsItsOutputsRepeatsIncluded) {
    Open(generator);
    EXPECT_EQ(Row(window->_itemChainContainer), std::vector<std::string>{"toolbox"});
    // The three outputs give three slots in their listed order; the second tool_1 is kept instead
    // of being merged with the first.
    EXPECT_EQ(Row(window->_productionContainer), (std::vector<std::string>{"tool_1", "tool_2", "tool_1"}));
    EXPECT_TRUE(Shown(window->_productionPanel));
    EXPECT_EQ(window->_productionCaption->GetText(), ItemInfoWindowController::kProductionCaption);
    EXPECT_FALSE(Shown(window->_generatorPanel));
    EXPECT_FALSE(window->_generator->GetObject().ActiveSelf()) << "nothing makes the generator";

    // Reuses the window that has just listed three products, so leftovers from the previous item
    // would show up here.
    Open(chain[0]);
    EXPECT_EQ(Row(window->_productionContainer), std::vector<std::string>{}) << "every opening starts afresh";
}

TEST_F(ItemInfoWindowTest, ACurrencyShowsItsChainWithBothPanelsHidden) {
    CurrencyItemData coin1, coin2;
    coin1.itemId = "coin_1";
    coin2.itemId = "coin_2";
    coin1.nextLevelItem = &coin2;
    coin1.rootItem = coin2.rootItem = &coin1;
    // Opens the second coin, yet the row begins with the first: the chain is laid out from the
    // root item, not from the item opened.
    Open(coin2);
    EXPECT_EQ(Row(window->_itemChainContainer), (std::vector<std::string>{"coin_1", "->", "coin_2"}));
    EXPECT_FALSE(Shown(window->_generatorPanel));
    EXPECT_FALSE(Shown(window->_productionPanel));
}

// Under its own caption: a home makes nothing, it takes.
TEST_F(ItemInfoWindowTest, AHomeShowsWhatItAcceptsWithoutLevels) {
    HomeEffectConfig config;
    // Each pair holds an accepted item and its reward. Only the first of each is listed, so
    // tool_1, the reward of both, must not appear.
    config.rewardItems = {{&chain[3], &chain[0]}, {&chain[1], &chain[0]}};
    HomeItemData home;
    home.itemId = "grandma_home";
    home.homeConfig = &config;
    Open(home);
    EXPECT_EQ(Row(window->_productionContainer), (std::vector<std::string>{"tool_4", "tool_2"}));
    for (const auto& slot : window->InfoSlots()) {
        // The home itself also has a slot in the chain row, and the rule about hidden levels
        // concerns the accepted items alone.
        if (slot->GetItemData() != &home)
            EXPECT_FALSE(slot->_levelText->GetObject().ActiveSelf());
    }
    EXPECT_TRUE(Shown(window->_productionPanel));
    EXPECT_EQ(window->_productionCaption->GetText(), ItemInfoWindowController::kAcceptedCaption);
    EXPECT_FALSE(Shown(window->_generatorPanel));
    // The caption belongs to a window that is reused, so it must change back when a generator
    // follows a home.
    Open(generator);
    EXPECT_EQ(window->_productionCaption->GetText(), ItemInfoWindowController::kProductionCaption);
}

TEST_F(ItemInfoWindowTest, TheChainWalkSurvivesLoopsAndMissingRoots) {
    struct Case {
        const char* name;
        ItemData* root;  // of tool_3
        ItemData* lastNext;
        std::vector<std::string> chain;
    };
    // Without a root the walk starts at the item itself. When tool_5 leads back to tool_2, the
    // walk ends at the first item it has already visited. When the root's chain is only "toolbox"
    // and never reaches tool_3, that root is dropped and the walk again starts at tool_3.
    const std::vector<Case> cases = {
        {"root missing", nullptr, nullptr, {"tool_3", "tool_4", "tool_5"}},
        {"chain loops", &chain[0], &chain[1], {"tool_1", "tool_2", "tool_3", "tool_4", "tool_5"}},
        {"root of another chain", &generator, nullptr, {"tool_3", "tool_4", "tool_5"}},
    };
    for (const Case& c : cases) {
        // Both links are set in every round, so no case inherits the broken link of the one
        // before.
        chain[2].rootItem = c.root;
        chain[4].nextLevelItem = c.lastNext;
        std::vector<std::string> ids;
        for (const ItemData* item : ItemInfoWindowController::ChainOf(chain[2]))
            ids.push_back(item->itemId);
        EXPECT_EQ(ids, c.chain) << c.name;
    }
}

TEST_F(ItemInfoWindowTest, TheCentringPositionIsZeroWhenTheRowFits) {
    lumi::Object* viewport = scene.CreateObject("Viewport");
    // The view is 300 wide and the content 1000, which leaves 700 to scroll. Half the view, 150,
    // is what puts the target in the middle rather than at the left edge.
    viewport->Rect().Place({0, 0}, {100, 100}, {300, 100});
    lumi::Object* content = viewport->CreateChild("Content");
    content->Rect().Place({0, 0.5f}, {0, 0}, {1000, 100});
    lumi::Object* target = content->CreateChild("Target");
    target->Rect().Place({0, 0.5f}, {500, 0}, {100, 100});
    // The target's pivot is 500 from the content's left edge: (500 - 150) / (1000 - 300).
    EXPECT_NEAR(ItemInfoWindowController::CalculateCenteredNormalizedPosition(target->Rect(), content->Rect(),
                                                                              viewport->Rect()),
                350.f / 700.f, 1e-3f);
    // At 200 wide the content is narrower than the view. The formula would divide 350 by -100 and
    // give -3.5, so the result must be fixed at 0 instead.
    content->Rect().SetSizeDelta({200, 100});
    EXPECT_EQ(ItemInfoWindowController::CalculateCenteredNormalizedPosition(target->Rect(), content->Rect(),
                                                                            viewport->Rect()),
              0);
}

}  // namespace
