#pragma once

#include "game/effects/special/SpecialItemView.h"

class GarbageEffect;
class GarbageEffectConfig;
class GarbageItemData;

// The garbage bin on the board. An item thrown on it leaves the board and is held for the
// retention time with a countdown; a second tap in that time puts it back, free, on the nearest
// free cell; when the time is up it is gone. The bin holds one item: a second throw loses the
// first. Machines, bubbled, dusty and frozen items and the hearts are refused.
class GarbageItemController : public SpecialItemView {
public:
    void Initialize(BoardManager* boardManager, BoardView* boardView, ItemData* itemData,
                    GridPos position) override;

    GarbageItemData* GarbageData() const;
    GarbageEffect* Effect() const;

    bool CanAcceptItem(const ItemControllerBase& item) const;
    void StoreItem(ItemControllerBase& item);
    void RetrieveStoredItem();
    void OnStoredItemExpired();

    void UpdateVisuals();
    void RefreshVisualsAfterLoad();
    void ApplyVisualSettingsFromConfig();

protected:
    void Update() override;
    void OnSecondTap() override;
    void OnItemDropped(ItemControllerBase& item) override;
    void Redraw() override { UpdateVisuals(); }

private:
    void InitializeGarbageEffect();
};
