/*
 * Changes the player's values through the static calls of PlayerProgress, steps whole frames, and
 * then reads the texts, colours, scales and active flags of a status bar built by its real
 * template. The bar sits in a window that starts inactive, so values set before the window opens
 * are simply its starting state, while values set afterwards set off a pop, a flash or a level-up.
 * Texts follow a change at once, but colours, scales and the level bar need frames to pass, so the
 * frame counts in the tests are tied to the effects' timings. The last part covers a saved game
 * that arrives before or during the bar's first frame, which must show without effects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "engine/core/Object.h"
#include "engine/signal/Signal.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RtlText.h"
#include "engine/ui/Slider.h"
#include "game/board/GameSignals.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/screens/hud/GemIcon.h"
#include "game/screens/hud/StatusBarTemplate.h"
#include "game/screens/hud/StatusBarUI.h"
#include "game/screens/tooltips/TooltipManagerSignals.h"
#include "game/screens/ui/UITargetRegistry.h"
#include "tests/engine/ui/UiTestKit.h"
#include "tests/game/support/ServiceTest.h"
#include "tests/support/SceneSnapshot.h"

namespace {

using lumi::Color;
using lumi::Object;
using lumi::Vec2;

// Frame counts below convert through this: 5 frames are about 0.083 s and 9 frames are 0.15 s.
constexpr float kFrame = 1 / 60.f;

// The status bar built by its template in a hidden main window, as the window frame keeps it
// until the start-up opens the window (Show).
class StatusBarUITest : public ServiceTest {
protected:
    StatusBarUITest() {
        registry = scene.CreateObject("UITargetRegistry")->AddComponent<UITargetRegistry>();
        time = AddTimeManager();
        Object* canvas = lumi::uitest::MakeCanvas(scene, "Canvas");
        window = canvas->CreateChild("MainWindow");
        window->Rect().Stretch();
        // Switched off before the bar is built inside it, so each test decides what the player's
        // values are before the bar becomes active.
        window->SetActive(false);
        bar = BuildStatusBar(*window)->GetComponent<StatusBarUI>();
    }

    // Opens the window and lets the bar settle past its first frame.
    void Show() {
        window->SetActive(true);
        Frames(2);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Step(kFrame);
    }
    // Rounds to the nearest frame, because the float quotient can land just under a whole number
    // and a plain cast would then lose a frame. For example 0.35 s gives 21 frames and 1.05 s
    // gives 63.
    void RunFor(float seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }

    // The largest departure from rest, over some frames, of what the change effects move.
    float EffectsSeen(const Color& base, int frames) {
        // Steps the frames itself and keeps the maximum, so a short effect that has already ended
        // still counts. A result of exactly 0 means that nothing watched had moved in any of the
        // frames looked at.
        float seen = 0;
        for (int i = 0; i < frames; ++i) {
            Step(kFrame);
            for (const auto* text : {bar->coinsText.Get(), bar->gemsText.Get(), bar->levelText.Get()}) {
                seen = std::max(seen, std::abs(text->Rect().LocalScale().x - 1));
                // One base colour serves the three texts, so this relies on them having the same
                // green value at rest.
                seen = std::max(seen, std::abs(text->GetColor().g - base.g));
            }
            seen = std::max(seen, std::abs(bar->coinsIcon->Rect().LocalScale().x - 1));
            // The level-up effect is switched on or off rather than scaled, so seeing it once
            // counts as a full departure of at least 1.
            if (bar->levelUpEffect->ActiveSelf())
                seen = 1;
        }
        return seen;
    }

    static Vec2 ScaleOf(const lumi::Ref<Object>& object) { return object->Rect().LocalScale(); }
    static Vec2 ScaleOf(const lumi::Ref<lumi::RtlText>& text) { return text->Rect().LocalScale(); }

    UITargetRegistry* registry;
    TimeManager* time;
    Object* window;
    StatusBarUI* bar;
};

// Coins and XP are set here; 30 gems, 100 energy and level 1 are the values a new player starts
// with. Level 2 needs 100 XP, so 40 XP fills the bar to 0.4.
TEST_F(StatusBarUITest, StartsWithThePlayersValuesAndItsIconsAsFlyToTargets) {
    PlayerProgress::SetCoins(1250);
    PlayerProgress::AddXP(40);
    Show();
    EXPECT_EQ(bar->coinsText->GetText(), "1250");
    EXPECT_EQ(bar->gemsText->GetText(), "30");
    EXPECT_EQ(bar->energyText->GetText(), "100");
    EXPECT_EQ(bar->levelText->GetText(), "1");
    EXPECT_EQ(bar->xpText->GetText(), "40");
    EXPECT_FLOAT_EQ(bar->levelProgressBar->Value(), 0.4f);
    EXPECT_EQ(registry->GetTarget("Coin"), bar->coinsIcon.Get());
    EXPECT_EQ(registry->GetTarget("Gem"), bar->gemsIcon.Get());
    EXPECT_EQ(registry->GetTarget("Energy"), bar->energyIcon.Get());
}

// Seven digits shrink to fit their pill instead of running under the counter's icon.
TEST_F(StatusBarUITest, LargeBalancesFitTheirPills) {
    PlayerProgress::SetCoins(9876543);
    PlayerProgress::SetGems(1234567);
    Show();
    for (const lumi::RtlText* text : {bar->coinsText.Get(), bar->gemsText.Get()}) {
        EXPECT_EQ(text->GetText().size(), 7u);
        // The resolved size is the one really used after fitting, so it must be below the
        // configured size, while the shaped width may exceed the rectangle by half a unit at most.
        EXPECT_LT(text->ResolvedFontSize(), text->FontSize());
        EXPECT_LE(text->Shaped().size.x, text->Rect().Size().x + 0.5f);
    }
    const lumi::Rect pill = bar->coinsText->GetObject().Rect().WorldRect();
    EXPECT_LE(pill.Max().x, bar->coinsIcon->Rect().WorldRect().x + 4) << "clear of the icon";
    // Going down from seven digits to three also proves that the shrinking is undone and does not
    // stick to the text.
    PlayerProgress::SetCoins(250);
    Frames(60);
    EXPECT_EQ(bar->coinsText->ResolvedFontSize(), bar->coinsText->FontSize()) << "small numbers keep their size";
}

TEST_F(StatusBarUITest, ColoursItsBars) {
    Show();
    auto fillColour = [](lumi::Slider& slider) {
        return slider.FillRect()->GetObject().GetComponent<lumi::Image>()->GetColor();
    };
    auto backgroundColour = [](lumi::Slider& slider) {
        // Looks the background up by its child name, so the template has to keep a child called
        // "Background" under each slider.
        return slider.GetObject().Find("Background")->GetComponent<lumi::Image>()->GetColor();
    };
    EXPECT_EQ(fillColour(*bar->levelProgressBar), bar->levelBarFillColor);
    EXPECT_EQ(backgroundColour(*bar->levelProgressBar), bar->levelBarBackgroundColor);
    EXPECT_EQ(fillColour(*bar->energyProgressBar), bar->energyBarFillColor);
    EXPECT_EQ(backgroundColour(*bar->energyProgressBar), bar->energyBarBackgroundColor);
}

struct ChangeCase {
    const char* name;
    int from;
    int to;
    bool rise;
};

// GoogleTest finds this overload by the argument's type and prints it for a failing case instead
// of the raw bytes of the struct. It has to stay in the same namespace as the struct.
void PrintTo(const ChangeCase& c, std::ostream* os) {
    *os << c.from << " to " << c.to;
}

class StatusBarChangeTest : public StatusBarUITest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(StatusBarChangeTest, ShowsTheNewValuePopsAndFlashesTheColourOfTheChange) {
    const ChangeCase& c = GetParam();
    PlayerProgress::SetCoins(c.from);
    Show();
    // Read after the bar has settled and before the change, since this is the colour the flash
    // must return to.
    const Color base = bar->coinsText->GetColor();
    const Color flash = c.rise ? bar->positiveColor : bar->negativeColor;

    PlayerProgress::SetCoins(c.to);
    // No frame is stepped between the change and this check: the text has to be written while
    // SetCoins runs, not at the next update.
    EXPECT_EQ(bar->coinsText->GetText(), std::to_string(c.to));
    Frames(5);  // near the flash's peak at 0.09 s
    const Color peak = bar->coinsText->GetColor();
    EXPECT_NEAR(peak.r, flash.r, 0.2f);
    EXPECT_NEAR(peak.g, flash.g, 0.2f);
    Frames(4);  // near the pop's peak at 0.15 s
    EXPECT_GT(ScaleOf(bar->coinsIcon).x, 1.15f);
    EXPECT_GT(ScaleOf(bar->coinsText).x, 1.15f);
    // 18 more frames bring the total to 27, or 0.45 s. The checks that follow are exact, so the
    // effects must end on the precise resting values and not merely near them.
    RunFor(0.3f);
    EXPECT_EQ(bar->coinsText->GetColor(), base);
    EXPECT_EQ(ScaleOf(bar->coinsIcon), (Vec2{1, 1}));
    EXPECT_EQ(ScaleOf(bar->coinsText), (Vec2{1, 1}));
}

// The two cases run the same values in opposite directions, so only the direction can decide the
// flash colour. The names become part of the test names and must be unique.
INSTANTIATE_TEST_SUITE_P(Coins, StatusBarChangeTest,
                         ::testing::Values(ChangeCase{"Fall", 100, 90, false},
                                           ChangeCase{"Rise", 90, 100, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StatusBarUITest, ASecondChangeMidFlashEndsOnTheTintItStartedFrom) {
    Show();
    PlayerProgress::AddGems(5);
    // Three frames are 0.05 s, before the flash's peak, so the colour read next is a mixture of
    // base and flash colour.
    Frames(3);
    const Color tint = bar->gemsText->GetColor();
    PlayerProgress::AddGems(5);
    RunFor(0.5f);
    // The second flash returns to the colour it found when it began, which is the mixed tint. The
    // gems go from 30 by two steps of 5 to 40.
    EXPECT_EQ(bar->gemsText->GetColor(), tint);
    EXPECT_EQ(bar->gemsText->GetText(), "40");
}

TEST_F(StatusBarUITest, TheSameLevelRefreshesTheBarWithoutTheLevelUp) {
    PlayerProgress::SetXP(250);
    PlayerProgress::SetLevel(3);  // thresholds 100 for level 2 and 250 for level 3
    Show();
    // The XP text counts from the threshold of the current level: 300 - 250 = 50. Setting level 3
    // again must update the bar but not count as a level-up.
    PlayerProgress::SetXP(300);
    PlayerProgress::SetLevel(3);
    RunFor(0.5f);
    EXPECT_EQ(ScaleOf(bar->levelText), (Vec2{1, 1}));
    EXPECT_FALSE(bar->levelUpEffect->ActiveSelf());
    EXPECT_EQ(bar->xpText->GetText(), "50");
    EXPECT_NEAR(bar->levelProgressBar->Value(), PlayerProgress::LevelProgress(), 1e-5f);
}

TEST_F(StatusBarUITest, ALevelUpEnlargesTheLevelAndShowsTheEffectForAMoment) {
    Show();
    PlayerProgress::SetLevel(2);
    EXPECT_EQ(bar->levelText->GetText(), "2");
    EXPECT_TRUE(bar->levelUpEffect->ActiveSelf());
    // The level text is at its largest half a second in, is back at rest after 1.1 s, and the
    // effect object outlasts it but is gone by 2.1 s.
    RunFor(0.5f);
    EXPECT_NEAR(ScaleOf(bar->levelText).x, 1.5f, 0.01f);
    RunFor(0.6f);
    EXPECT_EQ(ScaleOf(bar->levelText), (Vec2{1, 1}));
    RunFor(1);
    EXPECT_FALSE(bar->levelUpEffect->ActiveSelf());
}

TEST_F(StatusBarUITest, EarnedXpMovesTheLevelBar) {
    Show();
    PlayerProgress::AddXP(50);
    EXPECT_EQ(bar->xpText->GetText(), "50");
    // The text jumps at once but the bar slides, and within 21 frames it must have reached 50 /
    // 100 = 0.5.
    RunFor(0.35f);
    EXPECT_FLOAT_EQ(bar->levelProgressBar->Value(), 0.5f);
}

TEST_F(StatusBarUITest, ElementAnimationsGoByNameInAnyCase) {
    Show();
    // Capitalised here, while the main window sends "energy" in lower case; both must find the
    // same counter.
    bar->AnimateElement("Energy");
    Frames(5);
    EXPECT_NEAR(bar->energyText->GetColor().g, bar->positiveColor.g, 0.1f);
    Frames(4);
    EXPECT_GT(ScaleOf(bar->energyIcon).x, 1.15f);

    // Lets the energy pop finish first. Otherwise its leftover scale would be taken for a reaction
    // to the unknown name, which must animate nothing even at 0.15 s, when a pop would peak.
    RunFor(0.5f);
    lumi::Signals::Get<GameSignals::StatusBarAnimateSignal>().Dispatch("stars");
    Frames(9);
    EXPECT_EQ(ScaleOf(bar->energyIcon), (Vec2{1, 1}));
    EXPECT_EQ(ScaleOf(bar->coinsIcon), (Vec2{1, 1}));
    EXPECT_EQ(ScaleOf(bar->levelText), (Vec2{1, 1}));
}

// ---- Energy countdown

TEST_F(StatusBarUITest, TheCountdownShowsBelowTheMaximumOnly) {
    Show();
    EXPECT_FALSE(bar->energyTimerContainer->ActiveSelf());

    // The bar finds the timer by its id, so it is registered before the energy drops and the first
    // text can already show its 65.4 s.
    time->RegisterTimer(
        PlayerProgress::ENERGY_TIMER_ID, 120, [] {}, true, 65.4f);
    PlayerProgress::SetEnergy(90, false, false);
    EXPECT_TRUE(bar->energyTimerContainer->ActiveSelf());
    // 65.4 s is cut to 65 s, which is 1 minute and 5 seconds, written with the seconds in front.
    EXPECT_EQ(bar->energyTimerText->GetText(), "05:01");
    // Redrawn once a second.
    RunFor(1.05f);
    // 65.4 - 1.05 leaves 64.35 s, so the text now stands for 1 minute and 4 seconds.
    EXPECT_EQ(bar->energyTimerText->GetText(), "04:01");
    // Built seconds first, it reads minutes then seconds on the screen.
    EXPECT_EQ(lumi::test::SceneSnapshot(scene).TextOf(bar->energyTimerText->GetObject().Path()), "۰۱:۰۴");

    PlayerProgress::SetEnergy(100, false, false);
    EXPECT_FALSE(bar->energyTimerContainer->ActiveSelf());
}

struct CountdownCase {
    float seconds;
    const char* text;
};

void PrintTo(const CountdownCase& c, std::ostream* os) {
    *os << c.seconds << " s";
}

class EnergyCountdownTextTest : public ::testing::TestWithParam<CountdownCase> {};

// Fractions are cut off, not rounded: 119.99 s is 1 minute 59 and gives "59:01", where rounding
// would give "00:02". Zero and negative times both give "00:00".
TEST_P(EnergyCountdownTextTest, PutsTheSecondsFirst) {
    EXPECT_EQ(StatusBarUI::FormatEnergyCountdown(GetParam().seconds), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Texts, EnergyCountdownTextTest,
                         ::testing::Values(CountdownCase{245.7f, "05:04"}, CountdownCase{65.4f, "05:01"},
                                           CountdownCase{119.99f, "59:01"}, CountdownCase{0, "00:00"},
                                           CountdownCase{-3, "00:00"}));

// ---- Start-up

// Loads a saved game when it starts, in the frame the bar starts, as the main window does when
// its object starts before it is opened.
class LoadOnStart : public lumi::Component {
protected:
    void Start() override { LoadSavedProgress(); }

public:
    // Static so that one test can load the game directly and another from Start. With 300 XP at
    // level 3 the saved values agree with the 250 XP threshold, leaving 50 XP to show.
    static void LoadSavedProgress() {
        PlayerProgressData saved;
        saved.coins = 480;
        saved.gems = 12;
        saved.xp = 300;
        saved.level = 3;
        saved.energy = 100;
        PlayerProgress::LoadSaveData(&saved, 0, 0);
    }
};

TEST_F(StatusBarUITest, AGameLoadedBeforeTheBarShowsAppearsWithoutEffects) {
    LoadOnStart::LoadSavedProgress();
    const Color base = bar->coinsText->GetColor();
    window->SetActive(true);
    // The window is activated by hand instead of with Show, whose two frames would pass unwatched.
    // These 40 frames include the very first one.
    EXPECT_EQ(EffectsSeen(base, 40), 0);
    EXPECT_EQ(bar->coinsText->GetText(), "480");
    EXPECT_EQ(bar->levelText->GetText(), "3");
    EXPECT_FLOAT_EQ(bar->levelProgressBar->Value(), PlayerProgress::LevelProgress());
}

TEST_F(StatusBarUITest, AGameLoadedAsTheBarStartsAppearsWithoutEffectsAndLaterChangesAnimate) {
    // Placed on the window, the bar's parent, so both start in the same frame when the window is
    // activated.
    window->AddComponent<LoadOnStart>();
    const Color base = bar->coinsText->GetColor();
    window->SetActive(true);
    EXPECT_EQ(EffectsSeen(base, 40), 0);
    EXPECT_EQ(bar->coinsText->GetText(), "480");
    EXPECT_EQ(bar->gemsText->GetText(), "12");
    EXPECT_EQ(bar->xpText->GetText(), "50");

    // Shows that the quiet start is over and does not mute later changes. Ten frames reach past
    // the peaks of both flash and pop.
    PlayerProgress::AddCoins(20);
    EXPECT_GT(EffectsSeen(base, 10), 0.1f);
}

TEST_F(StatusBarUITest, TappingTheGemCounterExplainsGems) {
    Show();
    std::string text, icon;
    // The listener writes into locals of this test, so it is removed again before they go out of
    // scope.
    lumi::Signals::Get<ShowTooltipSignal>().AddListener(
        this, [&](const std::string& t, Object*, const std::string& i) {
            text = t;
            icon = i;
        });
    const Vec2 gem = bar->gemsIcon->Rect().Position();
    lumi::uitest::Tap(scene, gem);
    EXPECT_EQ(text, GemIcon::kTooltipText);
    EXPECT_EQ(icon, "emoji:💎");
    lumi::Signals::Get<ShowTooltipSignal>().RemoveListener(this);
}

}  // namespace
