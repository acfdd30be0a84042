#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "game/effects/special/SpecialItemView.h"

class CurrencyItemData;
class TreasureChestItemData;
class TreasureChestStateEffect;
class TreasureChestStateEffectConfig;

// A treasure chest on the board. A second tap drops one currency piece, drawn by weight from its
// table, on a random free cell anywhere on the board and spends a use; the first drop opens it.
// When the last use is spent it shrinks, fades and leaves the board. Two unopened chests that
// lead to the same chest merge into it.
class TreasureChestItemController : public SpecialItemView {
public:
    // Set by the template; each may be missing.
    lumi::Ref<lumi::TextBase> usesRemainingText;
    lumi::Ref<lumi::Object> closedVisuals;
    lumi::Ref<lumi::Object> openedVisuals;

    void Initialize(BoardManager* boardManager, BoardView* boardView, ItemData* itemData,
                    GridPos position) override;
    // Not a drop target: an item released over the chest is the cell's (a merge of two chests).
    void HandleDrop(lumi::PointerEventData& event) override;
    bool CanMergeWith(const ItemControllerBase& other) const override;

    TreasureChestItemData* ChestData() const;
    TreasureChestStateEffect* StateEffect() const;
    bool CanGenerate() const;
    int GetRemainingUses() const;
    int GetMaxUses() const;
    bool IsOpened() const;
    bool CanMerge() const;

    // Drops one piece and spends a use; a full board or an empty table shakes and spends none.
    void TryGenerateTreasure();
    // A saved or stored chest's uses; one saved with none left leaves the board.
    void SetTreasureChestState(int remainingUses, bool opened);

    void UpdateVisuals();
    void ApplyVisualSettingsFromConfig(const TreasureChestStateEffectConfig& config);

protected:
    void OnSecondTap() override;
    void Redraw() override { UpdateVisuals(); }

private:
    void InitializeStateEffect();
    bool GenerateTreasure();
    std::optional<GridPos> FindAnyEmptyPositionOnBoard() const;
    void UpdateChestAppearance();
    void Disappear();

    bool isDisappearing = false;
};
