#pragma once

#include "game/effects/special/SpecialItemView.h"

class TransmuterCooldownEffect;
class TransmuterCooldownEffectConfig;
class TransmuterItemData;

// The transmuter on the board. An item dropped on it that one of its recipes takes leaves the
// board and the transmuter works for its working time, counting down; then it shows its output
// ready, and a second tap puts the output on the nearest free cell. It can be dragged only while
// idle. Its state is its transmuter effect.
class TransmuterItemController : public SpecialItemView {
public:
    void Initialize(BoardManager* boardManager, BoardView* boardView, ItemData* itemData,
                    GridPos position) override;

    TransmuterItemData* TransmuterData() const;
    TransmuterCooldownEffect* CooldownEffect() const;

    void HandleDrag(lumi::PointerEventData& event) override;
    void HandleDragEnd(lumi::PointerEventData& event) override;

    // The input leaves the board and the work starts.
    void StartTransmutation(ItemControllerBase& input, const ItemData& output);
    // The effect's completion: the ready look.
    void OnTransmutationComplete();
    // With the output ready and a free cell near: the output appears there and the transmuter is
    // idle again; with no free cell it shakes and keeps the output.
    void CollectOutput();

    void UpdateVisuals();
    // After a load or a return from the inventory put the state on the effect.
    void RefreshVisualsAfterLoad();
    void ApplyVisualSettingsFromConfig(const TransmuterCooldownEffectConfig& config);

protected:
    void Update() override;
    void OnSecondTap() override;
    void OnItemDropped(ItemControllerBase& item) override;
    void Redraw() override { UpdateVisuals(); }

private:
    void InitializeTransmuterEffect();
    bool IsBusy() const;
    void PlayTransmutationCompleteEffect();
};
