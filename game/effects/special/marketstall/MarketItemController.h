#pragma once

#include "engine/core/Ref.h"
#include "game/effects/special/SpecialItemView.h"

class MarketEffect;
class MarketItemData;

// The market stall on the board. A sellable item dropped on it is bought at once: it leaves the
// board, its price (its sell price times the stall's multiplier) flies to the coin counter as coin
// icons, and the stall holds it for the hold time; a second tap in that time buys it back for the
// same price onto the nearest free cell. When the hold ends the sale is final. Machines, bubbled,
// dusty and frozen items and items not for sale are refused.
class MarketItemController : public SpecialItemView {
public:
    // At most this many coin icons show a sale; the last one carries the rest of the price.
    static constexpr int kMaxCoinIcons = 10;

    lumi::Ref<lumi::TextBase> priceText;  // set by the template; may be missing

    void Initialize(BoardManager* boardManager, BoardView* boardView, ItemData* itemData,
                    GridPos position) override;

    MarketItemData* MarketData() const;
    MarketEffect* Effect() const;

    bool CanSellItem(const ItemControllerBase& item) const;
    // The price the stall pays for the item: its sell price times the multiplier, halves to even.
    int PriceFor(const ItemData& item) const;
    void SellItemImmediately(ItemControllerBase& item);
    void RetrieveItemDuringCooldown();
    void OnCooldownComplete(int coinsEarned);

    void UpdateVisuals();
    void RefreshVisualsAfterLoad();
    void ApplyVisualSettingsFromConfig();
    void ClearPreviews();

protected:
    void Update() override;
    void OnSecondTap() override;
    void OnItemDropped(ItemControllerBase& item) override;
    void Redraw() override { UpdateVisuals(); }

private:
    void InitializeMarketEffect();
    // The price as coin icons flying from the stall to the counter, crediting it as they land.
    void ShowCoinCollectionAnimation(int coinAmount);
};
