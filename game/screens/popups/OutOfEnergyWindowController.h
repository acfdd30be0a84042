#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/window/WindowController.h"

namespace lumi {
class Button;
class TextBase;
}  // namespace lumi

// The out-of-energy window ("OutOfEnergyWindow"), opened when a generator is tapped without
// energy: it sells `energyAmount` energy for `gemCost` gems. The purchase button works only
// when the player has the gems; too few gems are told in Persian and nothing is spent. The
// bought energy pops out at the button and is credited when its animation ends, and then the
// window closes.
class OutOfEnergyWindowController : public lumi::WindowController {
public:
    static constexpr const char* kTooFewGemsText = "الماس کافی نداری؛ برای این انرژی {0} الماس لازم است.";

    // Set by the template.
    lumi::Ref<lumi::Button> _purchaseButton;
    lumi::Ref<lumi::Button> _closeButton;
    lumi::Ref<lumi::TextBase> _priceText;
    lumi::Ref<lumi::TextBase> _messageText;  // the refusal, shown while the gems do not reach
    int gemCost = 30;
    int energyAmount = 100;
    std::string purchaseEffect;  // a particle burst's name; none when empty

    void UpdateUI();
    void OnPurchaseButtonClicked();
    // Spends the gems and pays the energy.
    void BuyEnergy();
    void ShowPurchaseEffect();

protected:
    void AddListeners() override;
    void OnPropertiesSet() override { UpdateUI(); }

private:
    void ShowTooFewGems(bool shown);
};
