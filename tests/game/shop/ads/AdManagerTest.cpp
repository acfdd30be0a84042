/*
 * Checks how rewarded ads are prefetched, shown, refilled and reported per zone, against an SDK
 * whose latency and failures the tests control. The initializer starts the SDK, the manager then
 * requests an ad for each zone, and a later show uses the cached ad or waits for the request in
 * flight. Simulated answers arrive as the scene is stepped, so tests alternate between calls and
 * Run. The SDK state is static and is reset around each test, and knobs meant for the prefetches
 * must be set before StartSdk.
 */
#include "game/shop/ads/AdManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ads/AdSettings.h"
#include "engine/ads/RewardedAdSdk.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/Settings.h"
#include "game/shop/ads/TapsellInitializer.h"
#include "tests/support/TempDataFolder.h"

using lumi::AdShowOutcome;
using lumi::LogCapture;
using lumi::LogLevel;
using lumi::RewardedAdSdk;

namespace {

class AdManagerTest : public ::testing::Test {
protected:
    AdManagerTest() {
        RewardedAdSdk::ResetForTests();
        // Run steps half a second by default, which leaves room for a request and a show of 0.1 s
        // each, one after the other.
        RewardedAdSdk::Testing().latencySeconds = 0.1f;
        RewardedAdSdk::Testing().showOutcome = AdShowOutcome::WatchToEnd;
    }
    ~AdManagerTest() override { RewardedAdSdk::ResetForTests(); }

    // Advances in frames of 1/60 s, about 30 for the default, so that chained callbacks get their
    // frames as they would in a running game.
    void Run(float seconds = 0.5f) {
        for (float t = 0; t < seconds; t += 1 / 60.f)
            scene.Step(1 / 60.f);
    }
    // Starts the SDK and lets the three prefetches answer (unless requests are held).
    void StartSdk() {
        starter->Initialize();
        Run();
    }
    // Each callback adds one entry, so comparing the whole list also catches an outcome that is
    // reported twice or not at all.
    void Show(const std::string& zone) {
        ads->ShowRewardedAd(
            zone, [this] { outcomes.push_back("rewarded"); }, [this] { outcomes.push_back("failed"); });
    }

    // Declared first, so the temporary folder is in place before the components exist and is
    // removed only after they are gone.
    lumi::test::TempDataFolder data;
    lumi::Scene scene;
    LogCapture log;
    lumi::Object* object = scene.CreateObject("Ads");
    AdManager* ads = object->AddComponent<AdManager>();
    TapsellInitializer* starter = object->AddComponent<TapsellInitializer>();
    std::vector<std::string> outcomes;
};

TEST_F(AdManagerTest, TheStartUsesTheKeyOfTheSettingsAndPrefetchesEveryZone) {
    StartSdk();

    EXPECT_TRUE(RewardedAdSdk::IsInitialized());
    EXPECT_EQ(RewardedAdSdk::DebugMode(), 3);
    EXPECT_TRUE(RewardedAdSdk::HasConsent());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "LocalAds Initialized Successfully."));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "[AdManager] Network ready: LocalAds"));
    EXPECT_TRUE(ads->IsInitialized());
    for (const std::string& zone :
         {AdManager::BubblePopZone(), AdManager::SpeedUpZone(), AdManager::DailyRewardZone()})
        EXPECT_TRUE(ads->IsAdReady(zone)) << zone;
    // This name shares the bubble pop zone, so three prefetches make four names ready.
    EXPECT_TRUE(ads->IsAdReady(AdManager::FrozenUnlockZone()));
}

TEST_F(AdManagerTest, ZonesComeFromTheSettings) {
    const std::string zone = "0123456789abcdef01234567";
    lumi::Settings::SetString(lumi::AdSettings::kSpeedUpZoneKey, zone);
    EXPECT_EQ(AdManager::SpeedUpZone(), zone);
    EXPECT_EQ(AdManager::FrozenUnlockZone(), AdManager::BubblePopZone());
}

TEST_F(AdManagerTest, AFailedStartOnlyLogs) {
    // Must be set before the start, because StartSdk runs the initialization to its end.
    RewardedAdSdk::Testing().failInitialization = true;
    StartSdk();

    EXPECT_FALSE(ads->IsInitialized());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "The ad network could not start"));
    // No frames are run after this call, so the failure has to be reported before ShowRewardedAd
    // returns.
    Show(AdManager::SpeedUpZone());
    EXPECT_EQ(outcomes, std::vector<std::string>{"failed"});
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[AdManager] SDK not initialized."));
}

TEST_F(AdManagerTest, AdFreeGrantsAtOnceWithoutTheSdk) {
    lumi::Settings::SetInt("AdFree", 1);
    // The null failure callback is never needed on this path. The reward arrives within the call,
    // with the SDK not even started.
    ads->ShowRewardedAdOrGrantFree(
        AdManager::DailyRewardZone(), [this] { outcomes.push_back("rewarded"); }, nullptr);

    EXPECT_EQ(outcomes, std::vector<std::string>{"rewarded"});
    EXPECT_FALSE(RewardedAdSdk::IsInitialized());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "[AdManager] Ad-free active - granting reward without ad"));
}

