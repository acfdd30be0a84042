/*
 * Runs the out-of-energy window: it shows the price, refuses a purchase the gems do not cover, and
 * otherwise spends the gems and hands the energy to the reward animation. UpdateUI sets the button
 * and the refusal from the balance when the properties arrive; a click then goes through
 * OnPurchaseButtonClicked and a transaction to BuyEnergy. Closing after a purchase waits for the
 * animation's callback, or is requested at once when there is nothing to animate with.
 */
#include "game/screens/popups/OutOfEnergyWindowController.h"

#include <memory>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextBase.h"
#include "engine/signal/Signal.h"
#include "game/board/GameSignals.h"
#include "game/board/audio/AudioManager.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/effects/particles/EffectManager.h"
#include "game/orders/rewards/RewardData.h"
#include "game/orders/rewards/RewardManager.h"
#include "game/scene/DevCommands.h"
#include "game/screens/windows/ScreenIds.h"
#include "game/storage/save/Transaction.h"

using lumi::Log;

void OutOfEnergyWindowController::AddListeners() {
    if (lumi::Application::IsDevMode())
        DevCommands::Register("Debug: Show Out Of Energy Window", [] {
            lumi::Signals::Get<GameSignals::ShowWindowSignal>().Dispatch(ScreenIds::OutOfEnergyWindow);
        });
    if (_purchaseButton)
        _purchaseButton->OnClick().AddListener([this] { OnPurchaseButtonClicked(); });
    if (_closeButton)
        _closeButton->OnClick().AddListener([this] {
            AudioManager::Play(AudioID::ButtonClick);
            RequestClose();
        });
}

void OutOfEnergyWindowController::UpdateUI() {
    if (_priceText)
        _priceText->SetText(std::to_string(gemCost));
    // A balance equal to the price is enough: with gemCost 30, 30 gems enable the button and 29
    // show the refusal.
    const bool affordable = PlayerProgress::GetGems() >= gemCost;
    if (_purchaseButton)
        _purchaseButton->SetInteractable(affordable);
    ShowTooFewGems(!affordable);
}

void OutOfEnergyWindowController::ShowTooFewGems(bool shown) {
    if (!_messageText)
        return;
    _messageText->SetText(lumi::Format(kTooFewGemsText, gemCost));
    _messageText->GetObject().SetActive(shown);
}

void OutOfEnergyWindowController::OnPurchaseButtonClicked() {
    // Checked again because the balance may have changed since UpdateUI last set the button.
    if (PlayerProgress::GetGems() < gemCost) {
        Log::Warning("Not enough gems!");
        ShowTooFewGems(true);
        return;
    }
    // The gems and the energy are one step, saved at once; the pop only shows it.
    Transaction::Run("energy purchase", [this] { BuyEnergy(); });
}

void OutOfEnergyWindowController::BuyEnergy() {
    // SpendGems has the last word; on false no energy is given and the window stays open.
    if (!PlayerProgress::SpendGems(gemCost))
        return;
    // Off from here on, so another tap cannot buy again while the animation runs.
    if (_purchaseButton)
        _purchaseButton->SetInteractable(false);
    AudioManager::Play(AudioID::ButtonClick);

    lumi::Canvas* canvas = GetObject().GetComponentInParent<lumi::Canvas>();
    RewardManager* rewards = RewardManager::Instance();
    // The animation needs all three; if one is missing the energy is added directly, so the spent
    // gems still buy it.
    if (!canvas || !rewards || !_purchaseButton) {
        if (!canvas)
            Log::Error("[OutOfEnergyWindow] Main canvas not found!");
        PlayerProgress::AddEnergy(energyAmount);
        RequestClose();
        return;
    }
    auto reward = std::make_shared<RewardData>();
    reward->type = RewardData::RewardType::Energy;
    reward->amount = energyAmount;
    reward->source = "Energy Purchase";
    lumi::Ref<OutOfEnergyWindowController> self(this);
    rewards->ShowSingleClaimReward(reward, _purchaseButton->GetObject(), &canvas->GetObject(), [self] {
        Log::Info("[OutOfEnergyWindow] Purchase animation completed");
        // The window may be gone by the time the animation ends.
        if (self)
            self->RequestClose();
    });
    ShowPurchaseEffect();
}

void OutOfEnergyWindowController::ShowPurchaseEffect() {
    if (purchaseEffect.empty())
        return;
    AudioManager::Play(AudioID::Celebrate);
    if (_purchaseButton)
        EffectManager::Burst(purchaseEffect, _purchaseButton->GetObject());
}
