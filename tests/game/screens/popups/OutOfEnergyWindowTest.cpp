/*
 * Checks that the window selling energy for gems refuses a player who can't pay and sells in one
 * step to a player who can. The fixture sets the gem balance, then opens the window through its
 * frame and steps once, because button and message are settled on opening. The tests press the
 * purchase button or call its handler, then compare the real balances in PlayerProgress with the
 * delayed counter in ShownBalances.
 */
#include "game/screens/popups/OutOfEnergyWindowController.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextBase.h"
#include "engine/window/WindowFrame.h"
#include "engine/window/WindowTemplates.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/screens/popups/OutOfEnergyWindowTemplate.h"
#include "game/screens/windows/ScreenIds.h"
#include "game/orders/rewards/ShownBalances.h"
#include "tests/game/orders/rewards/RewardFixture.h"

namespace {

// The game's out-of-energy window in a window frame over the reward fixture's counters.
class OutOfEnergyWindowTest : public reward_test::RewardFixture {
protected:
    OutOfEnergyWindowTest() {
        // The template is registered before the frame that names its id, and the window can then
        // be fetched before it is first opened.
        lumi::WindowTemplates::Register(ScreenIds::OutOfEnergyWindow, OutOfEnergyWindowTemplate::Build);
        frame = canvas->CreateChild("Frame")->AddComponent<lumi::WindowFrame>(
            lumi::WindowFrameSettings{{ScreenIds::OutOfEnergyWindow}});
        window = frame->GetAs<OutOfEnergyWindowController>(ScreenIds::OutOfEnergyWindow);
        PlayerProgress::SetEnergy(0, false, false);
    }
    void Open(int gems) {
        PlayerProgress::SetGems(gems);
        frame->Open(ScreenIds::OutOfEnergyWindow);
        Step();
    }
    bool MessageShown() const { return window->_messageText->GetObject().ActiveSelf(); }

    lumi::WindowFrame* frame = nullptr;
    OutOfEnergyWindowController* window = nullptr;
};

TEST_F(OutOfEnergyWindowTest, TooFewGemsRefuseInPersianAndSpendNothing) {
    Open(29);
    EXPECT_EQ(window->_priceText->GetText(), "30");
    EXPECT_FALSE(window->_purchaseButton->Interactable());
    EXPECT_TRUE(MessageShown());
    EXPECT_EQ(window->_messageText->GetText(), "الماس کافی نداری؛ برای این انرژی 30 الماس لازم است.");
    lumi::LogCapture log;
    // The handler is called directly because the button is off, so this covers the handler's own
    // check of 29 gems against the price of 30.
    window->OnPurchaseButtonClicked();
    EXPECT_TRUE(log.Contains(lumi::LogLevel::Warning, "Not enough gems!"));
    StepSeconds(3);
    EXPECT_EQ(PlayerProgress::Gems(), 29);
    EXPECT_EQ(PlayerProgress::Energy(), 0);
    EXPECT_TRUE(frame->IsOpen(ScreenIds::OutOfEnergyWindow));
}

TEST_F(OutOfEnergyWindowTest, ThirtyGemsBuyTheEnergyAtOnceAndItsCounterCatchesUpWithThePop) {
    Open(30);
    EXPECT_TRUE(window->_purchaseButton->Interactable());
    EXPECT_FALSE(MessageShown());
    window->_purchaseButton->OnClick().Invoke();
    EXPECT_EQ(PlayerProgress::Gems(), 0);
    EXPECT_EQ(PlayerProgress::Energy(), 100) << "bought in one step with the gems";
    // Shown is given the real balance: 100 reads as 0 until the pop has played, then as 100.
    EXPECT_EQ(ShownBalances::Shown(RewardData::RewardType::Energy, 100), 0) << "shown when the pop has played";
    EXPECT_FALSE(window->_purchaseButton->Interactable());
    StepSeconds(4);
    EXPECT_EQ(PlayerProgress::Energy(), 100);
    EXPECT_EQ(ShownBalances::Shown(RewardData::RewardType::Energy, 100), 100);
    EXPECT_FALSE(frame->IsOpen(ScreenIds::OutOfEnergyWindow));

    // The purchase left the button off, so reopening with 45 gems has to turn it on again.
    Open(45);
    EXPECT_TRUE(window->_purchaseButton->Interactable()) << "the next opening checks again";
}

}  // namespace
