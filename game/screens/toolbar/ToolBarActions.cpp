// The toolbar's buttons: paying for an action, watching an ad for it, and the info, inventory
// and home buttons.
#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/signal/Signal.h"
#include "engine/text/Format.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Tween.h"
#include "engine/tween/RectTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextBase.h"
#include "game/board/GameSignals.h"
#include "game/board/audio/AudioManager.h"
#include "game/board/generators/GeneratorItemController.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/board/views/ItemControllerBase.h"
#include "game/effects/bubble/BubbleEffect.h"
#include "game/effects/frozen/FrozenEffect.h"
#include "game/orders/rewards/RewardManager.h"
#include "game/screens/toolbar/ToolBarUI.h"
#include "game/screens/tooltips/TooltipManagerSignals.h"
#include "game/screens/windows/ScreenIds.h"
#include "game/shop/ads/AdManager.h"
#include "game/storage/save/Transaction.h"

using lumi::Signals;

namespace {

constexpr const char* kOfflineAdText = "تبلیغ\n(آفلاین)";
constexpr const char* kNoInternet = "اینترنت متصل نیست\nبا اینترنت این گزینه رایگانه";
constexpr const char* kAdNotReady = "تبلیغ هنوز آماده نشده\nچند لحظه صبر کن";
constexpr const char* kAdFailed = "تبلیغ پخش نشد\nدوباره امتحان کن";
constexpr const char* kTooFewGems = "الماس کافی نداری\nنیاز به {0} الماس";
constexpr const char* kTooFewCoins = "سکه کافی نداری\nنیاز به {0} سکه";

constexpr float kShakeDistance = 8;
constexpr float kShakeDuration = 0.07f;
constexpr int kShakeLoops = 3;

}  // namespace

// Only the generator speed-up has a zone of its own; the other actions, frozen unlock included,
// use the bubble-pop zone.
std::string ToolBarUI::AdZone(AdAction action) {
    return action == AdAction::GeneratorSpeedUp ? AdManager::SpeedUpZone() : AdManager::BubblePopZone();
}

// Translates what the ad offers into the action a payment would buy, so both ways end in the same
// ApplyAction.
ToolBarUI::PaidAction ToolBarUI::ActionFor(AdAction action) {
    switch (action) {
        case AdAction::BubblePop:
            return PaidAction::Pop;
        case AdAction::FrozenUnlock:
            return PaidAction::Unfreeze;
        case AdAction::GeneratorSpeedUp:
            return PaidAction::SpeedUp;
        case AdAction::None:
            break;
    }
    return PaidAction::None;
}

void ToolBarUI::ShowAd(const View& view) {
    if (!_adButton)
        return;
    _currentAdAction = view.adAction;
    _adButton->GetObject().SetActive(true);
    // Left enabled even when no ad is ready: the tap is what brings up the tooltip with the
    // reason, while the label already shows the offline text.
    _adButton->SetInteractable(true);
    const AdManager* ads = AdManager::Instance();
    const bool ready = ads && ads->IsInitialized() && ads->IsAdReady(AdZone(view.adAction));
    if (_adButtonText)
        _adButtonText->SetText(ready ? view.adText : kOfflineAdText);
}

// Both buttons wait while the selected cell has a payment or an ad in flight.
void ToolBarUI::SetPurchaseInProgress() {
    // Judged by the selected cell alone, so a flight on another cell does not block this one; with
    // nothing selected the buttons are free.
    const bool free = !_selectedItem || !IsInFlight(_selectedItemPosition);
    for (const lumi::Ref<lumi::Button>& button : {_purchaseButton, _adButton}) {
        if (button)
            button->SetInteractable(free);
    }
}

// ---- Paying

