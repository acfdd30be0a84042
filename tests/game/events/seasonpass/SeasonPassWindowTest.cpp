#include "game/events/seasonpass/SeasonPassWindowController.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RtlText.h"
#include "game/events/seasonpass/SeasonPassController.h"
#include "game/events/seasonpass/SeasonPassWindowTemplate.h"
#include "game/screens/windows/ScreenIds.h"
#include "tests/game/events/EventRun.h"

namespace {

using lumi::LogCapture;
using lumi::LogLevel;
using lumi::Object;
using namespace Lumivale::Events;

constexpr float kFrame = 1 / 60.f;

// The season pass window in a frame of its own, on the built-in season of March 2025.
class SeasonPassWindowTest : public EventRun {
protected:
    SeasonPassWindowController& Open() {
        if (!window)
            window =
                BuildWindow<SeasonPassWindowController>(ScreenIds::SeasonPassWindow, BuildSeasonPassWindow);
        frame->Open(ScreenIds::SeasonPassWindow);
        // Past the progress animation of an opening.
        RunFor(2.5f + 0.7f * static_cast<float>(Season()->Record().currentLevel + 1));
        return *window;
    }
    void Close() {
        frame->Close(ScreenIds::SeasonPassWindow);
        RunFor(0.5f);
    }
    void RunFor(float seconds) {
        for (float t = 0; t < seconds; t += kFrame)
            scene.Step(kFrame);
    }
    std::shared_ptr<SeasonPassController> Season() const {
        return Controller<SeasonPassController>("season_pass");
    }
    Object& Part(const std::string& path) const {
        Object* part = window->GetObject().Find(path);
        EXPECT_NE(part, nullptr) << path;
        return *part;
    }
    bool Shown(const std::string& path) const { return Part(path).ActiveInHierarchy(); }

    SeasonPassWindowController* window = nullptr;
};

// Taking the pass leaves the strip with its badge alone; the celebration plays and ends, and
// is not there at the next opening.
TEST_F(SeasonPassWindowTest, TakingThePassLeavesOnlyItsBadgeAndTheCelebrationEnds) {
    Open();
    EXPECT_TRUE(Shown("Panel/Premium/Benefits"));
    lumi::Settings::SetInt("SeasonPass", 1);
    window->OnActivatePremiumClicked();
    EXPECT_TRUE(Shown("Panel/Premium/ActivatedBadge"));
    EXPECT_FALSE(Shown("Panel/Premium/Benefits"));
    EXPECT_FALSE(Shown("Panel/Premium/ActivateButton"));
    EXPECT_TRUE(Shown("Panel/Premium/PremiumUnlockEffect"));
    RunFor(1.5f);
    EXPECT_FALSE(Shown("Panel/Premium/PremiumUnlockEffect"));

    lumi::Settings::SetInt("SeasonPass", 0);
    window->OnActivatePremiumClicked();  // already held: nothing plays
    Close();
    Open();
    EXPECT_FALSE(Shown("Panel/Premium/PremiumUnlockEffect"));
    EXPECT_FALSE(Shown("Panel/Premium/Benefits"));
}

// Claim-all celebrates for a while; the pops of rows scrolled out of the list come up at the
// claim-all button, never over the window's header.
TEST_F(SeasonPassWindowTest, ClaimAllCelebratesAWhileAndPopsHiddenRowsAtItsButton) {
    Season()->AddStars(10 * 12, "Order Completion");
    Open();  // scrolled down to level 13: the first rows are out of the list
    const lumi::Rect list = Part("Panel/RewardsList").Rect().WorldRect();
    const lumi::Rect button = window->claimAllButton->Rect().WorldRect();
    LogCapture log;
    window->OnClaimAllClicked();
    EXPECT_TRUE(Shown("Panel/Stars/LevelUpEffect"));
    RunFor(3);
    EXPECT_FALSE(Shown("Panel/Stars/LevelUpEffect"));

    int pops = 0, atTheButton = 0;
    for (const lumi::LogEntry& entry : log.Entries()) {
        float x = 0, y = 0;
        if (std::sscanf(entry.text.c_str(), "[RewardManager] Positioned claim reward at screen:(%f, %f)", &x,
                        &y) != 2)
            continue;
        ++pops;
        const bool inList = list.Contains({x, y});
        const bool atButton = button.Contains({x, y});
        atTheButton += atButton ? 1 : 0;
        EXPECT_TRUE(inList || atButton) << x << ", " << y;
    }
    EXPECT_EQ(pops, 13);
    EXPECT_GT(atTheButton, 0) << "some rows were out of the list";
}

// Two days before a season nothing is reached: every row is locked, nothing can be claimed,
// and the countdown tells the days to the start.
TEST_F(SeasonPassWindowTest, BeforeTheSeasonEveryRowIsLockedAndNothingCanBeClaimed) {
    MoveClockTo(lumi::LocalDateTime(2025, 3, 30, 12, 0, 0, 0, lumi::DateTimeKind::Local));
    ASSERT_EQ(Season()->State(), EventState::NotStarted);
    Open();
    EXPECT_EQ(window->timerText->GetText(),
              SeasonPassWindowController::CountdownText(Season()->BuildProgressInfo().timeUntilEnd, 25));
    EXPECT_NE(window->timerText->GetText().find("روز تا شروع"), std::string::npos);
    EXPECT_TRUE(Shown("Panel/RewardsList/Rows/Level_1_Row/FreeSlot/Face/Locked"));
    EXPECT_FALSE(Shown("Panel/RewardsList/Rows/Level_1_Row/FreeSlot/Highlight"));
    EXPECT_FALSE(window->claimAllButton->Interactable());
}

}  // namespace
