#include <gtest/gtest.h>

#include <string>

#include "engine/data/Json.h"
#include "tests/game/scene/HeadlessRun.h"

namespace {

constexpr const char* kLoginButton = "Canvas/UIFrame/HomeWindow/WindowButtons/DailyRewardButton";
constexpr const char* kClaimButton = "Canvas/UIFrame/DailyRewardWindow/Panel/ClaimButton";
constexpr const char* kCloseButton = "Canvas/UIFrame/DailyRewardWindow/Panel/CloseButton";

class EventsRunTest : public HeadlessRun {
protected:
    // The weekly login's claimed days, as the progress file holds them.
    lumi::JsonValue LoginRow() {
        lumi::JsonValue save;
        lumi::JsonValue row;
        std::string error;
        EXPECT_TRUE(lumi::Json::Parse(Read("data/events_save.json"), save, error)) << error;
        for (const lumi::JsonValue& record : save["savedEvents"]) {
            if (record["eventId"] == "weekly_daily_reward") {
                EXPECT_TRUE(lumi::Json::Parse(record["customData"].get<std::string>(), row, error)) << error;
            }
        }
        return row["claimedDays"];
    }
};

// From Saturday 2025-03-01 the game runs eight days, the player opening the login window from the
// home and claiming each day (twice on the first): one claim a day, and the row starts afresh on
// the second Saturday. Both event files are there for the next start, which reads them.
TEST_F(EventsRunTest, OverEightDaysTheLoginPaysOnceADayAndStartsAgainWithTheWeek) {
    const std::string claim = std::string("open-home\nwait 1\ntap-object ") + kLoginButton +
                              "\nwait 1\ntap-object " + kClaimButton + "\nwait 2\n";
    std::string script = "wait 3\ntap-object Canvas/UIFrame/DialogueWindow/SkipAllButton\nwait 1\n";
    for (int day = 0; day < 8; ++day) {
        script += claim;
        if (day == 0)
            script += claim + "tap-object " + kCloseButton + "\nwait 1\n";
        script += "advance-clock 86400\nwait 2\n";
    }
    WriteFile("days.txt", script + "quit\n");
    ASSERT_EQ(Run("--now 2025-03-01T10:00:00 --script \"" + Path("days.txt") + "\""), 0) << log;
    EXPECT_EQ(Count("[DailyRewardWindow] Claimed: "), 8) << log;
    EXPECT_EQ(Count("[DailyReward] 🔄 NEW WEEK DETECTED - resetting"), 1);
    ExpectInOrder({"[DailyReward] ✅ Claimed day 1:", "[DailyReward] ✅ Claimed day 7:",
                   "[DailyReward] 🔄 NEW WEEK DETECTED - resetting", "[DailyReward] ✅ Claimed day 1:"});
    EXPECT_EQ(LoginRow(), lumi::JsonValue::parse("[true,false,false,false,false,false,false]"));

    ASSERT_EQ(Run("--now 2025-03-09T12:00:00 --frames 200"), 0) << log;
    ExpectInOrder(
        {"[EventManager] Loading from: ", "[EventManager] Found EXISTING progress for: weekly_daily_reward"});
    EXPECT_EQ(log.find("[EventManager] 💾 Saved event database:"), std::string::npos) << "the config is kept";
    EXPECT_EQ(LoginRow(), lumi::JsonValue::parse("[true,false,false,false,false,false,false]"));
}

}  // namespace