void ToolBarUI::OnPurchaseButtonClicked() {
    AudioManager::Play(AudioID::ButtonClick);
    if (!_selectedItem || IsInFlight(_selectedItemPosition))
        return;
    const PaidAction action = CurrentAction();
    if (action == PaidAction::None)
        return;
    const int price = PriceOf(action);
    // Unfreezing costs coins; popping and speeding up cost gems. This flag also picks the balance,
    // the message and the flight's currency.
    const bool gems = action != PaidAction::Unfreeze;
    const int balance = gems ? PlayerProgress::GetGems() : PlayerProgress::GetCoins();
    if (balance < price) {
        Tooltip(lumi::Format(gems ? kTooFewGems : kTooFewCoins, price), _purchaseButton.Get());
        if (_purchaseButton)
            Shake(*_purchaseButton);
        return;
    }
    PayAndApply(action, price, gems);
}

// Pays and applies in one transaction, then marks the cell in flight until the spend animation
// calls done. The marking and the animation come after the transaction, so the action has already
// been applied when the flight starts.
void ToolBarUI::PayAndApply(PaidAction action, int price, bool gems) {
    // A copy, so the item paid for stays the target even if the selection changes meanwhile.
    lumi::Ref<ItemControllerBase> view = _selectedView;
    if (!view)
        return;
    // The price and what it buys are one step, saved at once; the spend flight only shows it.
    bool paid = false;
    // `paid` is captured by reference and read right after, so this relies on Run finishing the
    // lambda before it returns. A failed spend applies nothing and leaves no mark.
    Transaction::Run("paid item action", [&] {
        paid = gems ? PlayerProgress::SpendGems(price) : PlayerProgress::SpendCoins(price);
        if (paid)
            ApplyAction(action, view);
    });
    if (!paid)
        return;
    const GridPos position = _selectedItemPosition;
    _purchaseInProgressPositions.push_back(position);
    SetPurchaseInProgress();
    lumi::Ref<ToolBarUI> self(this);
    auto done = [self, position] {
        if (self)
            self->AfterAction(position);
    };
    RewardManager* rewards = RewardManager::Instance();
    // Without the manager there is no flight to wait for, so the cell is released at once.
    if (!rewards) {
        done();
        return;
    }
    lumi::Canvas* canvas = GetObject().GetComponentInParent<lumi::Canvas>();
    rewards->ShowSpendAnimation(gems ? RewardData::RewardType::Gems : RewardData::RewardType::Coins, price,
                                &view->GetObject(), canvas ? &canvas->GetObject() : nullptr, done);
}

// Each case looks again for what it acts on, because an ad's reward can arrive long after the tap:
// an item that is gone, a bubble already popped or an item that is no generator is passed over.
void ToolBarUI::ApplyAction(PaidAction action, const lumi::Ref<ItemControllerBase>& view) {
    ItemControllerBase* item = view.Get();
    if (!item)
        return;
    switch (action) {
        case PaidAction::Pop:
            if (BubbleEffect* bubble = item->GetEffect<BubbleEffect>(); bubble && bubble->isBubbled)
                item->RemoveEffect(bubble);
            break;
        case PaidAction::Unfreeze:
            if (FrozenEffect* frozen = item->GetEffect<FrozenEffect>())
                item->RemoveEffect(frozen);
            break;
        case PaidAction::SpeedUp:
            if (auto* generator = dynamic_cast<GeneratorItemController*>(item))
                generator->CompleteCooldownWithSpeedUp();
            break;
        case PaidAction::None:
            break;
    }
}

// The end of both paid and ad actions. The flight is cleared even if the player has selected
// another cell; only the redraw depends on the selection.
void ToolBarUI::AfterAction(GridPos position) {
    std::erase(_purchaseInProgressPositions, position);
    if (_selectedItem && position == _selectedItemPosition)
        Draw();
    // After the redraw, since ShowAd enables the ad button without asking about flights.
    SetPurchaseInProgress();
}

// ---- Ads