TEST_F(AdManagerTest, AShownAdRewardsAndItsZoneIsRefilledAfterwards) {
    StartSdk();
    const std::string zone = AdManager::BubblePopZone();
    Show(zone);
    // Showing takes the cached ad at once, and the name that shares the zone loses it too.
    EXPECT_FALSE(ads->IsAdReady(zone));
    EXPECT_FALSE(ads->IsAdReady(AdManager::FrozenUnlockZone()));

    // One step of 0.15 s passes the 0.1 s the show needs, but a refill requested afterwards needs
    // another 0.1 s. The reward is therefore in while the zone is still empty.
    scene.Step(0.15f);
    EXPECT_EQ(outcomes, std::vector<std::string>{"rewarded"});
    EXPECT_FALSE(ads->IsAdReady(zone));
    Run();
    EXPECT_TRUE(ads->IsAdReady(zone));
}

TEST_F(AdManagerTest, AShowWaitsForThePrefetchInFlight) {
    // Held before the start, so the prefetches stay unanswered and the show finds neither an ad
    // nor an error.
    RewardedAdSdk::Testing().holdRequests = true;
    StartSdk();
    Show(AdManager::SpeedUpZone());
    EXPECT_TRUE(
        log.Contains(LogLevel::Info, "No cached ad for " + AdManager::SpeedUpZone() + ", requesting..."));
    // Half a second is five times the latency, yet the waiting show must neither succeed nor fail
    // during it.
    Run();
    EXPECT_TRUE(outcomes.empty());

    // The hold is lifted before the release, so requests that follow, such as the refill after the
    // show, are answered normally.
    RewardedAdSdk::Testing().holdRequests = false;
    RewardedAdSdk::ReleaseHeldRequests();
    Run();
    EXPECT_EQ(outcomes, std::vector<std::string>{"rewarded"});
    EXPECT_TRUE(ads->IsAdReady(AdManager::BubblePopZone()));
}

TEST_F(AdManagerTest, FailedRequestsLeaveTheZoneEmptyAndFailTheShow) {
    const std::string zone = AdManager::BubblePopZone();  // prefetched first
    RewardedAdSdk::Testing().failNextRequest = true;
    StartSdk();
    EXPECT_FALSE(ads->IsAdReady(zone));
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "[AdManager] Pre-fetch error  zone=" + zone + "  No ad is available"));

    // The flag covers a single request and the prefetch has used it up. It is set again so that
    // the request made by the show itself fails as well.
    RewardedAdSdk::Testing().failNextRequest = true;
    Show(zone);
    Run();
    EXPECT_EQ(outcomes, std::vector<std::string>{"failed"});
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[AdManager] Request error  zone=" + zone));
}

TEST_F(AdManagerTest, ClosingEarlyEndsTheWaitAsAFailure) {
    RewardedAdSdk::Testing().showOutcome = AdShowOutcome::CloseEarly;
    StartSdk();
    Show(AdManager::DailyRewardZone());
    Run();
    EXPECT_EQ(outcomes, std::vector<std::string>{"failed"});
    EXPECT_TRUE(log.Contains(LogLevel::Info,
                             "[AdManager] Ad closed (no reward)  zone=" + AdManager::DailyRewardZone()));
    // An ad closed early is used up like a watched one, so the zone has to be refilled although no
    // reward was given.
    EXPECT_TRUE(ads->IsAdReady(AdManager::DailyRewardZone()));
}

TEST_F(AdManagerTest, PendingShowsAreKeptPerZoneAndASecondShowOfAZoneIsRefused) {
    RewardedAdSdk::Testing().holdRequests = true;
    StartSdk();
    std::vector<std::string> second;
    Show(AdManager::SpeedUpZone());
    // The speed-up zone already has a waiting show, so this one fails within the call and leaves
    // the callbacks of the first untouched. The daily zone below waits independently.
    ads->ShowRewardedAd(
        AdManager::SpeedUpZone(), [&second] { second.push_back("rewarded"); },
        [&second] { second.push_back("failed"); });
    EXPECT_EQ(second, std::vector<std::string>{"failed"});
    ads->ShowRewardedAd(
        AdManager::DailyRewardZone(), [&second] { second.push_back("daily rewarded"); },
        [&second] { second.push_back("daily failed"); });

    RewardedAdSdk::Testing().holdRequests = false;
    RewardedAdSdk::ReleaseHeldRequests();
    Run();
    EXPECT_EQ(outcomes, std::vector<std::string>{"rewarded"});
    EXPECT_EQ(second, (std::vector<std::string>{"failed", "daily rewarded"}));
}

TEST_F(AdManagerTest, AShowErrorFailsOnce) {
    StartSdk();
    // The ad is already cached, so the error comes from the show and not from a request. The
    // single entry in outcomes proves the failure is not reported again on closing.
    RewardedAdSdk::Testing().failNextShow = true;
    Show(AdManager::BubblePopZone());
    Run();
    EXPECT_EQ(outcomes, std::vector<std::string>{"failed"});
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "[AdManager] Show error  zone=" + AdManager::BubblePopZone()));
}

TEST_F(AdManagerTest, ASecondReadyReportRequestsNothingNew) {
    StartSdk();
    log.Clear();
    // Repeats the ready report that StartSdk already caused. The log is cleared before it, so the
    // first prefetch lines cannot be mistaken for new ones.
    ads->OnSdkInitialized("LocalAds");
    EXPECT_FALSE(log.Contains("Pre-fetching zone"));
}

}  // namespace
