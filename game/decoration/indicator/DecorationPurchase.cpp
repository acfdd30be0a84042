/*
 * Turns a tap on the indicator into a purchase and decides when the next indicator may appear.
 * OnIndicatorClicked turns away locked or unaffordable decorations with a tooltip, then blocks
 * input and moves the coins and the purchase together. OnDecorationPurchased_Fast either schedules
 * the next indicator or sets _waitingForDialogue. While that flag is set, a dialogue that starts
 * or a presentation that ends without one leads to ReleaseAfterPurchase, which lifts the input
 * block.
 */
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/signal/Signal.h"
#include "engine/text/Format.h"
#include "engine/ui/RectTransform.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/decoration/indicator/DecorationIndicator.h"
#include "game/decoration/indicator/DecorationIndicatorManager.h"
#include "game/decoration/manager/DecorationManager.h"
#include "game/decoration/view/DecorationRoom2D.h"
#include "game/orders/rewards/RewardManager.h"
#include "game/screens/tooltips/TooltipManagerSignals.h"
#include "game/screens/ui/InputBlocker.h"
#include "game/storage/save/Transaction.h"

// The indicator manager's purchase: the tap, the coins, the wait for the dialogue.

using lumi::Log;

namespace {

void Tell(const std::string& text, lumi::Object* at) {
    lumi::Signals::Get<ShowTooltipSignal>().Dispatch(text, at, "emoji:🪙");
}

}  // namespace

bool DecorationIndicatorManager::CanAffordDecoration(const DecorationRuntimeData& decoration) const {
    return PlayerProgress::Coins() >= decoration.GoldCost();
}

bool DecorationIndicatorManager::DeductCurrency(int amount) {
    return PlayerProgress::SpendCoins(amount);
}

void DecorationIndicatorManager::ShowLockedMessage(const DecorationRuntimeData& decoration) const {
    Log::Info(lumi::Format("Requires Level {0}", decoration.UnlockLevel()));
    // The tooltip is sent with the current indicator's object, or with null when no indicator is
    // showing.
    Tell(lumi::Format("این وسیله از سطح {0} باز می‌شود.", decoration.UnlockLevel()),
         _currentIndicator ? &_currentIndicator->GetObject() : nullptr);
}

void DecorationIndicatorManager::ShowInsufficientFundsMessage(const DecorationRuntimeData& decoration) const {
    Log::Info("Not enough currency!");
    // Positive whenever CanAffordDecoration has just failed: a cost of 120 against 45 coins asks
    // for 75 more.
    const int missing = decoration.GoldCost() - PlayerProgress::Coins();
    Tell(lumi::Format("سکه کافی نداری! {0} سکهٔ دیگر لازم است.", missing),
         _currentIndicator ? &_currentIndicator->GetObject() : nullptr);
}

// A decoration is bought only once its coins are spent: the coins go first, and a purchase the
// manager refuses gives them back, all in one transaction.
void DecorationIndicatorManager::OnIndicatorClicked(const DecorationRuntimeData& decoration) {
    Log::Info("Indicator clicked: " + decoration.Name());
    if (!decoration.IsUnlocked) {
        ShowLockedMessage(decoration);
        return;
    }
    if (!CanAffordDecoration(decoration)) {
        ShowInsufficientFundsMessage(decoration);
        return;
    }
    DecorationManager* decorations = DecorationManager::Instance();
    if (!decorations)
        return;
    // Blocked before any coins move, so a second tap cannot start another purchase meanwhile. A
    // failed outcome lifts the block below; a purchase that waits for its dialogue keeps it until
    // ReleaseAfterPurchase.
    InputBlocker::Block();
    // The coins and the room file's purchase are one step, saved together.
    enum class Outcome { TooFewCoins, Refused, Bought } outcome = Outcome::TooFewCoins;
    Transaction::Run("decoration purchase", [&] {
        // The spending has the last word on the balance, whatever the earlier check said. When it
        // fails, outcome stays TooFewCoins and there is nothing to give back.
        if (!DeductCurrency(decoration.GoldCost()))
            return;
        // Assumed first and taken back if the manager returns false, which it does for an unknown,
        // locked or already bought id.
        outcome = Outcome::Bought;
        if (!decorations->PurchaseDecoration(decoration.Id())) {
            PlayerProgress::AddCoins(decoration.GoldCost());
            outcome = Outcome::Refused;
        }
    });
    if (outcome != Outcome::Bought) {
        InputBlocker::Unblock();
        if (outcome == Outcome::TooFewCoins)
            ShowInsufficientFundsMessage(decoration);
        return;
    }
    Log::Info("Successfully purchased " + decoration.Name());
    FlyCoins(decoration);
    if (_currentRoomComponent)
        _currentRoomComponent->ShowDecoration(decoration.Id(), true);
    else if (_waitingForDialogue)
        ReleaseAfterPurchase();  // no picture: no fill, no dialogue to wait for
}

// Only the show of coins flying: they are already spent by now, so a missing reward manager or
// target skips the animation and the purchase stands.
void DecorationIndicatorManager::FlyCoins(const DecorationRuntimeData& decoration) {
    RewardManager* rewards = RewardManager::Instance();
    if (!rewards || !_spendTarget)
        return;
    // The position is looked up by decoration id, so it does not depend on the indicator still
    // being there. Without an entry the target stays where it was last put.
    if (auto position = _indicatorPositions.find(decoration.Id()); position != _indicatorPositions.end())
        _spendTarget->Rect().SetAnchoredPosition(position->second);
    rewards->ShowSpendAnimation(RewardData::RewardType::Coins, decoration.GoldCost(), _spendTarget.Get(),
                                _spendParent.Get(), {});
}

void DecorationIndicatorManager::OnDecorationPurchased_Fast(const DecorationRuntimeData& decoration) {
    // A purchase in another room leaves this room's indicator and the waiting flag alone.
    if (!IsOfCurrentRoom(decoration))
        return;
    ClearIndicator();
    // With showNextBeforeDialogue off and a dialogue file named, nothing is scheduled here;
    // ReleaseAfterPurchase does it once the wait ends.
    if (showNextBeforeDialogue || decoration.Definition->dialogueFile.empty())
        ScheduleNextIndicator(nextIndicatorDelay);
    else
        _waitingForDialogue = true;
}

void DecorationIndicatorManager::NotifyDialogueStarted(const ConversationPtr& /*conversation*/) {
    // The conversation is not compared with the purchase: whichever starts during the wait ends
    // it, and outside a wait the call does nothing.
    if (!_waitingForDialogue)
        return;
    ReleaseAfterPurchase();
}

// The bought decoration's celebration ended without a dialogue (none found, or its fill was
// stopped): what the purchase waited for will not come.
void DecorationIndicatorManager::OnPurchasePresented(const std::string& /*decorationId*/,
                                                     bool dialogueOpened) {
    if (_waitingForDialogue && !dialogueOpened)
        ReleaseAfterPurchase();
}

void DecorationIndicatorManager::ReleaseAfterPurchase() {
    // Cleared first, so that a later notice about the same purchase finds no wait and neither
    // unblocks input nor schedules an indicator a second time.
    _waitingForDialogue = false;
    InputBlocker::Unblock();
    ScheduleNextIndicator(nextIndicatorDelay);
}
