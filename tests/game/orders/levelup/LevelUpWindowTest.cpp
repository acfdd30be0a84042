/*
 * Drives the level-up window from the XP that triggers it to the moment its rewards have landed.
 * Added XP raises a level-up signal, a listener opens the window in its frame, and stepping the
 * scene plays the intro. Continue closes the window, commits the level and pays the rewards, while
 * the shown balance catches up as the icons land. Progress, signals, audio and the completion lock
 * are static state, so setup and teardown reset them around each test.
 */
#include "game/orders/levelup/LevelUpWindowController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Object.h"
#include "engine/signal/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RtlText.h"
#include "engine/window/WindowFrame.h"
#include "engine/window/WindowTemplates.h"
#include "game/board/GameSignals.h"
#include "game/board/audio/AudioManager.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/orders/OrderCompletionLock.h"
#include "game/orders/levelup/LevelUpWindowProperties.h"
#include "game/orders/levelup/LevelUpWindowTemplate.h"
#include "game/screens/windows/ScreenIds.h"
#include "game/orders/rewards/ShownBalances.h"
#include "game/orders/rewards/RewardAnimator.h"
#include "tests/game/orders/rewards/RewardFixture.h"

namespace {

using lumi::Signals;
using Type = RewardData::RewardType;

// The game's level-up window in a window frame over the reward fixture's counters; a level-up
// opens it as the window controller would, and the celebration sound is counted.
class LevelUpWindowTest : public reward_test::RewardFixture {
protected:
    LevelUpWindowTest() {
        OrderCompletionLock::ResetForTests();
        auto backend = std::make_unique<lumi::NullAudioBackend>();
        // Init takes ownership of the backend, so the raw pointer is taken before the move. It
        // serves to count calls until the destructor shuts audio down.
        audioCalls = backend.get();
        lumi::Audio::Init(std::move(backend));
        scene.CreateObject("AudioManager")
            ->AddComponent<AudioManager>(
                std::vector<AudioManager::SoundEntry>{{AudioID::Celebrate, &celebrate, 1}}, nullptr);
        // The builder is registered before the frame is made, because the frame is given this
        // screen's id and is asked for its controller right afterwards.
        lumi::WindowTemplates::Register(ScreenIds::LevelUpWindow, BuildLevelUpWindow);
        frame = canvas->CreateChild("Frame")->AddComponent<lumi::WindowFrame>(
            lumi::WindowFrameSettings{{ScreenIds::LevelUpWindow}});
        window = frame->GetAs<LevelUpWindowController>(ScreenIds::LevelUpWindow);
        Signals::Get<GameSignals::LevelUpSignal>().AddListener(
            this, [this](const std::shared_ptr<LevelUpWindowProperties>& properties) {
                frame->Open(ScreenIds::LevelUpWindow, properties);
            });
        // Balances are sampled inside the signal, which shows whether the rewards were already
        // paid when the new level was announced. Reading them after the click could not tell the
        // order.
        Signals::Get<GameSignals::LevelChangedSignal>().AddListener(this, [this](int level, int) {
            committed.push_back(level);
            coinsAtCommit = PlayerProgress::Coins();
            gemsAtCommit = PlayerProgress::Gems();
        });
        Step();
    }
    ~LevelUpWindowTest() override {
        OrderCompletionLock::ResetForTests();
        lumi::Audio::Shutdown();
    }

    // Crosses into level 2, which pays 20 coins and 5 gems.
    void LevelUp(std::vector<std::shared_ptr<RewardData>> rewards) {
        // The source has to be in place before the XP is added, so that the level-up finds the
        // test's list. It returns that list whatever level is asked for.
        PlayerProgress::SetLevelRewardSource([rewards](int) { return rewards; });
        PlayerProgress::AddXP(100);
        Step();
    }
    void LevelUp() { LevelUp({Coins(20), Reward(Type::Gems, 5, gem)}); }
    int Celebrations() const {
        return static_cast<int>(
            std::count_if(audioCalls->Calls().begin(), audioCalls->Calls().end(),
                          [](const lumi::AudioCall& call) { return call.clip == "celebrate"; }));
    }
    float Alpha() const { return window->GetObject().GetComponent<lumi::CanvasGroup>()->Alpha(); }
    bool ContinueShown() const { return window->_continueButton->GetObject().ActiveSelf(); }
    std::string LevelText() const { return window->_levelText->GetText(); }

