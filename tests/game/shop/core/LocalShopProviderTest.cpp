/*
 * Checks the shop provider that sells packages locally and enforces purchase limits through counts
 * kept in the settings. Tests buy by package id, read the result handed to the callback, and
 * compare the listing before or after. A second provider over the same list plays the part of a
 * restart, since the counts outlive the provider object.
 */
#include "game/shop/core/LocalShopProvider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/clock/Clock.h"
#include "engine/core/Log.h"
#include "engine/data/DataFolder.h"
#include "engine/data/Settings.h"
#include "game/shop/core/ShopPackage.h"
#include "tests/support/TempDataFolder.h"

using lumi::LogLevel;

namespace {

// By default a package is available and, with a limit of -1, can be bought without end.
ShopPackage Package(const std::string& id, int limit = -1, bool available = true) {
    ShopPackage package;
    package.packageId = id;
    package.displayName = id + " name";
    package.purchaseLimit = limit;
    package.isAvailable = available;
    return package;
}

class LocalShopProviderTest : public ::testing::Test {
protected:
    LocalShopProviderTest() {
        // Reserving must come before the addresses are taken. With room for eight, the four
        // packages here and up to four more added by a test never move.
        packages.reserve(8);  // the list points into it
        for (ShopPackage& package : packages)
            list.push_back(&package);
        provider.Initialize(nullptr);
    }

    // The callback writes into a local by reference, which works only because the provider answers
    // before Purchase returns.
    PurchaseResult Buy(LocalShopProvider& from, const std::string& id) {
        PurchaseResult result;
        from.Purchase(id, [&result](const PurchaseResult& given) { result = given; });
        return result;
    }
    std::vector<std::string> ListedIds(LocalShopProvider& from) {
        std::vector<std::string> ids;
        for (const ShopPackage* package : from.GetAvailableProducts())
            ids.push_back(package->packageId);
        return ids;
    }

    lumi::test::TempDataFolder data;
    lumi::LogCapture log;
    std::vector<ShopPackage> packages{Package("once", 1), Package("free", 0), Package("open", -1),
                                      Package("hidden", -1, false)};
    std::vector<const ShopPackage*> list;
    // Built while the list is still empty, yet it sells packages added later, so it refers to this
    // list instead of copying it. The list must therefore be declared earlier and outlive it.
    LocalShopProvider provider{list};
};

TEST_F(LocalShopProviderTest, ALimitOfOneSellsOnceEvenAfterARestart) {
    EXPECT_TRUE(Buy(provider, "once").success);
    // The sold-out package leaves the listing, and the unavailable one was never in it.
    EXPECT_EQ(ListedIds(provider), (std::vector<std::string>{"free", "open"}));
    const PurchaseResult again = Buy(provider, "once");
    EXPECT_FALSE(again.success);
    EXPECT_EQ(again.errorMessage, "Purchase limit reached");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[LocalShopProvider] Purchase limit reached for once"));

    LocalShopProvider restarted(list);
    restarted.Initialize(nullptr);
    EXPECT_EQ(LocalShopProvider::GetPurchaseCount("once"), 1);
    EXPECT_FALSE(Buy(restarted, "once").success);

    restarted.ResetPurchaseCounts();
    EXPECT_TRUE(Buy(restarted, "once").success);
}

// A count in the settings that no purchase wrote: a negative one once sold the once-only package
// six more times.
TEST_F(LocalShopProviderTest, ACountFromTheFileNeverSellsALimitedPackageBeyondItsLimit) {
    struct Case {
        const char* count;
        bool sells;
    };
    // With a limit of 1, a stored 1 already refuses. A stored -5 sells once and then refuses, so
    // it must count as zero: merely adding one would give -4 and keep selling.
    for (const Case c : {Case{"-5", true}, Case{"-2147483648", true}, Case{"0", true}, Case{"1", false},
                         Case{"2147483647", false}, Case{"1e300", true}}) {
        SCOPED_TRACE(c.count);
        ASSERT_TRUE(lumi::DataFolder::WriteText("settings.json", std::string("{\"ShopPurchaseCount_once\": ") + c.count + "}"));
        // The settings keep their values in memory, so they are reset after the file is written to
        // make the next read use it.
        lumi::Settings::ResetForTests();
        LocalShopProvider restarted(list);
        restarted.Initialize(nullptr);
        EXPECT_EQ(Buy(restarted, "once").success, c.sells);
        EXPECT_FALSE(Buy(restarted, "once").success) << "never a second time";
    }
}

TEST_F(LocalShopProviderTest, LimitsOfZeroOrLessAreUnlimitedAndHiddenPackagesSellById) {
    for (const char* id : {"free", "open", "hidden"})
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(Buy(provider, id).success) << id;
    // The hidden package was sold by id but stays out of the listing, while "once" is listed
    // because nobody bought it here.
    EXPECT_EQ(ListedIds(provider), (std::vector<std::string>{"once", "free", "open"}));
}

TEST_F(LocalShopProviderTest, APurchaseCarriesTheFirstPackageOfItsIdAndALocalTransactionId) {
    // Adds a second "open" with a limit of 1. The result must still point to the earlier one, at
    // index 2.
    packages.push_back(Package("open", 1));
    list.push_back(&packages.back());
    lumi::Clock::SetFixed({2026, 12, 29, 12, 0, 0, 0, lumi::DateTimeKind::Local});
    const PurchaseResult result = Buy(provider, "open");
    // Restored before the assertions, because a failing ASSERT_TRUE leaves the test at once and
    // would keep the clock fixed for later tests.
    lumi::Clock::UseSystem();

    ASSERT_TRUE(result.success);
    EXPECT_EQ(result.package, &packages[2]);
    const lumi::LocalDateTime at(2026, 12, 29, 12, 0, 0, 0, lumi::DateTimeKind::Local);
    EXPECT_EQ(result.transactionId, "LOCAL_open_" + std::to_string(at.Ticks()));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "[LocalShopProvider] Processing purchase: open name"));
}

TEST_F(LocalShopProviderTest, RefusalsNameTheirReason) {
    EXPECT_EQ(Buy(provider, "missing").errorMessage, "Product not found");
    // Initialize is not called on this one, so it must refuse sales, list nothing and leave the
    // stored counts alone.
    LocalShopProvider idle(list);
    EXPECT_EQ(Buy(idle, "open").errorMessage, "Provider not initialized");
    EXPECT_TRUE(idle.GetAvailableProducts().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[LocalShopProvider] Not initialized yet!"));
    EXPECT_EQ(LocalShopProvider::GetPurchaseCount("open"), 0);
}

}  // namespace
