#pragma once

#include "engine/core/Ref.h"
#include "game/effects/special/SpecialItemView.h"

class HomeEffect;
class HomeItemData;

// The home on the board. It acts only on drops: an item of its dedication table is taken and its
// reward appears on the nearest free cell, restarting the neglect clock; a punishment item is
// taken and a random item freezes; anything else is refused with a tooltip. When the clock runs
// out a random item freezes. It shows the time until the next freeze.
class HomeItemController : public SpecialItemView {
public:
    static constexpr const char* kRejectedText = "تو خونه لازمش نداریم";

    lumi::Ref<lumi::Object> frozenOverlay;  // shown within the last hour; may be missing

    void Initialize(BoardManager* boardManager, BoardView* boardView, ItemData* itemData,
                    GridPos position) override;

    HomeItemData* HomeData() const;
    HomeEffect* Effect() const;

    void SpawnReward(ItemData* rewardItem, GridPos cell);
    void OnRewardGiven(ItemData* rewardItem);
    void OnPunishmentApplied();
    void OnNeglected();

    void UpdateVisuals();
    void RefreshVisualsAfterLoad();
    // Hands the time away to the effect once the saved board is placed whole
    // (SavedBoardPlacedSignal), so that every item of the board can be the one that freezes.
    void HandleOfflineTimeOnceBoardPlaced(int64_t secondsOffline);

protected:
    void Update() override;
    void OnItemDropped(ItemControllerBase& item) override;
    void Redraw() override { UpdateVisuals(); }

private:
    void InitializeHomeEffect();
    void PlayItemRejectedEffect(const ItemData& dropped);
};
