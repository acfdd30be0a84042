/*
 * Turns the board's current selection into what the bar shows, and keeps that picture up to date.
 * A selection signal leads to OnItemSelected, which resolves the cell's view and generator, draws
 * once and, for an item whose state can change with time, starts a routine that draws again at a
 * fixed interval. Draw itself decides nothing: Describe condenses the live effects into a View
 * value, and Draw copies that value to the widgets. CurrentAction picks the paid action and
 * PriceOf its price, both from the same effects. _selectedItem gates drawing, so ClearSelection,
 * which empties it, has to reset the widgets by itself.
 */
#include "game/screens/toolbar/ToolBarUI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Waits.h"
#include "engine/signal/Signal.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedString.h"
#include "engine/ui/TextBase.h"
#include "game/board/GameSignals.h"
#include "game/board/generators/GeneratorItemController.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/items/ItemData.h"
#include "game/board/views/ItemControllerBase.h"
#include "game/effects/bubble/BubbleEffect.h"
#include "game/effects/frozen/FrozenEffect.h"
#include "game/effects/generator/GeneratorCooldownEffect.h"
#include "game/effects/special/garbagebin/GarbageEffect.h"
#include "game/effects/special/home/HomeEffect.h"
#include "game/effects/special/marketstall/MarketEffect.h"
#include "game/effects/special/transmuter/TransmuterCooldownEffect.h"
#include "game/screens/ui/UITargetRegistry.h"

using lumi::Signals;

namespace {

// Shown in the description line while nothing is selected.
constexpr const char* kNothingSelected = "یک آیتم را انتخاب کن تا درباره‌اش بدانی";

}  // namespace

// Rounds up before choosing the units, so the last fraction of a second still reads as 1 and the
// zero text appears only once the time is up. It also settles the borders: 59.2 becomes 60 and
// reads 1 minute 0 seconds, not 60 seconds. From an hour on the seconds are dropped: 3725 gives
// 3725 / 3600 = 1 hour and 125 / 60 = 2 minutes.
std::string ToolBarUI::Fmt(float seconds) {
    if (seconds <= 0)
        return "۰";
    const int s = static_cast<int>(std::ceil(seconds));
    if (s >= 3600)
        return lumi::Format("{0} ساعت {1} دقیقه", s / 3600, (s % 3600) / 60);
    if (s < 60)
        return lumi::Format("{0} ثانیه", s);
    return lumi::Format("{0} دقیقه {1} ثانیه", s / 60, s % 60);
}

void ToolBarUI::AddListeners() {
    Signals::Get<GameSignals::ItemSelectedSignal>().AddListener(
        this, [this](ItemData* item, GridPos position) { OnItemSelected(item, position); });
    // Cooldown signals arrive for generators anywhere on the board; only the one on the selected
    // cell causes a redraw. The lambda is copied into both listeners, so it may go out of scope
    // here.
    auto redrawForSelectedGenerator = [this](GridPos position) {
        if (_selectedGenerator && position == _selectedItemPosition)
            Draw();
    };
    Signals::Get<GameSignals::GeneratorCooldownUpdateSignal>().AddListener(
        this, [redrawForSelectedGenerator](GridPos position, float) { redrawForSelectedGenerator(position); });
    Signals::Get<GameSignals::GeneratorCooldownCompleteSignal>().AddListener(this,
                                                                             redrawForSelectedGenerator);
    // A button that was not set is passed over, so the bar works with only some of its buttons
    // present.
    auto bind = [this](const lumi::Ref<lumi::Button>& button, void (ToolBarUI::*handler)()) {
        if (button)
            button->OnClick().AddListener([this, handler] { (this->*handler)(); });
    };
    bind(_purchaseButton, &ToolBarUI::OnPurchaseButtonClicked);
    bind(_adButton, &ToolBarUI::OnWatchAdButtonClicked);
    bind(_infoButton, &ToolBarUI::OnInfoButtonClicked);
    bind(_inventoryButton, &ToolBarUI::OnInventoryButtonClicked);
    bind(_homeButton, &ToolBarUI::OnHomeButtonClicked);
    if (UITargetRegistry* targets = UITargetRegistry::Instance(); targets && _inventoryButton)
        targets->RegisterTarget("InventoryButton", &_inventoryButton->GetObject());
}

// A selection that arrived before Start is kept; otherwise the bar begins with the placeholder
// text and its action buttons hidden.
void ToolBarUI::Start() {
    if (!_selectedItem)
        ClearSelection();
}

