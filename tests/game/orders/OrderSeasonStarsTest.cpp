/*
 * Checks the stars that completed orders give to the season pass. StartOn fixes the clock, starts
 * the event manager on that day and only then starts the order side, so the season's state is
 * settled before an order can be completed. Stars are observed in two places, the season's own
 * record and the signal that announces them, because a forced completion changes the first without
 * raising the second.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/clock/Clock.h"
#include "engine/signal/Signal.h"
#include "game/board/GameSignals.h"
#include "game/events/managers/EventManager.h"
#include "game/events/seasonpass/SeasonPassController.h"
#include "tests/engine/clock/TimeZoneGuard.h"
#include "tests/game/orders/OrderFiles.h"
#include "tests/game/orders/OrderSideFixture.h"

namespace {

using Lumivale::Events::EventManager;
using Lumivale::Events::SeasonPassController;

// The order side with the event manager started on a day of the season, or after its end.
class OrderSeasonStarsTest : public order_test::OrderSideFixture {
protected:
    // The fixed time is global and would otherwise stay in force for the tests that follow.
    ~OrderSeasonStarsTest() override { lumi::Clock::UseSystem(); }

    void StartOn(int marchDay) {
        // Set before the event manager is initialised, since the date decides whether a season is
        // running.
        lumi::Clock::SetFixed(lumi::LocalDateTime(2025, 3, marchDay, 12, 0, 0, 0, lumi::DateTimeKind::Local));
        events = scene.CreateObject("EventManager")->AddComponent<EventManager>();
        events->Initialize();
        season = events->GetEventController<SeasonPassController>("season_pass");
        // The controller must exist between seasons too; only its activity depends on the day.
        ASSERT_NE(season, nullptr);
        StartAt(1, {order_test::OrderJson("L1_1", "baker", 1, "a_1"),
                    order_test::OrderJson("L1_2", "baker", 1, "a_1"),
                    order_test::OrderJson("L1_3", "baker", 1, "a_1")});
        lumi::Signals::Get<GameSignals::SeasonPassStarsEarnedSignal>().AddListener(
            this, [this](int stars, const std::shared_ptr<Order>&) { announced.push_back(stars); });
    }
    void CompleteFirst() {
        ASSERT_TRUE(orders->CompleteOrderStateOnly(orders->GetActiveOrders().front()->orderId));
    }

    // The fixed time is a local one, so the zone is pinned to make the result independent of the
    // machine.
    lumi::TimeZoneGuard zone{"Asia/Tehran"};
    EventManager* events = nullptr;
    std::shared_ptr<SeasonPassController> season;
    std::vector<int> announced;
};

TEST_F(OrderSeasonStarsTest, OrdersCompletedInASeasonRaiseItsLevel) {
    StartOn(5);
    EXPECT_TRUE(orders->IsSeasonPassActive());
    // Only three orders are shipped; the fourth completion works because finishing level 1 reopens
    // it and draws one again.
    for (int i = 0; i < 4; ++i)
        CompleteFirst();
    // Four orders at 3 stars make 12, which shows as level 1 with 2 stars over.
    EXPECT_EQ(season->Record().currentLevel, 1);
    EXPECT_EQ(season->Record().currentStars, 2);
    EXPECT_EQ(announced, (std::vector<int>{3, 3, 3, 3}));
}

TEST_F(OrderSeasonStarsTest, AForcedCompletionAddsStarsWithoutAnnouncingThem) {
    StartOn(5);
    orders->CompleteFirstActiveOrder();
    EXPECT_EQ(season->Record().totalStarsEarned, 3);
    EXPECT_TRUE(announced.empty());
}

TEST_F(OrderSeasonStarsTest, WithoutTheSeasonIntegrationTheSeasonIsNotAsked) {
    StartOn(5);
    // Switched off after the start, so the flag has to be read at each completion and not just
    // once at initialisation.
    orders->enableSeasonPassIntegration = false;
    EXPECT_FALSE(orders->IsSeasonPassActive());
    CompleteFirst();
    EXPECT_EQ(season->Record().totalStarsEarned, 0);
}

TEST_F(OrderSeasonStarsTest, BetweenSeasonsOrdersGiveNoStars) {
    StartOn(27);
    EXPECT_FALSE(orders->IsSeasonPassActive());
    CompleteFirst();
    // The record and the signal are both checked, as one can change without the other.
    EXPECT_EQ(season->Record().totalStarsEarned, 0);
    EXPECT_TRUE(announced.empty());
}

}  // namespace
