/*
 * Checks the registry that finds scene objects by string key or by reward type. The fixture gives
 * each test its own scene, with one registry component and two candidate objects. Tests register
 * objects, read them back through GetTarget or TryGetTarget, and use a log capture to tell lookups
 * that warn from those that stay silent.
 */
#include "game/screens/ui/UITargetRegistry.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

using lumi::LogCapture;
using lumi::LogLevel;
using lumi::Object;
using Type = RewardData::RewardType;

namespace {

class UITargetRegistryTest : public ::testing::Test {
protected:
    // Members initialise in declaration order, so the scene has to stand before the registry and
    // the objects it creates.
    lumi::Scene scene;
    LogCapture log;
    UITargetRegistry* registry = scene.CreateObject("Registry")->AddComponent<UITargetRegistry>();
    Object* coin = scene.CreateObject("CoinIcon");
    Object* button = scene.CreateObject("InventoryButton");
};

TEST_F(UITargetRegistryTest, FindsWhatWasRegisteredAndTheLatestRegistrationWins) {
    registry->RegisterTarget("Coin", coin);
    // The key goes to coin first and to button second, so the lookup below can tell replacing from
    // keeping the first entry.
    registry->RegisterTarget("InventoryButton", coin);
    registry->RegisterTarget("InventoryButton", button);

    EXPECT_EQ(UITargetRegistry::Instance(), registry);
    EXPECT_EQ(registry->GetTarget("Coin"), coin);
    EXPECT_EQ(registry->GetTarget("InventoryButton"), button);
    EXPECT_EQ(registry->GetTarget("coin"), nullptr);  // keys are case-sensitive
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No target registered for key: coin"));
}

TEST_F(UITargetRegistryTest, RefusesEmptyKeysAndMissingTargets) {
    registry->RegisterTarget("", coin);
    registry->RegisterTarget("Gem", nullptr);

    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Cannot register target with null or empty key"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Cannot register null target for key: Gem"));
    EXPECT_EQ(registry->GetTarget(""), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Cannot get target with null or empty key"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(UITargetRegistryTest, ADestroyedTargetIsNoLongerFound) {
    registry->RegisterTarget("Coin", coin);
    // The key is not unregistered, so the registry itself has to notice that its object is gone.
    Object::Destroy(coin);
    EXPECT_EQ(registry->GetTarget("Coin"), nullptr);
}

TEST_F(UITargetRegistryTest, RewardTypesLookUpTheirKeys) {
    const struct {
        Type type;
        const char* key;
    } cases[] = {{Type::Energy, "Energy"},
                 {Type::Item, "PrizeButton"},
                 {Type::Coins, "Coin"},
                 {Type::Gems, "Gem"},
                 {Type::Star, "SeasonPass"}};
    // Registration goes by string and lookup by type. Type::Star, for example, must find the
    // object stored under "SeasonPass".
    for (const auto& c : cases) {
        Object* target = scene.CreateObject(c.key);
        registry->RegisterTarget(c.key, target);
        EXPECT_EQ(registry->GetTarget(c.type), target) << c.key;
    }
    // These types have no key, Type::SeasonPass included, so the lookup must stop at the empty-key
    // warning before it searches. Clearing the log each round ties the warning to the current
    // type.
    for (Type keyless : {Type::MetaDecoration, Type::Currency, Type::SeasonPass, Type::AdFree}) {
        log.Clear();
        EXPECT_EQ(registry->GetTarget(keyless), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Cannot get target with null or empty key"));
        EXPECT_FALSE(log.Contains("No target registered"));
    }
}

TEST_F(UITargetRegistryTest, UnregisteringAnUnknownKeyIsSilent) {
    registry->RegisterTarget("SeasonPass", button);
    registry->UnregisterTarget("SeasonPass");
    log.Clear();
    registry->UnregisterTarget("NeverThere");

    // Starts non-null, so the check below proves that a miss overwrites the out parameter.
    Object* found = coin;
    EXPECT_FALSE(registry->TryGetTarget("SeasonPass", found));
    EXPECT_EQ(found, nullptr);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(UITargetRegistryTest, ASecondRegistryLeavesTheFirstWithItsEntries) {
    registry->RegisterTarget("Coin", coin);
    Object* another = scene.CreateObject("Another");
    // The duplicate gets an object of its own because the whole object is destroyed with it.
    another->AddComponent<UITargetRegistry>();

    EXPECT_TRUE(another->IsDestroyed());
    EXPECT_EQ(UITargetRegistry::Instance(), registry);
    EXPECT_EQ(UITargetRegistry::Instance()->GetTarget("Coin"), coin);
}

}  // namespace