void ToolBarUI::RemoveListeners() {
    Signals::Get<GameSignals::ItemSelectedSignal>().RemoveListener(this);
    Signals::Get<GameSignals::GeneratorCooldownUpdateSignal>().RemoveListener(this);
    Signals::Get<GameSignals::GeneratorCooldownCompleteSignal>().RemoveListener(this);
}

void ToolBarUI::OnDestroy() {
    StopLiveRefresh();
}

// ---- Selection

void ToolBarUI::OnItemSelected(ItemData* item, GridPos position) {
    // The routine of the previous selection stops before the fields change, and a new one starts
    // only after the first draw if the new item needs it.
    StopLiveRefresh();
    _selectedItem = item;
    _selectedItemPosition = position;
    if (!item) {
        ClearSelection();
        return;
    }
    // Has to come before Draw and HasRunningState, which read the view and generator it finds.
    ResolveReferences();
    if (_descriptionLocalize)
        _descriptionLocalize->SetReference(TABLE, item->itemId);
    if (_infoButton)
        _infoButton->GetObject().SetActive(true);
    Draw();
    if (HasRunningState())
        StartLiveRefresh();
}

void ToolBarUI::ResolveReferences() {
    // Both references are emptied first, so a missing board or an empty cell leaves no trace of
    // the previous selection. Drawing then finds no effects: grey circle, no state line, no paid
    // buttons.
    _selectedView.Reset();
    _selectedGenerator.Reset();
    BoardManager* board = BoardManager::Instance();
    ItemControllerBase* view = board ? board->GetItemAtPosition(_selectedItemPosition) : nullptr;
    if (!view)
        return;
    _selectedView = view;
    // Null for an item that is not a generator, which leaves _selectedGenerator empty; the other
    // methods use that as their test.
    _selectedGenerator = dynamic_cast<GeneratorItemController*>(view);
    if (const FrozenEffect* frozen = Frozen())
        lumi::Log::Info(lumi::Format("ToolBar: frozen effect found, {0} turns", frozen->CurrentTurns()));
}

// Draw returns at once without an item, so each widget that depends on the selection is reset here
// directly.
void ToolBarUI::ClearSelection() {
    _selectedItem = nullptr;
    _selectedView.Reset();
    _selectedGenerator.Reset();
    _currentAdAction = AdAction::None;
    if (_descriptionLocalize) {
        _descriptionLocalize->SetReference(TABLE, "");
        // Written after the reference is changed, so that the placeholder is the last text set.
        if (auto* text = _descriptionLocalize->GetObject().GetComponent<lumi::TextBase>())
            text->SetText(kNothingSelected);
    }
    if (_stateText) {
        _stateText->SetText("");
        _stateText->GetObject().SetActive(false);
    }
    for (const lumi::Ref<lumi::Button>& button : {_infoButton, _purchaseButton, _adButton}) {
        if (button)
            button->GetObject().SetActive(false);
    }
    if (_statusCircle)
        _statusCircle->SetColor(_colNormal);
    StopLiveRefresh();
}

template <class E>
E* ToolBarUI::Effect() const {
    return _selectedView ? _selectedView->GetEffect<E>() : nullptr;
}

BubbleEffect* ToolBarUI::Bubble() const {
    return Effect<BubbleEffect>();
}

FrozenEffect* ToolBarUI::Frozen() const {
    return Effect<FrozenEffect>();
}

// Asked once per selection, so it tests whether an effect is present, not whether its timer runs
// now. A generator that is ready still counts, because it may begin to rest while it stays
// selected.
bool ToolBarUI::HasRunningState() const {
    return _selectedGenerator || Bubble() || Frozen() || Effect<HomeEffect>() || Effect<TransmuterCooldownEffect>() ||
           Effect<MarketEffect>() || Effect<GarbageEffect>();
}

bool ToolBarUI::IsInFlight(GridPos position) const {
    return std::find(_purchaseInProgressPositions.begin(), _purchaseInProgressPositions.end(), position) !=
           _purchaseInProgressPositions.end();
}

// ---- Drawing

