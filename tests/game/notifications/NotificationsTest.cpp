/*
 * Drives the notification badges from game event to screen: providers announce a badge's state and
 * count through the static NotificationEvents, the NotificationManager keeps what was announced,
 * and the aggregator adds up the other badges under the id "events". The tests change an event or
 * announce by hand, then read the manager, or the dot and number of an indicator. Listeners must
 * be attached before the first announcement, so the order of adding components, stepping the scene
 * and starting the events matters. The registrations outlive a single test, which is why the
 * fixture clears them before and after each one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RtlText.h"
#include "game/events/adreward/DailyAdRewardController.h"
#include "game/events/dailyreward/DailyRewardController.h"
#include "game/events/gifts/RelationshipGiftController.h"
#include "game/events/seasonpass/SeasonPassController.h"
#include "game/events/wordgame/WordGuessingController.h"
#include "game/notifications/AdDailyEventNotificationProvider.h"
#include "game/notifications/DailyRewardNotificationProvider.h"
#include "game/notifications/DailyShopOfferNotificationProvider.h"
#include "game/notifications/EventsNotificationAggregator.h"
#include "game/notifications/NotificationEvents.h"
#include "game/notifications/NotificationIndicator.h"
#include "game/notifications/NotificationManager.h"
#include "game/notifications/RelationshipGiftsNotificationProvider.h"
#include "game/notifications/SeasonPassNotificationProvider.h"
#include "game/notifications/WordGuessingNotificationProvider.h"
#include "tests/game/events/support/EventsTest.h"

namespace {

using namespace Lumivale::Events;

class NotificationsTest : public EventsTest {
protected:
    // Clears first, because registrations are static and one left by an earlier test would still
    // be in place here.
    NotificationsTest() {
        NotificationEvents::ClearAllRegistrations();
        cache = scene.CreateObject("NotificationManager")->AddComponent<NotificationManager>();
        // The cache starts listening here rather than at the first scene step, so an announcement
        // made before any step still reaches it.
        scene.AddNewListeners();
    }
    // Clears again so that no registration from this test is left for the tests that run next,
    // whichever fixture they use.
    ~NotificationsTest() override { NotificationEvents::ClearAllRegistrations(); }

    // The badges of the weekly login and the season, the combined badge, all started.
    void StartBadges() {
        Object* badges = scene.CreateObject("Badges");
        badges->AddComponent<DailyRewardNotificationProvider>();
        badges->AddComponent<SeasonPassNotificationProvider>();
        aggregator = badges->AddComponent<EventsNotificationAggregator>();
        // A step of zero seconds lets the new components start without moving the game clock.
        scene.Step(0);
    }
    // Builds a button with its dot, number and number background, all wired before the indicator
    // starts. The scene owns the objects, and the caller must still step the scene once before the
    // indicator shows anything.
    NotificationIndicator& AddIndicator(const std::string& id, bool showCount) {
        Object* button = scene.CreateObject("Button");
        auto* indicator = button->AddComponent<NotificationIndicator>();
        indicator->notificationId = id;
        indicator->showCount = showCount;
        Object* dot = button->CreateChild("RedDot");
        indicator->redCircleObject = dot;
        Object* count = button->CreateChild("Count");
        indicator->countText = count->AddComponent<lumi::RtlText>();
        indicator->countBackground = button->CreateChild("CountBackground")->AddComponent<lumi::Image>();
        return *indicator;
    }

    using Object = lumi::Object;
    NotificationManager* cache = nullptr;
    // Stays null until StartBadges runs; BadgeTest adds its own aggregator and leaves this one
    // unset.
    EventsNotificationAggregator* aggregator = nullptr;
};

// The events start before the badges here, so the providers have to pick up a reward that is
// already waiting; BadgeTest covers the opposite order.
TEST_F(NotificationsTest, TheLoginBadgeFollowsTheClaimAndComesBackAtTheNewDay) {
    StartEvents();
    StartBadges();
    JumpTo(At(2025, 3, 1, 14, 10));
    EXPECT_TRUE(cache->HasNewContent("daily_rewards"));
    EXPECT_EQ(cache->GetNotificationCount("daily_rewards"), 1);
    EXPECT_TRUE(cache->HasNewContent("events"));

    // Claiming through the manager needs no UpdateEventState afterwards, unlike the claims made
    // directly on a controller further down.
    ASSERT_NE(manager->ClaimReward("weekly_daily_reward"), nullptr);
    EXPECT_FALSE(cache->HasNewContent("daily_rewards"));
    // The login is the one badge that is on at this point, so the combined badge goes off together
    // with it.
    EXPECT_FALSE(cache->HasNewContent("events"));

    // Midnight is less than ten hours after 14:10, so the badge returns with the calendar day and
    // not 24 hours after the claim.
    JumpTo(At(2025, 3, 2, 0, 0));
    EXPECT_TRUE(cache->HasNewContent("daily_rewards"));
    EXPECT_TRUE(cache->HasNewContent("events"));
}

TEST_F(NotificationsTest, TheSeasonBadgeCountsTheRewardsOfTheReachedLevels) {
    StartEvents();
    StartBadges();
    auto season = manager->GetEventController<SeasonPassController>("season_pass");
    // The stars go straight to the controller, so the manager has to be told with UpdateEventState
    // before the badge is looked at.
    season->AddStars(20, "Order Completion");
    manager->UpdateEventState("season_pass");
    EXPECT_EQ(cache->GetNotificationCount("season_pass"), 3);
    season->PurchasePremiumPass();
    manager->UpdateEventState("season_pass");
    // The premium pass doubles what the same levels give: 3 rewards waiting before the purchase, 6
    // after it. The login count below is read rather than written as a number, so the sum holds
    // whether that badge is on or off.
    EXPECT_EQ(cache->GetNotificationCount("season_pass"), 6);
    // The combined badge adds up the badges that are on.
    EXPECT_EQ(cache->GetNotificationCount("events"), 6 + cache->GetNotificationCount("daily_rewards"));
}

// The badges of the gift, the ad gift, the word game and the shop offer, wired before the events
// start as in the game: each is on from the first start and goes once its event is used up.
struct BadgeCase {
    const char* name;
    const char* badge;
    // An ASSERT inside such a function returns from the function alone; the expectations after the
    // call in the test still run and fail on their own.
    std::function<void(EventManager&)> useUp;  // as the event's window or panel does
};

// Runs the same test once for each badge, with the events and providers built anew each time by
// the fixture.
class BadgeTest : public NotificationsTest, public ::testing::WithParamInterface<BadgeCase> {};

TEST_P(BadgeTest, IsOnFromTheFirstStartAndGoesWhenItsEventIsUsedUp) {
    // The events exist after this but are not started; Initialize below does that, once the
    // providers are listening.
    BuildEvents();
    Object* badges = scene.CreateObject("Badges");
    badges->AddComponent<RelationshipGiftsNotificationProvider>();
    badges->AddComponent<AdDailyEventNotificationProvider>();
    badges->AddComponent<WordGuessingNotificationProvider>();
    badges->AddComponent<DailyShopOfferNotificationProvider>();
    badges->AddComponent<EventsNotificationAggregator>();
    // The listeners have to be in place before Initialize, or the first announcements of the
    // events would pass the new providers by.
    scene.AddNewListeners();
    manager->Initialize();
    scene.Step(0);
    const BadgeCase& c = GetParam();
    EXPECT_TRUE(cache->HasNewContent(c.badge));
    EXPECT_EQ(cache->GetNotificationCount(c.badge), 1);
    // Four providers with a count of 1 each give 1 + 1 + 1 + 1 = 4. A badge missing here points to
    // a provider that did not hear the start.
    EXPECT_EQ(cache->GetNotificationCount("events"), 4) << "one of each";

    c.useUp(*manager);
    EXPECT_FALSE(cache->HasNewContent(c.badge));
    EXPECT_EQ(cache->GetNotificationCount(c.badge), 0);
    // One badge gone leaves 4 - 1 = 3, which also shows that using up one event does not switch
    // off the other three.
    EXPECT_EQ(cache->GetNotificationCount("events"), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Events, BadgeTest,
    ::testing::Values(
        BadgeCase{"RelationshipGift", "relationship_gifts",
                  [](EventManager& events) {
                      // Claimed on the controller itself, so UpdateEventState has to follow for
                      // the badge to change. The shop offer below claims through the manager and
                      // needs no such call.
                      ASSERT_TRUE(events.GetEventController<RelationshipGiftController>("relationship_gift")
                                      ->ClaimReward());
                      events.UpdateEventState("relationship_gift");
                  }},
        BadgeCase{
            "AdGift", "daily_ad_reward",
            [](EventManager& events) {
                ASSERT_TRUE(
                    events.GetEventController<DailyAdRewardController>("daily_ad_reward")->ClaimReward());
                events.UpdateEventState("daily_ad_reward");
            }},
        BadgeCase{"WordGame", "daily_word_game",
                  [](EventManager& events) {
                      auto words = events.GetEventController<WordGuessingController>("daily_word_game");
                      // Guessing the stored word of the day solves the game in one try, whatever
                      // word was drawn.
                      words->MakeGuess(words->Record().todaysWord);
                      events.UpdateEventState("daily_word_game");
                  }},
        BadgeCase{"ShopOffer", "daily_shop_offer",
                  [](EventManager& events) { ASSERT_TRUE(events.ClaimReward("daily_shop_offer")); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NotificationsTest, TheCombinedBadgeCountsOnlyBadgesThatAreOnAndNeverItself) {
    // No events are started here, so nothing but the announcements below can add to the combined
    // badge.
    StartBadges();
    // Takes the place of the gift provider, which StartBadges does not add.
    NotificationEvents::RegisterEventType("relationship_gifts",
                                          NotificationEvents::EventType::RelationshipGift);
    NotificationEvents::SetNotificationState("relationship_gifts", true);
    NotificationEvents::SetNotificationCount("relationship_gifts", 3);
    EXPECT_EQ(cache->GetNotificationCount("events"), 3);
    // The count of 3 is not taken back, only the state goes off. The combined badge must still
    // drop to 0, so a count behind a badge that is off is ignored.
    NotificationEvents::SetNotificationState("relationship_gifts", false);
    EXPECT_FALSE(cache->HasNewContent("events"));
    EXPECT_EQ(cache->GetNotificationCount("events"), 0);
    // If the aggregator counted its own id, its sum would be fed back into itself with every
    // change.
    for (const std::string& id : aggregator->EventNotificationIds())
        EXPECT_NE(id, "events");
}

TEST_F(NotificationsTest, AnIndicatorShowsTheDotAndTheCountAsAnnounced) {
    // Three ways to show a badge: an id that is never announced, one with a number and one with
    // the dot alone.
    NotificationIndicator& never = AddIndicator("never_announced", true);
    NotificationIndicator& counted = AddIndicator("relationship_gifts", true);
    NotificationIndicator& dotOnly = AddIndicator("season_pass", false);
    scene.Step(0);
    EXPECT_FALSE(never.redCircleObject->ActiveSelf());
    EXPECT_FALSE(never.countText->GetObject().ActiveSelf());

    NotificationEvents::SetNotificationState("relationship_gifts", true);
    // Numbers above 99 are shortened, so 120 is shown as "99+".
    NotificationEvents::SetNotificationCount("relationship_gifts", 120);
    EXPECT_TRUE(counted.redCircleObject->ActiveSelf());
    EXPECT_EQ(counted.countText->GetText(), "99+");
    // A count of 0 hides the number and its background although the state was not switched off.
    NotificationEvents::SetNotificationCount("relationship_gifts", 0);
    EXPECT_FALSE(counted.countText->GetObject().ActiveSelf());
    EXPECT_FALSE(counted.countBackground->GetObject().ActiveSelf());

    NotificationEvents::SetNotificationState("season_pass", true);
    // The indicator was built with showCount off, so the 4 must not bring up the background while
    // the dot still appears.
    NotificationEvents::SetNotificationCount("season_pass", 4);
    EXPECT_TRUE(dotOnly.redCircleObject->ActiveSelf());
    EXPECT_FALSE(dotOnly.countBackground->GetObject().ActiveSelf());
}

TEST_F(NotificationsTest, AnIndicatorStartedLaterShowsWhatWasAnnouncedBefore) {
    NotificationEvents::SetNotificationState("daily_rewards", true);
    NotificationEvents::SetNotificationCount("daily_rewards", 1);
    // Created after both announcements, so it can learn of them only from what was kept, not by
    // listening.
    NotificationIndicator& late = AddIndicator("daily_rewards", true);
    scene.Step(0);
    EXPECT_TRUE(late.redCircleObject->ActiveSelf());
    EXPECT_EQ(late.countText->GetText(), "1");
}

TEST_F(NotificationsTest, APulseNeverStartsWhileTheDotIsHidden) {
    NotificationIndicator& indicator = AddIndicator("season_pass", false);
    scene.Step(0);
    Run(10, 0.05f);
    EXPECT_FALSE(indicator.IsAnimating());
    // The scale is compared exactly: while hidden, the dot must not have been touched by a pulse
    // at all.
    EXPECT_EQ(indicator.redCircleObject->Rect().LocalScale().x, 1.0f);
    NotificationEvents::SetNotificationState("season_pass", true);
    bool pulsed = false;
    // Waits up to 400 frames of 0.05 seconds, 20 seconds of game time, and stops at the first
    // pulse, so the test does not depend on the exact pause before one.
    for (int frame = 0; frame < 400 && !pulsed; ++frame) {
        Step(0.05f);
        pulsed = indicator.IsAnimating();
    }
    EXPECT_TRUE(pulsed);
}

}  // namespace
