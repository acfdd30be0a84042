#pragma once

#include <vector>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/board/grid/GridPos.h"

namespace lumi {
class Button;
class Image;
class LocalizedString;
class TextBase;
}  // namespace lumi

class BubbleEffect;
class FrozenEffect;
class GeneratorItemController;
class ItemControllerBase;
class ItemData;

// The bar under the board that describes the selected item: its localized description, a
// state line with a countdown and a coloured circle, and the actions the item allows. The
// purchase button pays gems or coins, and the ad button a rewarded ad, to pop a bubble,
// unfreeze an item or end a generator's rest; the info button opens the item-info window,
// and the inventory and home buttons open their windows. While the selected item has a
// running state the bar redraws itself every 0.5 s.
//
// States are taken in this order: bubble, ice, generator, home, transmuter, market stall,
// garbage bin, otherwise.
// The bar keeps only a weak reference to the selected item's view and asks it for its effects
// whenever it draws or pays, so an item or effect that goes meanwhile is simply not there. The
// states are taken in one order (bubble, ice, generator) for drawing and for paying, so the
// price shown is the price charged. A paid action and an ad in flight on a cell both block a
// second payment for that cell until they end.
class ToolBarUI : public lumi::Component {
public:
    enum class AdAction { None = 0, BubblePop = 1, GeneratorSpeedUp = 2, FrozenUnlock = 3 };
    // The action the purchase and ad buttons offer for the selection, in the order of precedence.
    enum class PaidAction { None, Pop, Unfreeze, SpeedUp };

    static constexpr const char* TABLE = "ItemUI";
    static constexpr int kCoinsPerFrozenTurn = 20;
    static constexpr float kRefreshInterval = 0.5f;
    // The market stall's hold: the time left to buy the item back and its price; then its end.
    static constexpr const char* kBuyBackText = "پس گرفتن تا {0}  \u2022  {1} سکه";
    static constexpr const char* kSaleFinalText = "فروش قطعی شد؛ آیتم دیگری بفروش";

    // Set by the template.
    lumi::Ref<lumi::LocalizedString> _descriptionLocalize;
    lumi::Ref<lumi::TextBase> _stateText;
    lumi::Ref<lumi::Button> _infoButton;
    lumi::Ref<lumi::Button> _purchaseButton;
    lumi::Ref<lumi::TextBase> _purchaseButtonText;
    lumi::Ref<lumi::Image> _purchaseButtonIcon;
    std::string _gemSprite = "emoji:💎";
    std::string _coinSprite = "emoji:🪙";
    lumi::Ref<lumi::Button> _adButton;
    lumi::Ref<lumi::TextBase> _adButtonText;
    lumi::Ref<lumi::Image> _statusCircle;
    lumi::Ref<lumi::Button> _homeButton;
    lumi::Ref<lumi::Button> _inventoryButton;

    lumi::Color _colReady{0.25f, 0.85f, 0.35f, 1};
    lumi::Color _colWorking{0.95f, 0.75f, 0.1f, 1};
    lumi::Color _colCooldown{0.85f, 0.25f, 0.2f, 1};
    lumi::Color _colBubble{0.35f, 0.6f, 1, 1};
    lumi::Color _colNeglect{1, 0.4f, 0, 1};
    lumi::Color _colNormal{0.55f, 0.55f, 0.55f, 1};
    lumi::Color _colSold{0.85f, 0.75f, 0.1f, 1};
    lumi::Color _colExpiring{1, 0.35f, 0.1f, 1};

    // A countdown: "۰", or seconds rounded up as seconds, minutes and seconds, or hours and minutes.
    static std::string Fmt(float seconds);

    void OnItemSelected(ItemData* item, GridPos position);
    void ClearSelection();
    void Draw();

    void OnPurchaseButtonClicked();
    void OnWatchAdButtonClicked();
    void OnInfoButtonClicked();
    void OnInventoryButtonClicked();
    void OnHomeButtonClicked();

    ItemData* SelectedItem() const { return _selectedItem; }
    AdAction CurrentAdAction() const { return _currentAdAction; }
    bool IsInFlight(GridPos position) const;

protected:
    void AddListeners() override;
    void Start() override;
    void RemoveListeners() override;
    void OnDestroy() override;

private:
    // What the bar shows for the selection.
    struct View {
        std::string stateText;
        lumi::Color circle;
        PaidAction action = PaidAction::None;
        int price = 0;
        bool gems = true;
        AdAction adAction = AdAction::None;
        const char* adText = "";
    };

    // Holds a cell in flight while an ad runs; releasing the last copy ends the flight.
    struct InFlightTicket {
        InFlightTicket(ToolBarUI* toolbar, GridPos cell) : bar(toolbar), position(cell) {}
        ~InFlightTicket();
        lumi::Ref<ToolBarUI> bar;
        GridPos position;
    };

    void ResolveReferences();
    // The live effects of the selected view (none when it or the effect is gone).
    ItemControllerBase* SelectedView() const { return _selectedView.Get(); }
    BubbleEffect* Bubble() const;
    FrozenEffect* Frozen() const;
    template <class E>
    E* Effect() const;
    bool HasRunningState() const;
    PaidAction CurrentAction() const;
    int PriceOf(PaidAction action) const;
    View Describe() const;
    View DescribeGenerator(const GeneratorItemController& generator) const;
    // The special items' states: the home, the transmuter, the market stall and the garbage bin.
    bool DescribeSpecial(View& view) const;
    void ShowPurchase(const View& view);
    void ShowAd(const View& view);
    void HidePurchaseAndAd();
    void SetPurchaseInProgress();
    void StartLiveRefresh();
    void StopLiveRefresh();
    void Shake(lumi::Button& button);
    void Tooltip(const std::string& text, lumi::Button* anchor) const;
    // Runs the paid change on the cell's view (pop, unfreeze, speed-up) and redraws when it
    // concerns the selection.
    static void ApplyAction(PaidAction action, const lumi::Ref<ItemControllerBase>& view);
    void AfterAction(GridPos position);
    void PayAndApply(PaidAction action, int price, bool gems);
    static std::string AdZone(AdAction action);
    static PaidAction ActionFor(AdAction action);

    ItemData* _selectedItem = nullptr;
    GridPos _selectedItemPosition;
    lumi::Ref<ItemControllerBase> _selectedView;
    lumi::Ref<GeneratorItemController> _selectedGenerator;
    AdAction _currentAdAction = AdAction::None;
    std::vector<GridPos> _purchaseInProgressPositions;
    lumi::RoutineHandle _liveRefresh;
    int _shakeTweenId = -1;
    lumi::Vec2 _shakeRest;  // the purchase button's place before it shakes
};