ToolBarUI::PaidAction ToolBarUI::CurrentAction() const {
    // The bubble component alone is not enough, it must also be closed around the item; for ice,
    // the presence of the effect decides. An item both bubbled and frozen therefore offers Pop
    // first.
    if (const BubbleEffect* bubble = Bubble(); bubble && bubble->isBubbled)
        return PaidAction::Pop;
    if (Frozen())
        return PaidAction::Unfreeze;
    if (_selectedGenerator && _selectedGenerator->CanSpeedUp())
        return PaidAction::SpeedUp;
    return PaidAction::None;
}

int ToolBarUI::PriceOf(PaidAction action) const {
    switch (action) {
        case PaidAction::Pop:
            return Bubble() ? Bubble()->GetCurrentGemCost() : 0;
        case PaidAction::Unfreeze:
            // The price falls with the turns left: 3 turns cost 3 * 20 = 60 coins.
            return Frozen() ? Frozen()->CurrentTurns() * kCoinsPerFrozenTurn : 0;
        case PaidAction::SpeedUp:
            return _selectedGenerator ? _selectedGenerator->GetSpeedUpCost() : 0;
        case PaidAction::None:
            break;
    }
    return 0;
}

ToolBarUI::View ToolBarUI::Describe() const {
    View view;
    view.circle = _colNormal;
    view.action = CurrentAction();
    view.price = PriceOf(view.action);
    switch (view.action) {
        case PaidAction::Pop:
            // Used without a null check: CurrentAction returns Pop only after finding the bubble,
            // and nothing between there and here removes it. The same holds for Frozen() in the
            // next case.
            view.stateText = "حباب تا: " + Fmt(Bubble()->GetRemainingBubbleTime());
            view.circle = _colBubble;
            view.adAction = AdAction::BubblePop;
            view.adText = "ترکوندن\nتبلیغ";
            return view;
        case PaidAction::Unfreeze:
            view.stateText = lumi::Format("یخ\u200cزده — {0} ادغام مانده", Frozen()->CurrentTurns());
            view.circle = _colBubble;
            // View counts in gems by default; ice is the action paid in coins, so it must say so.
            view.gems = false;
            view.adAction = AdAction::FrozenUnlock;
            view.adText = "آزاد کن\nتبلیغ";
            return view;
        case PaidAction::SpeedUp:
        case PaidAction::None:
            break;
    }
    // DescribeGenerator fills a View of its own, including action and price, so the one begun here
    // is dropped for generators.
    if (_selectedGenerator)
        return DescribeGenerator(*_selectedGenerator);
    // The result can be ignored: for a plain item the view keeps its empty state text, which Draw
    // hides, and the normal circle.
    DescribeSpecial(view);
    return view;
}

// The first effect found wins, and the result tells whether there was one. Branches that set no
// circle, such as an empty bin or a stall with nothing to sell, keep the colour the caller put in
// the view.
bool ToolBarUI::DescribeSpecial(View& view) const {
    if (const auto* home = Effect<HomeEffect>()) {
        const float untilNeglect = home->GetTimeUntilNeglect();
        view.stateText = "تا غفلت: " + Fmt(untilNeglect);
        // Three bands, in seconds: at 0 or below the neglect colour, under an hour the cooldown
        // colour, otherwise ready. With 1800 left the text reads 30 minutes 0 seconds beside the
        // cooldown colour.
        view.circle = untilNeglect <= 0 ? _colNeglect : untilNeglect < 3600 ? _colCooldown : _colReady;
        return true;
    }
    if (const auto* transmuter = Effect<TransmuterCooldownEffect>()) {
        // Finished output is tested before the running state, so it takes precedence if both are
        // reported.
        if (transmuter->HasOutputReady()) {
            view.stateText = "آماده — روش کلیک کن";
            view.circle = _colReady;
        } else if (transmuter->IsTransmuting()) {
            view.stateText = "در حال تبدیل: " + Fmt(transmuter->RemainingCooldown());
            view.circle = _colWorking;
        } else {
            view.stateText = "یه آیتم روش بنداز";
        }
        return true;
    }
    if (const auto* market = Effect<MarketEffect>()) {
        if (!market->hasItemForSale) {
            view.stateText = "آیتمی برای فروش نیست";
        } else if (market->IsSold()) {
            // The coins were paid at the sale; the hold is over and the item gone for good.
            view.stateText = kSaleFinalText;
            view.circle = _colSold;
        } else {
            // Paid already: during the hold a tap buys the item back for the same price.
            view.stateText = lumi::Format(kBuyBackText, Fmt(market->GetRemainingCooldownTime()), market->sellPrice);
            view.circle = market->GetTimerProgress() < 0.2f ? _colWorking : _colReady;
        }
        return true;
    }
    if (const auto* garbage = Effect<GarbageEffect>()) {
        if (!garbage->hasStoredItem) {
            // The hasStoredItem test comes first, so the timer is read only for a bin that holds
            // something.
            view.stateText = "سطل خالیه";
        } else if (garbage->GetTimerProgress() < 0.25f) {
            // Below a quarter of the timer the text turns into an urgent one; at exactly 0.25 the
            // ordinary text still shows.
            view.stateText = "زود برش دار!  " + Fmt(garbage->GetRemainingRetentionTime()) + " مونده";
            view.circle = _colExpiring;
        } else {
            view.stateText = "نگهداری تا: " + Fmt(garbage->GetRemainingRetentionTime());
            view.circle = _colWorking;
        }
        return true;
    }
    return false;
}

