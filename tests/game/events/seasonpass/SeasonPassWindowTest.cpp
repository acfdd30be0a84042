#include "game/events/seasonpass/SeasonPassWindowController.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RtlText.h"
#include "engine/ui/ScrollRect.h"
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
        for (int frames = 0; frames < 60 * 60 && (frames == 0 || window->IsAnimating()); ++frames)
            scene.Step(kFrame);
        RunFor(0.6f);  // the last scroll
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
    // A player's tap, down and up a frame apart.
    void Tap(lumi::Vec2 at) {
        scene.System<lumi::EventSystem>().PointerDown(at);
        scene.Step(kFrame);
        scene.System<lumi::EventSystem>().PointerUp(at);
        scene.Step(kFrame);
    }
    lumi::Rect List() const { return Part("Panel/RewardsList").Rect().WorldRect(); }
    // The screen points of the claim pops in a log.
    static std::vector<lumi::Vec2> Pops(const LogCapture& log) {
        std::vector<lumi::Vec2> pops;
        for (const lumi::LogEntry& entry : log.Entries()) {
            lumi::Vec2 at;
            if (std::sscanf(entry.text.c_str(), "[RewardManager] Positioned claim reward at screen:(%f, %f)", &at.x,
                            &at.y) == 2)
                pops.push_back(at);
        }
        return pops;
    }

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
    const lumi::Rect list = List();
    const lumi::Rect button = window->claimAllButton->Rect().WorldRect();
    LogCapture log;
    window->OnClaimAllClicked();
    EXPECT_TRUE(Shown("Panel/Stars/LevelUpEffect"));
    RunFor(3);
    EXPECT_FALSE(Shown("Panel/Stars/LevelUpEffect"));

    int atTheButton = 0;
    const std::vector<lumi::Vec2> pops = Pops(log);
    for (const lumi::Vec2 at : pops) {
        atTheButton += button.Contains(at) ? 1 : 0;
        EXPECT_TRUE(list.Contains(at) || button.Contains(at)) << at.x << ", " << at.y;
    }
    EXPECT_EQ(pops.size(), 13u);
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

// While the bars fill, the close button closes the window, and taps on the list's claimable
// slots claim nothing; the next opening plays the progress again and then lets the slots claim,
// the pop coming up where the player tapped.
TEST_F(SeasonPassWindowTest, WhileTheBarsFillTheCloseButtonWorksAndTheListClaimsNothing) {
    Season()->AddStars(10 * 3, "Order Completion");
    window = BuildWindow<SeasonPassWindowController>(ScreenIds::SeasonPassWindow, BuildSeasonPassWindow);
    const std::string firstSlot = "Panel/RewardsList/Rows/Level_1_Row/FreeSlot";
    const auto tapFirstSlot = [&] { Tap(Part(firstSlot).Rect().WorldRect().Center()); };
    for (const float closeAfter : {0.5f, 2.5f}) {  // the main bar, then the rows
        SCOPED_TRACE(closeAfter);
        LogCapture log;
        frame->Open(ScreenIds::SeasonPassWindow);
        RunFor(closeAfter);
        ASSERT_TRUE(window->IsAnimating());
        ASSERT_TRUE(List().Contains(Part(firstSlot).Rect().WorldRect().Center()));
        tapFirstSlot();
        EXPECT_FALSE(log.Contains("[SeasonPassWindow] Claimed"));
        EXPECT_TRUE(Season()->CanClaimFreeReward(0));
        EXPECT_TRUE(window->closeButton->Interactable());
        Tap(window->closeButton->Rect().WorldRect().Center());
        RunFor(0.5f);
        EXPECT_FALSE(frame->IsOpen(ScreenIds::SeasonPassWindow));
    }

    LogCapture log;
    Open();
    EXPECT_TRUE(log.Contains("[SeasonPassWindow] All row animations complete"));
    EXPECT_FALSE(window->IsAnimating());
    Part("Panel/RewardsList").GetComponent<lumi::ScrollRect>()->SetVerticalNormalizedPosition(1);
    scene.Step(kFrame);
    tapFirstSlot();
    EXPECT_TRUE(log.Contains("[SeasonPassWindow] Claimed free reward at level 1"));
    const std::vector<lumi::Vec2> pops = Pops(log);
    ASSERT_EQ(pops.size(), 1u);
    EXPECT_TRUE(List().Contains(pops[0]));
}

// A slot tapped where its row is half out of the list pops at the claim-all button, not over
// the window's header.
TEST_F(SeasonPassWindowTest, AClaimOfARowHalfOutOfTheListPopsAtTheClaimAllButton) {
    Season()->AddStars(10 * 12, "Order Completion");
    Open();
    const lumi::Rect list = List();
    auto* scroll = Part("Panel/RewardsList").GetComponent<lumi::ScrollRect>();
    // Scroll until the first row's slot sticks out of the list's top by more than half (y grows
    // upwards).
    Object& slot = Part("Panel/RewardsList/Rows/Level_1_Row/FreeSlot");
    for (float position = 1; position > 0.5f; position -= 0.002f) {
        scroll->SetVerticalNormalizedPosition(position);
        scene.Step(kFrame);
        const lumi::Rect cell = slot.Rect().WorldRect();
        if (!list.Contains(cell.Center()) && list.Contains({cell.Center().x, cell.y + 10}))
            break;
    }
    const lumi::Rect cell = slot.Rect().WorldRect();
    ASSERT_FALSE(list.Contains(cell.Center()));
    ASSERT_TRUE(list.Contains({cell.Center().x, cell.y + 10}));
    LogCapture log;
    Tap({cell.Center().x, cell.y + 10});
    ASSERT_TRUE(log.Contains("[SeasonPassWindow] Claimed free reward at level 1"));
    const std::vector<lumi::Vec2> pops = Pops(log);
    ASSERT_EQ(pops.size(), 1u);
    EXPECT_TRUE(window->claimAllButton->Rect().WorldRect().Contains(pops[0])) << pops[0].x << ", " << pops[0].y;
}

}  // namespace