    const lumi::AudioClip celebrate{"celebrate", 1, std::vector<float>(441)};
    lumi::NullAudioBackend* audioCalls = nullptr;
    lumi::WindowFrame* frame = nullptr;
    LevelUpWindowController* window = nullptr;
    std::vector<int> committed;
    int coinsAtCommit = -1;
    int gemsAtCommit = -1;
};

TEST_F(LevelUpWindowTest, TheIntroFadesCelebratesTurnsTheNumberAndShowsRewardsThenContinue) {
    LevelUp();
    EXPECT_EQ(window->_previousLevelText->GetText(), "1");
    EXPECT_EQ(window->_newLevelText->GetText(), "2");
    EXPECT_EQ(LevelText(), "1");
    // Running totals from here: half faded at 0.25 s, celebration by 0.55 s, number still 1 at
    // 0.85 s and 2 by 1.05 s, rewards out by 1.95 s, continue hidden at 3.25 s and shown by 3.55
    // s, all finished by 3.9 s. Changing one intro duration shifts the checks after it.
    StepSeconds(0.25f);
    EXPECT_NEAR(Alpha(), 0.5f, 0.05f);
    EXPECT_EQ(Celebrations(), 0);
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_EQ(Celebrations(), 1);
    EXPECT_TRUE(window->_levelUpEffect->ActiveSelf());
    StepSeconds(0.3f);
    EXPECT_EQ(LevelText(), "1") << "the number turns half-way through the pulse";
    StepSeconds(0.2f);
    EXPECT_EQ(LevelText(), "2");
    EXPECT_FALSE(window->RewardsShown());
    StepSeconds(0.9f);
    EXPECT_TRUE(window->RewardsShown());
    EXPECT_EQ(rewards->WaitingRewardCount(), 2);
    StepSeconds(1.3f);
    EXPECT_FALSE(ContinueShown());
    StepSeconds(0.3f);
    EXPECT_TRUE(ContinueShown());
    EXPECT_FALSE(window->AnimationComplete());
    StepSeconds(0.35f);
    EXPECT_TRUE(window->AnimationComplete());
    EXPECT_EQ(Celebrations(), 1);
    EXPECT_TRUE(committed.empty()) << "nothing commits before continue";
}

// Continue commits the level and pays its rewards in one step; the icons then fly to show them.
TEST_F(LevelUpWindowTest, ContinueClosesCommitsTheLevelAndPaysItsRewardsAtOnce) {
    // Read beforehand because a reset player does not start with zero gems, so the commit is
    // compared with this balance plus 5.
    const int gems = PlayerProgress::Gems();
    LevelUp();
    StepSeconds(5);
    EXPECT_EQ(PlayerProgress::Level(), 1);
    EXPECT_EQ(PlayerProgress::Coins(), 0) << "nothing is paid before continue";
    // Goes through the button's click signal, so its wiring is covered too; the other tests call
    // OnContinueClicked directly.
    window->_continueButton->OnClick().Invoke();
    EXPECT_FALSE(frame->IsOpen(ScreenIds::LevelUpWindow));
    EXPECT_EQ(PlayerProgress::Level(), 2);
    EXPECT_EQ(committed, (std::vector<int>{2}));
    EXPECT_EQ(coinsAtCommit, 20);
    EXPECT_EQ(gemsAtCommit, gems + 5);
    EXPECT_FALSE(PlayerProgress::HasPendingLevelUp());
    EXPECT_EQ(ShownBalances::Shown(Type::Coins, PlayerProgress::Coins()), 0) << "the icons have yet to land";
    StepSeconds(3);
    EXPECT_EQ(PlayerProgress::Coins(), 20);
    EXPECT_EQ(ShownBalances::Shown(Type::Coins, PlayerProgress::Coins()), 20);
    // Still a single entry after the flight: landing icons must not commit the level again.
    EXPECT_EQ(committed, (std::vector<int>{2}));
}

// How many seconds after the level-up continue is pressed, and the text that ends the test's name.
struct SkipCase {
    float pressedAt;
    const char* name;
};

class LevelUpSkipTest : public LevelUpWindowTest, public ::testing::WithParamInterface<SkipCase> {};

// Continue during the intro finishes it at once, in Persian, celebrating once in all.
TEST_P(LevelUpSkipTest, TheSkippedIntroShowsTheLevelInPersianAndCelebratesOnce) {
    LevelUp();
    StepSeconds(GetParam().pressedAt);
    window->OnContinueClicked();
    // The window is closed by now, but its controller still answers. The finished text carries the
    // Persian word, unlike the bare number the intro shows.
    EXPECT_EQ(LevelText(), "سطح 2");
    EXPECT_EQ(Celebrations(), 1);
    EXPECT_FALSE(frame->IsOpen(ScreenIds::LevelUpWindow));
    EXPECT_EQ(PlayerProgress::Level(), 2);
    EXPECT_EQ(PlayerProgress::Coins(), 20);
    StepSeconds(3);
    EXPECT_EQ(rewards->WaitingRewardCount(), 0) << "every icon laid out was sent";
    EXPECT_TRUE(scene.FindAll<RewardAnimator>(true).empty());
    EXPECT_EQ(PlayerProgress::Coins(), 20);
}

// At 0.2 s the sound has not played, so the skip must play it. At 0.7 s it has played but the
// number has not turned, so the skip must not repeat it. At 3.45 s the icons are already laid out
// and only the end of the intro is cut short.
INSTANTIATE_TEST_SUITE_P(Moments, LevelUpSkipTest,
                         ::testing::Values(SkipCase{0.2f, "BeforeTheCelebration"},
                                           SkipCase{0.7f, "DuringThePulse"},
                                           SkipCase{3.45f, "WhileTheButtonGrows"}),
                         [](const ::testing::TestParamInfo<SkipCase>& info) { return info.param.name; });

TEST_F(LevelUpWindowTest, ALevelWithoutRewardsIsSetAtOnceOnContinue) {
    // The braces pick the overload that takes a list and pass an empty one; a plain LevelUp()
    // would pay 20 coins and 5 gems.
    LevelUp({});
    StepSeconds(5);
    window->OnContinueClicked();
    EXPECT_EQ(PlayerProgress::Level(), 2);
    EXPECT_FALSE(frame->IsOpen(ScreenIds::LevelUpWindow));
}

// Setting the level draws the orders afresh, which must not happen under a running completion.
TEST_F(LevelUpWindowTest, TheLevelWaitsForAnOrderCompletionUnderWay) {
    LevelUp({});
    StepSeconds(5);
    OrderCompletionLock::SetCompleting(true);
    window->OnContinueClicked();
    StepSeconds(1);
    EXPECT_EQ(PlayerProgress::Level(), 1);
    // Releasing the lock must commit the waiting level within this call, as no frame is stepped
    // before the next check.
    OrderCompletionLock::SetCompleting(false);
    EXPECT_EQ(PlayerProgress::Level(), 2);
}

TEST_F(LevelUpWindowTest, AGainWhileTheRewardsFlyOpensNoSecondWindow) {
    LevelUp();
    StepSeconds(5);
    window->OnContinueClicked();
    // The level is committed and the icons are in the air when more XP arrives. Level and coins
    // must end as they would after a single level-up.
    PlayerProgress::AddXP(20);
    Step();
    EXPECT_FALSE(frame->IsOpen(ScreenIds::LevelUpWindow));
    StepSeconds(3);
    EXPECT_EQ(PlayerProgress::Level(), 2);
    EXPECT_EQ(PlayerProgress::Coins(), 20);
}

}  // namespace
