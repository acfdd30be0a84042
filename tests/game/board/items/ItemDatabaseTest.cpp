/*
 * Tests how JSON files under Data become the shared item objects, using small files written for
 * each test. The fixture points the resource root at its own temporary folder and resets the
 * database, so a test first calls Write and then lets Initialize or a look-up load what is there.
 * The plain tests cover ids, look-ups, links between definitions and the class chosen for each
 * kind. The parameterised test puts one broken file next to a good one and expects a log message
 * and a surviving good item.
 */
#include "game/board/items/ItemDatabase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "game/board/assets/DataAssets.h"
#include "game/board/items/CurrencyItemData.h"
#include "game/board/items/GeneratorItemData.h"
#include "game/board/items/ItemData.h"
#include "game/board/items/LimitedGeneratorItemData.h"
#include "game/board/items/LockedSlotItemData.h"
#include "game/board/items/ObstacleItemData.h"
#include "game/effects/special/garbagebin/GarbageItemData.h"
#include "game/effects/special/home/HomeItemData.h"
#include "game/effects/special/marketstall/MarketItemData.h"
#include "game/effects/special/transmuter/TransmuterItemData.h"
#include "game/effects/special/treasurechest/TreasureChestItemData.h"
#include "tests/support/TempDataFolder.h"

namespace {

using lumi::LogCapture;
using lumi::LogLevel;

// Item content written to a fresh assets folder for one test.
class ItemDatabaseTest : public ::testing::Test {
protected:
    // previousRoot_ reads the old root before the body replaces it. The reset drops items that an
    // earlier test may have loaded from another root.
    ItemDatabaseTest() : previousRoot_(lumi::Resources::AssetsRoot()) {
        lumi::Resources::SetAssetsRoot(assets_.Path());
        ItemDatabase::ResetForTests();
    }
    // Members are destroyed after this body, so the old root is back in place before assets_ goes
    // away.
    ~ItemDatabaseTest() override {
        ItemDatabase::ResetForTests();
        lumi::Resources::SetAssetsRoot(previousRoot_);
    }

    // Takes a path below Data, so "Items/A.json" lands in Data/Items. The folders are made first
    // because ofstream does not create them, and the temporary stream closes at the end of its
    // statement, so the text is written out before the database loads. Call it before the first
    // look-up, which triggers the load.
    void Write(const std::string& file, const std::string& json) {
        const std::filesystem::path path = assets_.Path() / "Data" / file;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << json;
    }

private:
    std::filesystem::path previousRoot_;
    lumi::test::TempDirectory assets_;
};

TEST_F(ItemDatabaseTest, DefinitionsWithoutAnIdAreLeftOutWithAWarning) {
    Write("Items/A.json", R"([
        {"asset": "First", "kind": "ItemData", "itemId": "first"},
        {"asset": "Nameless", "kind": "ItemData"},
        {"asset": "Second", "kind": "ItemData", "itemId": "second"}])");
    LogCapture log;
    ItemDatabase::Initialize();
    EXPECT_EQ(ItemDatabase::GetAllItems().size(), 2u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "ItemData Nameless has no itemId assigned!"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "ItemDatabase initialized with 2 items"));
}

