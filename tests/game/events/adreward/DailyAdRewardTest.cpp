/*
 * Checks the daily gift for watching an ad: 30 energy, once per local day. The controller tests
 * move a fixed clock across midnight and rebuild the controller on the same progress record to
 * imitate a restart. The window tests click the watch button against the ad SDK's test settings,
 * which decide whether an ad ends, is closed early or fails. They run frames between the click and
 * the checks, as the ad's outcome and the energy both arrive later.
 */
#include "game/events/adreward/DailyAdRewardController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ads/RewardedAdSdk.h"
#include "engine/core/Object.h"
#include "engine/data/Settings.h"
#include "engine/signal/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RtlText.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/events/adreward/DailyAdRewardWindowController.h"
#include "game/events/adreward/DailyAdRewardWindowTemplate.h"
#include "game/orders/rewards/RewardTemplates.h"
#include "game/screens/tooltips/TooltipManagerSignals.h"
#include "game/screens/ui/UITargetRegistry.h"
#include "game/screens/windows/ScreenIds.h"
#include "game/shop/ads/AdManager.h"
#include "game/shop/ads/TapsellInitializer.h"
#include "tests/game/events/EventRun.h"

using lumi::AdShowOutcome;
using lumi::RewardedAdSdk;
using namespace Lumivale::Events;

namespace {

class DailyAdRewardControllerTest : public EventRun {
protected:
    // The base constructor has already initialized the event manager, so the lookup by id works in
    // a member initializer.
    std::shared_ptr<DailyAdRewardController> gift = Controller<DailyAdRewardController>("daily_ad_reward");
};

TEST_F(DailyAdRewardControllerTest, OneGiftALocalDayDatedWhenItIsTaken) {
    ASSERT_TRUE(gift);
    EXPECT_TRUE(gift->CanClaim());
    const std::shared_ptr<RewardData> reward = gift->ClaimReward();
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->type, RewardData::RewardType::Energy);
    EXPECT_EQ(reward->amount, 30);
    EXPECT_FALSE(gift->CanClaim());
    // A second claim on the same day gives an empty pointer, not a reward of zero.
    EXPECT_FALSE(gift->ClaimReward());

    // The same day after a restart keeps the claim; the next day clears it.
    DailyAdRewardController again;
    // Shares the first controller's progress record, which is where the claim is kept, so a new
    // object must find the gift taken.
    again.Initialize(gift->Definition(), gift->Progress(), time);
    again.UpdateEvent(time->GetCurrentTime());
    EXPECT_FALSE(again.CanClaim());
    MoveClockTo(kStart.Date().AddDays(1).AddMinutes(1));
    EXPECT_TRUE(gift->CanClaim());
    // The new day clears the claim but not the running total.
    EXPECT_EQ(gift->BuildProgressInfo().totalAdsClaimed, 1);
}

TEST_F(DailyAdRewardControllerTest, AClaimJustAfterMidnightCountsForTheNewDay) {
    MoveClockTo(kStart.Date().AddHours(23).AddMinutes(59).AddSeconds(30));
    gift->ClaimReward();
    // Past midnight, before the next update pass.
    lumi::Clock::SetFixed(kStart.Date().AddDays(1).AddSeconds(10));
    // No update pass has run since midnight, so the flag from 23:59:30 is still set. The claim has
    // to compare dates itself to succeed.
    ASSERT_TRUE(gift->ClaimReward());
    // The pass must see the claim as dated to the new day and leave it standing; otherwise a
    // second gift could be taken.
    events->UpdateAllEvents();
    EXPECT_FALSE(gift->CanClaim());
    EXPECT_FALSE(gift->ClaimReward());
}

TEST_F(DailyAdRewardControllerTest, AnUnreadableClaimDateReadsAsUnsetAndClearsTheFlag) {
    gift->ClaimReward();
    // A reference, so the edit below changes the stored progress itself.
    std::string& data = gift->Progress()->customData;
    // 22 is the length of the searched text, the key with its closing quote, colon and opening
    // quote, so the copy starts at the date's first character and takes its 10 characters.
    const std::string date = data.substr(data.find("lastClaimDateString\":\"") + 22, 10);
    data.replace(data.find(date), date.size(), "not a date");
    DailyAdRewardController again;
    again.Initialize(gift->Definition(), gift->Progress(), time);
    again.UpdateEvent(time->GetCurrentTime());
    EXPECT_TRUE(again.CanClaim());
}

