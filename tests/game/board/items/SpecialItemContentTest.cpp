/*
 * Checks the shipped generators, locked cells and obstacles, and the effect configs behind them.
 * Items come from ItemDatabase, which the fixture resets around each test, while Effects fetches
 * the effect database from the data assets. The two meet where a generator's cooldown config must
 * be the very object that the effect database returns for its name.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/board/assets/DataAssets.h"
#include "game/board/items/GeneratorItemData.h"
#include "game/board/items/ItemDatabase.h"
#include "game/board/items/LimitedGeneratorItemData.h"
#include "game/board/items/LockedSlotItemData.h"
#include "game/board/items/ObstacleItemData.h"
#include "game/effects/EffectDatabase.h"
#include "game/effects/ItemEffect.h"
#include "game/effects/generator/GeneratorCooldownEffectConfig.h"
#include "game/effects/generator/GeneratorLimitedUseEffectConfig.h"

namespace {

// The shipped generators, limited generators, locked cells and obstacles, and the effect configs
// they and the board's grime and ice need.
class SpecialItemContentTest : public ::testing::Test {
protected:
    SpecialItemContentTest() { ItemDatabase::ResetForTests(); }
    ~SpecialItemContentTest() override { ItemDatabase::ResetForTests(); }

    EffectDatabase& Effects() const {
        // The effect name test asks for no item first, so the assets have to be loaded here before
        // Find can look among them.
        DataAssets::EnsureLoaded();
        EffectDatabase* database = DataAssets::Find<EffectDatabase>("EffectDatabase");
        EXPECT_NE(database, nullptr);
        return *database;
    }
    template <class T>
    int CountOf() const {
        // dynamic_cast also accepts subclasses, so counting a base class would include the items
        // of the classes derived from it.
        int count = 0;
        for (ItemData* item : ItemDatabase::GetAllItems())
            count += dynamic_cast<T*>(item) ? 1 : 0;
        return count;
    }
};

TEST_F(SpecialItemContentTest, EveryGeneratorHasADeckAndARestTheDatabaseKnows) {
    int generators = 0;
    for (ItemData* item : ItemDatabase::GetAllItems()) {
        auto* generator = dynamic_cast<GeneratorItemData*>(item);
        if (!generator)
            continue;
        SCOPED_TRACE(generator->itemId);
        ++generators;
        EXPECT_GE(generator->TotalDeckSize(), 1);
        ASSERT_NE(generator->cooldownConfig, nullptr);
        // Comparing pointers makes sure that the name leads back to this config and not to another
        // one that shares the name.
        EXPECT_EQ(Effects().GetEffect(generator->cooldownConfig->effectName), generator->cooldownConfig)
            << "a saved rest finds its config";
        if (auto* limited = dynamic_cast<LimitedGeneratorItemData*>(generator)) {
            ASSERT_NE(limited->limitedUseConfig, nullptr);
            EXPECT_GE(limited->limitedUseConfig->maxGenerations, 1);
        }
    }
    EXPECT_GE(generators, 5);
    EXPECT_GE(CountOf<LimitedGeneratorItemData>(), 1);
}

TEST_F(SpecialItemContentTest, LockedCellsAndObstaclesExist) {
    EXPECT_GE(CountOf<LockedSlotItemData>(), 1);
    EXPECT_GE(CountOf<ObstacleItemData>(), 1);
    for (ItemData* item : ItemDatabase::GetAllItems()) {
        if (dynamic_cast<LockedSlotItemData*>(item)) {
            EXPECT_EQ(item->nextLevelItem, nullptr) << item->itemId;
            EXPECT_FALSE(item->canBeSold) << item->itemId;
        }
    }
}

TEST_F(SpecialItemContentTest, TheEffectDatabaseMakesEachEffectUnderItsOwnName) {
    // Each name is checked twice: it must find a config, and the instance which that config makes
    // must carry the same name.
    for (const char* name : {"GeneratorCooldown", "GeneratorLimitedUse", "Dust", "DustCover", "Frozen"}) {
        SCOPED_TRACE(name);
        EffectConfig* config = Effects().GetEffect(name);
        ASSERT_NE(config, nullptr);
        EXPECT_EQ(config->CreateEffectInstance()->effectName, name);
    }
}

}  // namespace