void ToolBarUI::OnWatchAdButtonClicked() {
    AudioManager::Play(AudioID::ButtonClick);
    if (!_selectedItem || IsInFlight(_selectedItemPosition))
        return;
    AdManager* ads = AdManager::Instance();
    // Asked before the network and readiness checks, so an ad-free player is not turned away by
    // them. A null manager falls to the next branch, so `ads` is set below this chain.
    if (ads && AdManager::HasAdFree()) {
        lumi::Log::Info("[Shop] Ad-free active - granting reward without ad");
    } else if (!ads || !ads->IsInitialized()) {
        Tooltip(kNoInternet, _adButton.Get());
        return;
    } else if (!ads->IsAdReady(AdZone(_currentAdAction))) {
        Tooltip(kAdNotReady, _adButton.Get());
        return;
    }
    // The ad pays for what the bar offers now, and only when the bar offers that.
    const PaidAction action = ActionFor(_currentAdAction);
    // For example, a BubblePop offer left over when the item's action is SpeedUp stops here,
    // before an ad is shown or the cell is marked.
    if (action == PaidAction::None || action != CurrentAction() || !_selectedView)
        return;
    // The cell stays in flight until the ad's callbacks are done with, including an ad closed
    // before its reward, after which the ad manager drops them without a call.
    const auto ticket = std::make_shared<InFlightTicket>(this, _selectedItemPosition);
    _purchaseInProgressPositions.push_back(ticket->position);
    SetPurchaseInProgress();
    lumi::Ref<ItemControllerBase> view = _selectedView;
    // Both callbacks share the ticket. When the last copy goes, its destructor releases the cell,
    // whether the ad gave the reward, failed or dropped the callbacks.
    ads->ShowRewardedAdOrGrantFree(
        AdZone(_currentAdAction),
        [ticket, action, view] {
            // Needs no toolbar, as ApplyAction is static; the item is reached through its own Ref.
            ApplyAction(action, view);
            (void)ticket;  // kept until the ad is done with
        },
        [ticket] {
            if (ToolBarUI* bar = ticket->bar.Get())
                bar->Tooltip(kAdFailed, bar->_adButton.Get());
        });
}

ToolBarUI::InFlightTicket::~InFlightTicket() {
    if (ToolBarUI* toolbar = bar.Get())
        toolbar->AfterAction(position);
}

// ---- The other buttons

void ToolBarUI::OnInfoButtonClicked() {
    AudioManager::Play(AudioID::ButtonClick);
    if (_selectedItem)
        Signals::Get<GameSignals::OpenItemInfoWindowSignal>().Dispatch(_selectedItem);
}

void ToolBarUI::OnInventoryButtonClicked() {
    AudioManager::Play(AudioID::ButtonClick);
    Signals::Get<GameSignals::OpenInventoryWindowSignal>().Dispatch();
}

void ToolBarUI::OnHomeButtonClicked() {
    AudioManager::Play(AudioID::ButtonClick);
    Signals::Get<GameSignals::ShowWindowSignal>().Dispatch(ScreenIds::HomeWindow);
}

// ---- Feedback

void ToolBarUI::Tooltip(const std::string& text, lumi::Button* anchor) const {
    // A missing button makes the toolbar itself the anchor.
    Signals::Get<ShowTooltipSignal>().Dispatch(text, anchor ? &anchor->GetObject() : &GetObject(), "");
}

void ToolBarUI::Shake(lumi::Button& button) {
    lumi::RectTransform& rect = button.Rect();
    // A tap during a shake first puts the button back. Otherwise its shifted place would be read
    // as the new rest: stopped at 105 with a rest of 100, it would stay 5 off.
    if (_shakeTweenId != -1) {
        lumi::Tween::Kill(_shakeTweenId);
        rect.SetLocalPosition(_shakeRest);
    }
    _shakeRest = rect.LocalPosition();
    lumi::Ref<ToolBarUI> self(this);
    lumi::Ref<lumi::Button> shaken(&button);
    _shakeTweenId = lumi::Tweens::LocalMove(rect, _shakeRest + lumi::Vec2{kShakeDistance, 0}, kShakeDuration)
                        .SetEase(lumi::Ease::Shake)
                        .SetLoops(kShakeLoops, lumi::LoopType::Yoyo)
                        .OnComplete([self, shaken] {
                            if (!self)
                                return;
                            self->_shakeTweenId = -1;
                            // An odd number of yoyo loops can end away from the start, so the rest
                            // place is written back.
                            if (shaken)
                                shaken->Rect().SetLocalPosition(self->_shakeRest);
                        })
                        .Id();
}
