#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/routine/Routine.h"
#include "game/board/grid/GridPos.h"

class BoardSlot;
class BoardView;
class BubbleEffectConfig;
class BubbleSystemSettings;
class CurrencyItemData;
class EffectDatabase;
struct EffectSaveData;
class ItemControllerBase;
class ItemEffect;
class ItemData;
struct Order;
class OrderAwareBubbleSystem;

// The one controller of what the board holds. Every item that appears on the board is made here,
// in the view kind its definition asks for; every item that leaves it is removed here; selection,
// moves and merges go through it. The cells of the board view are the board: it keeps no array
// of its own.
class BoardManager : public lumi::Singleton<BoardManager> {
public:
    // Builds an item view under the parent (a cell) and returns it.
    using ItemViewTemplate = std::function<ItemControllerBase*(lumi::Object& parent)>;

    // Which template a definition's view comes from, in the order the kinds are tested.
    enum class ViewKind {
        LockedSlot,
        LimitedGenerator,
        Generator,
        Currency,
        TreasureChest,
        Transmuter,
        Garbage,
        Market,
        Home,
        Obstacle,
        Plain,
    };

    lumi::Ref<BoardView> boardView;
    ItemViewTemplate itemPrefab;
    ItemViewTemplate generatorPrefab;
    ItemViewTemplate limitedGeneratorPrefab;
    ItemViewTemplate LockedSlotPrefab;
    ItemViewTemplate currencyPrefab;
    ItemViewTemplate treasureChestPrefab;
    ItemViewTemplate transmuterPrefab;
    ItemViewTemplate garbagePrefab;
    ItemViewTemplate marketPrefab;
    ItemViewTemplate homePrefab;
    ItemViewTemplate obstaclePrefab;
    EffectDatabase* effectDatabase = nullptr;
    const BubbleSystemSettings* _bubbleSettings = nullptr;  // the bubble spawner's; none: no bubbles
    CurrencyItemData* coinReward = nullptr;                 // what a merge may drop
    float mergeDelay = 0.1f;                                // pause between the merge-out and the result
    GridPos deselectPosition;                               // sent with a deselection

    BoardManager();
    ~BoardManager() override;

    int BoardWidth() const;
    int BoardHeight() const;

    static ViewKind KindOf(const ItemData& data);
    const ItemViewTemplate& TemplateFor(ViewKind kind) const;
    // Whether the board can show an item of this definition (its kind's template is set).
    bool HasViewFor(const ItemData& data) const { return static_cast<bool>(TemplateFor(KindOf(data))); }

    // Placement and removal.
    // Makes and shows a new item in an empty cell; with an origin it flies in from there and
    // counts as a generator use (one energy).
    ItemControllerBase* SpawnItem(ItemData* data, GridPos position, std::optional<lumi::Vec2> origin = {});
    bool TrySpawnItemAtRandomPosition(ItemData* data);
    // Shrinks the item away, then frees its cell.
    void RemoveItem(GridPos position);
    void RemoveItemImmediate(GridPos position);
    // Frees the cell at once, as a save sees it, while the item's picture shrinks away: for an
    // item something else takes in the same step (a stall's sale, a transmuter's input).
    void TakeItemOff(GridPos position);
    bool RemoveItemsForOrder(const Order* order);

    // Selection. SelectItem answers true when the cell was already selected: a second tap.
    bool SelectItem(ItemData* data, GridPos position);
    void ForceSelectItem(ItemData* data, GridPos position);
    void DeselectItem();
    BoardSlot* SelectedSlot() const;

    // Moves and merges.
    bool TryMoveItem(GridPos from, GridPos to);
    // Starts the merge of the item at a (dragged) onto the item at b when the rule allows it.
    bool TryMergeItems(GridPos a, GridPos b);
    void CheckAndSpawnMergeReward(ItemData* result);
    void SpawnCoinReward(CurrencyItemData* coin);
    // The database's config named "Bubble", or the board's own default (15 gems to pop).
    const BubbleEffectConfig& GetBubbleEffectConfig() const;
    // Spawns the item in a random empty cell, wrapped in a bubble; nothing on a full board.
    void SpawnBubbleItemReward(ItemData* item, const BubbleEffectConfig& config);
    void ApplyBubbleEffectToItem(ItemControllerBase* item, const BubbleEffectConfig& config);
    // The spawner that decides the bubbles, made from the settings on first use.
    OrderAwareBubbleSystem& BubbleSystem();

    // The off-board inventory (BoardManagerInventory.cpp).
    // Takes an item that went into the inventory off the board at once; its view shrinks out.
    void RemoveStoredItem(GridPos position);
    // Puts the stored item at that inventory index on a random free cell, effects rebuilt.
    bool TryMoveItemFromInventoryToBoard(int inventoryIndex);
    // ... on that free cell; the item leaves the inventory only once it stands on the board.
    ItemControllerBase* MoveItemFromInventoryToBoard(int inventoryIndex, GridPos position);
    // Makes and pops in a view like SpawnItem, but quietly: no signal, no energy.
    ItemControllerBase* SpawnItemForInventory(ItemData* data, GridPos position);
    void RestoreEffectsToItem(ItemControllerBase* item, const std::vector<EffectSaveData>& effects);
    bool MoveItemToInventory(GridPos position);

    // Queries; the scans run column by column (x outer, y inner).
    BoardSlot* GetSlot(GridPos position) const;
    ItemControllerBase* GetItem(GridPos position) const;
    ItemControllerBase* GetItemAtPosition(GridPos position) const;
    bool IsPositionEmpty(GridPos position) const;
    bool IsValidPosition(GridPos position) const;
    std::vector<GridPos> GetAllEmptyPositions() const;
    std::vector<ItemControllerBase*> GetAllItems() const;
    std::vector<ItemControllerBase*> GetValidItemsForOrders() const;
    std::optional<GridPos> FindItemPosition(const ItemControllerBase* item) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Creates the view of a definition in a cell and seats it there; none when the kind has no
    // template.
    ItemControllerBase* CreateView(ItemData* data, BoardSlot& cell, ViewKind kind);
    // Both items shrink out, then the result appears in the target cell.
    lumi::Routine AnimatedMerge(lumi::Ref<ItemControllerBase> a, lumi::Ref<ItemControllerBase> b,
                                GridPos target);
    std::optional<GridPos> RandomEmptyPosition() const;
    // The effects a merge of the pair hands on to its result (ItemEffect::CarryToMergeResult).
    static std::vector<std::unique_ptr<ItemEffect>> MergeCarries(const ItemControllerBase& a,
                                                                 const ItemControllerBase& b);
    // Hands a merge that gave no coin to the bubble spawner.
    void OfferBubbleReward(ItemData* result);

    lumi::Ref<BoardSlot> selectedSlot;
    std::unique_ptr<OrderAwareBubbleSystem> _bubbleSystem;
    const lumi::Vec2 vectorOne{1, 1};
    const lumi::Vec2 vectorZero{0, 0};
};