// The window in a running scene with the reward manager and the ad stand-in.
class DailyAdRewardWindowTest : public EventRun {
protected:
    DailyAdRewardWindowTest() {
        // The SDK's state is static and outlives a test, so it is reset here and again in the
        // destructor.
        RewardedAdSdk::ResetForTests();
        // Short enough that the 0.3 s and 0.5 s runs in the tests go past it.
        RewardedAdSdk::Testing().latencySeconds = 0.1f;
        lumi::Object* adsObject = scene.CreateObject("Ads");
        ads = adsObject->AddComponent<AdManager>();
        adsObject->AddComponent<TapsellInitializer>()->Initialize();
        window = BuildWindow<DailyAdRewardWindowController>(ScreenIds::DailyAdRewardWindow, BuildDailyAdRewardWindow);
        lumi::Signals::Get<ShowTooltipSignal>().AddListener(
            this, [this](const std::string& text, lumi::Object*, const std::string&) { tooltips.push_back(text); });
        // Gives the ad objects a second of frames before the window opens.
        Run(1, 1 / 30.f);
        frame->Open(ScreenIds::DailyAdRewardWindow);
    }
    ~DailyAdRewardWindowTest() override { RewardedAdSdk::ResetForTests(); }

    std::string ButtonText() const { return window->watchAdButtonText->GetText(); }

    AdManager* ads = nullptr;
    DailyAdRewardWindowController* window = nullptr;
    std::vector<std::string> tooltips;
};

TEST_F(DailyAdRewardWindowTest, AWatchedAdPaysTheEnergyOnceEvenWhenTheWindowCloses) {
    RewardedAdSdk::Testing().showOutcome = AdShowOutcome::WatchToEnd;
    EXPECT_EQ(ButtonText(), "تماشا");
    const int energy = PlayerProgress::Energy();
    window->OnWatchAdClicked();
    EXPECT_TRUE(window->IsWatchingAd());
    // Long enough for the ad to finish, but the window is closed before the energy has been
    // checked: the payment must not depend on the window staying open.
    Run(0.3, 1 / 30.f);
    EXPECT_FALSE(window->IsWatchingAd());
    frame->Close(ScreenIds::DailyAdRewardWindow);
    Run(4, 1 / 30.f);
    EXPECT_EQ(PlayerProgress::Energy(), energy + 30);

    frame->Open(ScreenIds::DailyAdRewardWindow);
    // The text says the gift was received.
    EXPECT_EQ(window->statusText->GetText(), "دریافت شد.");
    window->OnWatchAdClicked();
    Run(4, 1 / 30.f);
    EXPECT_EQ(PlayerProgress::Energy(), energy + 30);
    // The tooltip says that today's gift is already taken and to come back tomorrow.
    EXPECT_EQ(tooltips.back(), "هدیه تبلیغ رو امروز دریافت کردی. فردا دوباره سر بزن.");
}

TEST_F(DailyAdRewardWindowTest, AnAdClosedEarlyOrFailingFreesTheButton) {
    for (AdShowOutcome outcome : {AdShowOutcome::CloseEarly, AdShowOutcome::OnScreen}) {
        RewardedAdSdk::Testing().showOutcome = outcome;
        // The OnScreen round is the failing one: the show is made to fail, so that outcome is not
        // what ends it.
        RewardedAdSdk::Testing().failNextShow = outcome == AdShowOutcome::OnScreen;
        window->OnWatchAdClicked();
        EXPECT_EQ(ButtonText(), "در حال تماشا...");
        Run(0.5, 1 / 30.f);
        EXPECT_FALSE(window->IsWatchingAd());
        // The tooltip says that watching ran into a problem and to try again.
        EXPECT_EQ(tooltips.back(), "تماشا به مشکل خورده دوباره تلاش کن.");
        EXPECT_TRUE(window->watchAdButton->Interactable());
        // Emptied so that the second round can't pass on the first round's message.
        tooltips.clear();
    }
    // Neither round may use up the day's gift.
    EXPECT_TRUE(Controller<DailyAdRewardController>("daily_ad_reward")->CanClaim());
}

TEST_F(DailyAdRewardWindowTest, WithTheAdFreeRewardTheGiftComesAtOnce) {
    lumi::Settings::SetInt("AdFree", 1);
    const int energy = PlayerProgress::Energy();
    window->OnWatchAdClicked();
    // Checked before any frame runs: the claim is made within the click, while the energy is given
    // the seconds below to arrive.
    EXPECT_FALSE(Controller<DailyAdRewardController>("daily_ad_reward")->CanClaim());
    Run(4, 1 / 30.f);
    EXPECT_EQ(PlayerProgress::Energy(), energy + 30);
}

}  // namespace