ToolBarUI::View ToolBarUI::DescribeGenerator(const GeneratorItemController& generator) const {
    View view;
    view.circle = _colReady;
    const GeneratorCooldownEffect* cooldown = generator.CooldownEffect();
    if (generator.CanSpeedUp()) {
        // Without a cooldown effect the time counts as 0, which Fmt turns into its zero text.
        view.stateText = "راه\u200cاندازی: " + Fmt(cooldown ? cooldown->GetRemainingCooldownTime() : 0);
        view.circle = _colCooldown;
        view.action = PaidAction::SpeedUp;
        view.price = generator.GetSpeedUpCost();
        view.adAction = AdAction::GeneratorSpeedUp;
        view.adText = "سرعت بده\nتبلیغ";
    } else if (cooldown && cooldown->generationsCount >= cooldown->MaxGenerationsBeforeCooldown()) {
        view.stateText = "پُر — زودی راه\u200cاندازی شروع می\u200cشه";
        view.circle = _colWorking;
    }
    return view;
}

void ToolBarUI::Draw() {
    if (!_selectedItem)
        return;
    const View view = Describe();
    if (_stateText) {
        _stateText->SetText(view.stateText);
        _stateText->GetObject().SetActive(!view.stateText.empty());
    }
    if (_statusCircle)
        _statusCircle->SetColor(view.circle);
    if (view.action == PaidAction::None)
        HidePurchaseAndAd();
    else {
        ShowPurchase(view);
        ShowAd(view);
    }
    // Must stay last: ShowPurchase makes the button interactable on each draw, which would undo a
    // block set earlier.
    SetPurchaseInProgress();
}

void ToolBarUI::ShowPurchase(const View& view) {
    if (!_purchaseButton)
        return;
    _purchaseButton->GetObject().SetActive(true);
    _purchaseButton->SetInteractable(true);
    if (_purchaseButtonText)
        _purchaseButtonText->SetText(std::to_string(view.price));
    if (_purchaseButtonIcon)
        _purchaseButtonIcon->SetSprite(view.gems ? _gemSprite : _coinSprite);
}

void ToolBarUI::HidePurchaseAndAd() {
    // Cleared along with the buttons, so CurrentAdAction() does not go on reporting an action that
    // is no longer offered.
    _currentAdAction = AdAction::None;
    for (const lumi::Ref<lumi::Button>& button : {_purchaseButton, _adButton}) {
        if (button)
            button->GetObject().SetActive(false);
    }
}

// ---- Live refresh

void ToolBarUI::StartLiveRefresh() {
    StopLiveRefresh();
    if (!IsActiveAndEnabled())
        return;
    // The bar is passed as a parameter, not captured: a coroutine's parameters are copied into its
    // frame, while captures stay in the lambda object, which is gone when StartLiveRefresh
    // returns.
    auto refresh = [](ToolBarUI* bar) -> lumi::Routine {
        for (;;) {
            // Waits before it draws, since OnItemSelected has just drawn. The loop has no end of
            // its own; StopLiveRefresh ends it.
            co_await lumi::WaitForSeconds(kRefreshInterval);
            bar->Draw();
        }
    };
    _liveRefresh = StartRoutine(refresh(this));
}

void ToolBarUI::StopLiveRefresh() {
    if (_liveRefresh)
        StopRoutine(_liveRefresh);
    // The emptied handle makes repeated calls harmless, as when OnItemSelected stops the routine
    // and ClearSelection does so again.
    _liveRefresh = {};
}