TEST_F(ItemDatabaseTest, ALaterDefinitionOfAnIdWinsSilentlyInItsFirstPlace) {
    // Both files use the id "a" under different asset names. OldA gets index 0 and B index 1; NewA
    // from the second file then takes over index 0 instead of being added as a third item.
    Write("Items/A.json", R"([{"asset": "OldA", "kind": "ItemData", "itemId": "a", "level": 1},
                              {"asset": "B", "kind": "ItemData", "itemId": "b"}])");
    Write("Items/B.json", R"({"asset": "NewA", "kind": "ItemData", "itemId": "a", "level": 2})");
    LogCapture log;
    const auto items = ItemDatabase::GetAllItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->AssetName(), "NewA");
    EXPECT_EQ(items[1]->itemId, "b");
    EXPECT_EQ(ItemDatabase::GetItem("a")->level, 2);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(ItemDatabaseTest, ALookUpLoadsTheDatabaseAndAnUnknownIdAnswersNone) {
    Write("Items/A.json", R"({"asset": "A", "kind": "ItemData", "itemId": "a"})");
    // No Initialize call comes before this: the look-up itself loads the content. The capture
    // starts afterwards, so it sees just the failed look-up.
    EXPECT_NE(ItemDatabase::GetItem("a"), nullptr);
    LogCapture log;
    EXPECT_EQ(ItemDatabase::GetItem("nothing"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Item with ID 'nothing' not found!"));
}

TEST_F(ItemDatabaseTest, ReferencesAreTheSharedDefinitions) {
    // Links name assets, not item ids: "Two" is the asset whose itemId is "two". Box names One and
    // Two ahead of their definitions, so links have to work whatever the order in the file.
    Write("Items/Chain.json", R"([
        {"asset": "Box", "kind": "GeneratorItemData", "itemId": "box",
         "deckEntries": [{"item": "One", "count": 3}, {"item": "Two", "count": 1}],
         "possibleOutputs": [{"item": "One", "probability": 0.75}]},
        {"asset": "One", "kind": "ItemData", "itemId": "one", "level": 1, "nextLevelItem": "Two",
         "rootItem": "One", "generator": "Box"},
        {"asset": "Two", "kind": "ItemData", "itemId": "two", "level": 2, "rootItem": "One", "generator": "Box"}])");
    ItemData* one = ItemDatabase::GetItem("one");
    ItemData* two = ItemDatabase::GetItem("two");
    auto* box = dynamic_cast<GeneratorItemData*>(ItemDatabase::GetItem("box"));
    ASSERT_TRUE(one && two && box);
    EXPECT_EQ(one->nextLevelItem, two);
    EXPECT_EQ(two->rootItem, one);
    EXPECT_EQ(two->nextLevelItem, nullptr);
    EXPECT_EQ(one->generator, box);
    ASSERT_EQ(box->deckEntries.size(), 2u);
    EXPECT_EQ(box->deckEntries[0].item, one);
    EXPECT_EQ(box->deckEntries[1].item, two);
    // The deck size adds up the counts, 3 + 1, and is not the number of entries.
    EXPECT_EQ(box->TotalDeckSize(), 4);
    ASSERT_EQ(box->possibleOutputs.size(), 1u);
    EXPECT_EQ(box->possibleOutputs[0].item, one);
    EXPECT_FLOAT_EQ(box->possibleOutputs[0].probability, 0.75f);
    // Looking up by asset name and by itemId must give the same object, not two equal ones.
    EXPECT_EQ(DataAssets::Find<ItemData>("Two"), two);
}

TEST_F(ItemDatabaseTest, EveryKindLoadsAsItsOwnClassWithItsFixUps) {
    // Some values here are meant to be overruled on loading: Gen says isGenerator is false, and
    // Lock has a next level and can be sold. The checks below expect true, null and false instead.
    // Limited, Mixer and Chest do not mention isGenerator and still come out as generators.
    Write("Items/Special.json", R"([
        {"asset": "Plain", "kind": "ItemData", "itemId": "plain"},
        {"asset": "Gen", "kind": "GeneratorItemData", "itemId": "gen", "isGenerator": false},
        {"asset": "Limited", "kind": "LimitedGeneratorItemData", "itemId": "limited", "speedUpGemCost": 9},
        {"asset": "Coin", "kind": "CurrencyItemData", "itemId": "coin", "currencyType": "Gems", "currencyValue": 4,
         "highlightColor": [0.5, 0.25, 0]},
        {"asset": "Lock", "kind": "LockedSlotItemData", "itemId": "lock", "nextLevelItem": "Plain",
         "canBeSold": true, "requiredPlayerLevel": 6},
        {"asset": "Rock", "kind": "ObstacleItemData", "itemId": "rock", "rewardWhenCleared": "Plain"},
        {"asset": "Mixer", "kind": "TransmuterItemData", "itemId": "mixer",
         "recipes": [{"inputItem": "Plain", "outputItem": "Coin", "description": "plain to coin"}]},
        {"asset": "Bin", "kind": "GarbageItemData", "itemId": "bin", "itemRetentionDuration": 90},
        {"asset": "Stall", "kind": "MarketItemData", "itemId": "stall", "priceMultiplier": 1.5},
        {"asset": "House", "kind": "HomeItemData", "itemId": "house"},
        {"asset": "Chest", "kind": "TreasureChestItemData", "itemId": "chest",
         "possibleOutputs": [{"currencyItem": "Coin", "probability": 2}]}])");
    LogCapture log;
    ItemDatabase::Initialize();
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);

    auto* plain = ItemDatabase::GetItem("plain");
    // typeid compares the exact class; a dynamic_cast to ItemData would also accept a subclass.
    EXPECT_EQ(typeid(*plain), typeid(ItemData));
    EXPECT_FALSE(plain->isGenerator);
    EXPECT_TRUE(dynamic_cast<GeneratorItemData*>(ItemDatabase::GetItem("gen"))->isGenerator);
    auto* limited = dynamic_cast<LimitedGeneratorItemData*>(ItemDatabase::GetItem("limited"));
    ASSERT_TRUE(limited);
    EXPECT_TRUE(limited->isGenerator);
    EXPECT_EQ(limited->speedUpGemCost, 9);

    auto* coin = dynamic_cast<CurrencyItemData*>(ItemDatabase::GetItem("coin"));
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->currencyType, CurrencyType::Gems);
    EXPECT_EQ(coin->currencyValue, 4);
    // The JSON gives three colour parts; the fourth becomes 1.
    EXPECT_EQ(coin->highlightColor, (lumi::Color{0.5f, 0.25f, 0, 1}));

    auto* lock = dynamic_cast<LockedSlotItemData*>(ItemDatabase::GetItem("lock"));
    ASSERT_TRUE(lock);
    EXPECT_EQ(lock->nextLevelItem, nullptr);
    EXPECT_FALSE(lock->canBeSold);
    EXPECT_EQ(lock->requiredPlayerLevel, 6);
    // Lock sets no unlockMessage, so this is the default text.
    EXPECT_EQ(lock->unlockMessage, "Unlocks at level {0}");

    EXPECT_EQ(dynamic_cast<ObstacleItemData*>(ItemDatabase::GetItem("rock"))->rewardWhenCleared, plain);
    auto* mixer = dynamic_cast<TransmuterItemData*>(ItemDatabase::GetItem("mixer"));
    ASSERT_TRUE(mixer && mixer->recipes.size() == 1);
    EXPECT_TRUE(mixer->isGenerator);
    EXPECT_EQ(mixer->recipes[0].inputItem, plain);
    EXPECT_EQ(mixer->recipes[0].outputItem, coin);
    EXPECT_FLOAT_EQ(dynamic_cast<GarbageItemData*>(ItemDatabase::GetItem("bin"))->itemRetentionDuration, 90);
    EXPECT_FLOAT_EQ(dynamic_cast<MarketItemData*>(ItemDatabase::GetItem("stall"))->priceMultiplier, 1.5f);
    EXPECT_TRUE(dynamic_cast<HomeItemData*>(ItemDatabase::GetItem("house")));
    auto* chest = dynamic_cast<TreasureChestItemData*>(ItemDatabase::GetItem("chest"));
    ASSERT_TRUE(chest && chest->possibleOutputs.size() == 1);
    EXPECT_TRUE(chest->isGenerator);
    EXPECT_EQ(chest->possibleOutputs[0].currencyItem, coin);
}

