/*
 * Checks the shipped item definitions as data, without placing an item on a board. The fixture
 * loads the database anew for each test and keeps both the items and the messages logged while
 * loading. Roots picks the items that start a chain and Chain follows the links from there, so the
 * tests on levels, generators and currencies walk the same chains. The remaining tests go over the
 * flat list to check texts and pictures.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/text/Localization.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/items/CurrencyItemData.h"
#include "game/board/items/GeneratorItemData.h"
#include "game/board/items/ItemData.h"
#include "game/board/items/ItemDatabase.h"
#include "game/board/items/LockedSlotItemData.h"
#include "game/board/items/ObstacleItemData.h"

namespace {

using lumi::Localization;

// The shipped item content: chains that merge somewhere, generators that feed them, and the
// player-facing texts of every item.
class ItemContentTest : public ::testing::Test {
protected:
    // The reset makes GetAllItems read the content again, and the capture has to exist before that
    // call, or the loading messages would be missed. The entries are stored in loadLog because the
    // capture ends with the constructor.
    ItemContentTest() {
        ItemDatabase::ResetForTests();
        lumi::LogCapture log;
        items = ItemDatabase::GetAllItems();
        loadLog = log.Entries();
    }
    ~ItemContentTest() override { ItemDatabase::ResetForTests(); }

    // Generators, locked cells and obstacles stand alone, outside the chains.
    static bool StandsAlone(const ItemData* item) {
        switch (BoardManager::KindOf(*item)) {
            case BoardManager::ViewKind::LockedSlot:
            case BoardManager::ViewKind::Obstacle:
            case BoardManager::ViewKind::Garbage:
            case BoardManager::ViewKind::Market:
            case BoardManager::ViewKind::Home:
                return true;
            // An ordinary piece without rootItem and nextLevelItem that can be sold does not pass
            // here, so the chain test reports it as belonging to no chain.
            default:
                // Keepsakes (the home's hearts) belong to no chain and are never sold.
                return item->isGenerator || (!item->rootItem && !item->nextLevelItem && !item->canBeSold);
        }
    }
    // The first items of the chains.
    std::vector<ItemData*> Roots() const {
        std::vector<ItemData*> roots;
        for (ItemData* item : items) {
            if (!StandsAlone(item) && item->rootItem == item)
                roots.push_back(item);
        }
        return roots;
    }
    // The chain from its root along nextLevelItem, stopping at a repeat.
    static std::vector<ItemData*> Chain(ItemData* root) {
        std::vector<ItemData*> chain;
        // Without the search for a repeat, a loop would never end. A loop such as A to B to A
        // gives {A, B}, whose last item still has a next level, and the chain test recognises a
        // loop by that.
        for (ItemData* item = root; item && std::find(chain.begin(), chain.end(), item) == chain.end();
             item = item->nextLevelItem)
            chain.push_back(item);
        return chain;
    }

    std::vector<ItemData*> items;
    std::vector<lumi::LogEntry> loadLog;
};

TEST_F(ItemContentTest, LoadsWithoutWarnings) {
    for (const lumi::LogEntry& entry : loadLog)
        EXPECT_EQ(entry.level, lumi::LogLevel::Info) << entry.text;
    // An empty database would leave the loops of the other tests with nothing to check, and they
    // could pass.
    EXPECT_FALSE(items.empty());
}

TEST_F(ItemContentTest, EveryChainRisesOneLevelAtATimeToAnEnd) {
    std::set<ItemData*> inChains;
    for (ItemData* root : Roots()) {
        SCOPED_TRACE(root->itemId);
        const std::vector<ItemData*> chain = Chain(root);
        EXPECT_EQ(chain.back()->nextLevelItem, nullptr) << "the chain loops back";
        for (size_t i = 0; i < chain.size(); ++i) {
            // Index 0 must hold level 1, index 1 level 2 and so on, so a skipped or repeated level
            // fails at its item.
            EXPECT_EQ(chain[i]->level, static_cast<int>(i) + 1) << chain[i]->itemId;
            EXPECT_EQ(chain[i]->rootItem, root) << chain[i]->itemId;
            // insert reports false for an item that an earlier chain already holds, which catches
            // two roots leading into the same piece.
            EXPECT_TRUE(inChains.insert(chain[i]).second) << chain[i]->itemId << " is in two chains";
        }
    }
    // The set now holds what the roots reach. An item outside it, say a level that no
    // nextLevelItem points to, fails unless it stands alone.
    for (ItemData* item : items)
        EXPECT_TRUE(StandsAlone(item) || inChains.contains(item)) << item->itemId << " belongs to no chain";
}

TEST_F(ItemContentTest, AtLeastFiveGeneratedChainsOfEightToTwelveLevelsIncludingTheScrews) {
    int generated = 0;
    bool screws = false;
    for (ItemData* root : Roots()) {
        if (dynamic_cast<CurrencyItemData*>(root))
            continue;
        SCOPED_TRACE(root->itemId);
        ++generated;
        screws = screws || root->itemId == "screw_1";
        const std::vector<ItemData*> chain = Chain(root);
        EXPECT_GE(chain.size(), 8u);
        EXPECT_LE(chain.size(), 12u);

        auto* generator = dynamic_cast<GeneratorItemData*>(root->generator);
        // ASSERT leaves the whole test at the first chain without a generator, as the lines below
        // read through this pointer.
        ASSERT_NE(generator, nullptr);
        EXPECT_GE(generator->TotalDeckSize(), 1);
        for (ItemData* item : chain)
            EXPECT_EQ(item->generator, generator) << item->itemId;
        for (const DeckEntry& entry : generator->deckEntries)
            EXPECT_TRUE(entry.item && entry.item->rootItem == root)
                << generator->itemId << " deals another chain";
    }
    EXPECT_GE(generated, 5);
    EXPECT_TRUE(screws);
}

TEST_F(ItemContentTest, EachCurrencyHasAChainOfRisingValue) {
    std::set<CurrencyType> currencies;
    for (ItemData* root : Roots()) {
        auto* first = dynamic_cast<CurrencyItemData*>(root);
        if (!first)
            continue;
        currencies.insert(first->currencyType);
        // Starting at 0 means the first piece must be worth at least 1, and equal neighbours fail
        // too, since the comparison is strict.
        int value = 0;
        for (ItemData* item : Chain(root)) {
            auto* piece = dynamic_cast<CurrencyItemData*>(item);
            ASSERT_NE(piece, nullptr) << item->itemId;
            EXPECT_EQ(piece->currencyType, first->currencyType) << item->itemId;
            EXPECT_GT(piece->currencyValue, value) << item->itemId;
            value = piece->currencyValue;
        }
    }
    // Comparing sets asks for at least one chain of each of the three currencies and for no other
    // currency, while two chains of the same one would pass.
    EXPECT_EQ(currencies,
              (std::set<CurrencyType>{CurrencyType::Coins, CurrencyType::Gems, CurrencyType::Energy}));
}

TEST_F(ItemContentTest, EveryItemHasAPictureAndPersianTexts) {
    // A verb prefix or a plural ending written as a word of its own misses its zero-width non-joiner.
    const std::regex looseAffix("(^|\\s)(ن?می|ها|های|هایی)(\\s|$)");
    const std::regex latin("[A-Za-z]");
    for (ItemData* item : items) {
        SCOPED_TRACE(item->itemId);
        EXPECT_TRUE(item->icon.starts_with("emoji:") && item->icon.size() > 6) << item->icon;
        ASSERT_TRUE(Localization::Has("ItemUI", item->LocalizationKey()));
        ASSERT_TRUE(Localization::Has("ItemUI", item->DescriptionLocalizationKey()));
        const std::string name = Localization::Get("ItemUI", item->LocalizationKey());
        EXPECT_EQ(name, item->itemName);
        for (const std::string& text :
             {name, Localization::Get("ItemUI", item->DescriptionLocalizationKey())}) {
            EXPECT_FALSE(text.empty());
            EXPECT_FALSE(std::regex_search(text, latin)) << text;
            EXPECT_FALSE(std::regex_search(text, looseAffix)) << text;
        }
    }
}

// A player tells items apart by their pictures: no two items share one. (The whole-game window
// test holds the buttons' pictures to the same.)
TEST_F(ItemContentTest, EveryItemHasAPictureOfItsOwn) {
    std::map<std::string, std::string> owner;
    for (const ItemData* item : items) {
        // emplace keeps the entry already there, so on a clash place->second is the id of the item
        // that had the picture first.
        const auto [place, fresh] = owner.emplace(item->icon, item->itemId);
        EXPECT_TRUE(fresh) << item->itemId << " shares " << item->icon << " with " << place->second;
    }
}

}  // namespace
