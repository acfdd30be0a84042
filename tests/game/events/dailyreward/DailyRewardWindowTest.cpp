#include "game/events/dailyreward/DailyRewardWindowController.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/Button.h"
#include "game/events/dailyreward/DailyRewardController.h"
#include "game/events/dailyreward/DailyRewardWindowTemplate.h"
#include "game/screens/windows/ScreenIds.h"
#include "tests/game/events/EventRun.h"

namespace {

using namespace Lumivale::Events;

// The weekly login window of the built-in week from Saturday 2025-03-01.
class DailyRewardWindowTest : public EventRun {
protected:
    DailyRewardWindowController& Open() {
        if (!window)
            window = BuildWindow<DailyRewardWindowController>(ScreenIds::DailyRewardWindow,
                                                              BuildDailyRewardWindow);
        frame->Open(ScreenIds::DailyRewardWindow);
        return *window;
    }
    std::shared_ptr<DailyRewardController> Login() const {
        return Controller<DailyRewardController>("weekly_daily_reward");
    }

    DailyRewardWindowController* window = nullptr;
};

// The claim button takes a press exactly when the controller would pay: not after today's claim,
// and not outside the event's window, where the slot of the day would only fail.
TEST_F(DailyRewardWindowTest, TheClaimButtonIsLiveOnlyWhenTheLoginPays) {
    EXPECT_TRUE(Open().claimButton->Interactable());

    ASSERT_TRUE(events->ClaimReward("weekly_daily_reward"));
    EXPECT_FALSE(Open().claimButton->Interactable());

    // A week of five days: on its sixth day the next window lies ahead.
    Login()->Definition()->durationDays = 5;
    MoveClockTo(kStart.Date().AddDays(5).AddHours(9));
    ASSERT_EQ(Login()->State(), EventState::NotStarted);
    ASSERT_FALSE(Login()->CanClaim());
    EXPECT_FALSE(Open().claimButton->Interactable());
}

}  // namespace