struct BadContent {
    const char* json;
    const char* logged;  // a fragment of the warning or error
};

// GoogleTest finds this by argument type and prints the expected message for a failing case
// instead of the raw bytes of the struct.
void PrintTo(const BadContent& c, std::ostream* out) {
    *out << c.logged;
}

// Joins the fixture's temporary folder and Write with GoogleTest's parameter interface, so that
// TEST_P can use both.
class BadItemContentTest : public ItemDatabaseTest, public ::testing::WithParamInterface<BadContent> {};

TEST_P(BadItemContentTest, IsLoggedAndTheRestStillLoads) {
    Write("Items/Good.json", R"({"asset": "Good", "kind": "ItemData", "itemId": "good", "level": 3})");
    Write("Items/Bad.json", GetParam().json);
    LogCapture log;
    ItemDatabase::Initialize();
    // Contains is asked without a level, so a warning and an error both count. Other messages may
    // appear as well: the case with the missing link, for one, also lacks an itemId.
    EXPECT_TRUE(log.Contains(GetParam().logged)) << testing::PrintToString(log.Lines());
    // The good item must keep its own values even in the case whose file claims the asset name
    // "Good" for the id "other".
    ASSERT_NE(ItemDatabase::GetItem("good"), nullptr);
    EXPECT_EQ(ItemDatabase::GetItem("good")->level, 3);
}

// "Good" in the chest and deck cases is the item from Good.json. The chest case fails on its
// class, since it is a plain ItemData, and the deck case fails because deckEntries is a single
// object without the list around it.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadItemContentTest,
    ::testing::Values(
        BadContent{R"([{"asset": "X", "kind": "Bogus", "itemId": "x"}])", "of the unknown kind \"Bogus\""},
        BadContent{R"([{"kind": "ItemData", "itemId": "x"}])", "has no \"asset\" name"},
        BadContent{R"([{"asset": "X", "kind": "ItemData", "nextLevelItem": "Missing"}])",
                   "Data asset X: member \"nextLevelItem\" names \"Missing\", which no data asset is called"},
        BadContent{R"([{"asset": "X", "kind": "TreasureChestItemData",
                        "possibleOutputs": [{"currencyItem": "Good"}]}])",
                   "names \"Good\", which is a ItemData, not a CurrencyItemData"},
        BadContent{R"([{"asset": "X", "kind": "ItemData", "level": "high"}])",
                   "member \"level\" cannot be read"},
        BadContent{R"([{"asset": "X", "kind": "GeneratorItemData", "deckEntries": {"item": "Good"}}])",
                   "member \"deckEntries\" is not a list"},
        BadContent{R"([{"asset": "X", "kind": "ItemData", "itemId": ])", "Broken data file Items/Bad.json"},
        BadContent{R"([{"asset": "Good", "kind": "ItemData", "itemId": "other"}])",
                   "Data asset name \"Good\" is used twice"}));

// The description key is the id with _DESCRIPTION appended, worked out when asked for, so it
// follows an itemId that is set later.
TEST(ItemDataTest, TheDescriptionKeyFollowsTheId) {
    ItemData item;
    EXPECT_EQ(item.DescriptionLocalizationKey(), "_DESCRIPTION");
    item.itemId = "screw_1";
    EXPECT_EQ(item.LocalizationKey(), "screw_1");
    EXPECT_EQ(item.DescriptionLocalizationKey(), "screw_1_DESCRIPTION");
}

}  // namespace
