/*
 * Places item views in the board's cells, and removes, moves and selects them. The cells belong to
 * the board view, and what a cell holds is the record of what lies where; lookups go through
 * GetSlot and find nothing without a board view. SpawnItem picks a template by the kind of the
 * definition, and CreateView builds the view and puts it in its cell. Placement, removal and moves
 * change the cells first and send their signals afterwards, so listeners see the new state. An
 * animated removal ends in RemoveItemImmediate, while TakeItemOff frees the cell before the
 * animation.
 */
#include "game/board/grid/BoardManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/clock/Random.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/signal/Signal.h"
#include "engine/ui/RectTransform.h"
#include "game/board/GameSignals.h"
#include "game/board/grid/BoardManagerSignals.h"
#include "game/board/grid/BoardSlot.h"
#include "game/board/grid/BoardView.h"
#include "game/board/items/CurrencyItemData.h"
#include "game/board/items/GeneratorItemData.h"
#include "game/board/items/LimitedGeneratorItemData.h"
#include "game/board/items/LockedSlotItemData.h"
#include "game/board/items/ObstacleItemData.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/board/views/ItemControllerBase.h"
#include "game/effects/bubble/OrderAwareBubbleSystem.h"
#include "game/effects/special/garbagebin/GarbageItemData.h"
#include "game/effects/special/home/HomeItemData.h"
#include "game/effects/special/marketstall/MarketItemData.h"
#include "game/effects/special/transmuter/TransmuterItemData.h"
#include "game/effects/special/treasurechest/TreasureChestItemData.h"
#include "game/orders/Order.h"

using lumi::Log;
using lumi::Signals;

BoardManager::BoardManager() = default;
BoardManager::~BoardManager() = default;

void BoardManager::Awake() {
    ClaimInstance();
}

void BoardManager::AddListeners() {
    // The listener is registered under this object, which is the key RemoveListeners uses to take
    // it off again.
    Signals::Get<GameSignals::RemoveItemFromBoardSignal>().AddListener(this, [this](GridPos position) {
        // RemoveItem only starts the shrinking, so the selection is dropped here at once and not
        // when the item is finally gone.
        RemoveItem(position);
        DeselectItem();
    });
}

void BoardManager::RemoveListeners() {
    Signals::Get<GameSignals::RemoveItemFromBoardSignal>().RemoveListener(this);
}

int BoardManager::BoardWidth() const {
    // Without a board view the size falls back to 7 by 9 cells; loops over it still find nothing,
    // because GetSlot returns null then.
    return boardView ? boardView->Width() : 7;
}

int BoardManager::BoardHeight() const {
    return boardView ? boardView->Height() : 9;
}

BoardManager::ViewKind BoardManager::KindOf(const ItemData& data) {
    // Derived definitions before their bases: a limited generator is also a generator.
    if (dynamic_cast<const LockedSlotItemData*>(&data))
        return ViewKind::LockedSlot;
    if (dynamic_cast<const LimitedGeneratorItemData*>(&data))
        return ViewKind::LimitedGenerator;
    if (dynamic_cast<const GeneratorItemData*>(&data))
        return ViewKind::Generator;
    if (dynamic_cast<const CurrencyItemData*>(&data))
        return ViewKind::Currency;
    if (dynamic_cast<const TreasureChestItemData*>(&data))
        return ViewKind::TreasureChest;
    if (dynamic_cast<const TransmuterItemData*>(&data))
        return ViewKind::Transmuter;
    if (dynamic_cast<const GarbageItemData*>(&data))
        return ViewKind::Garbage;
    if (dynamic_cast<const MarketItemData*>(&data))
        return ViewKind::Market;
    if (dynamic_cast<const HomeItemData*>(&data))
        return ViewKind::Home;
    if (dynamic_cast<const ObstacleItemData*>(&data))
        return ViewKind::Obstacle;
    // A definition that matches none of the tests gets the ordinary item view. A new kind needs
    // its test above, placed before the test for any class it derives from.
    return ViewKind::Plain;
}

const BoardManager::ItemViewTemplate& BoardManager::TemplateFor(ViewKind kind) const {
    switch (kind) {
        case ViewKind::LockedSlot:
            return LockedSlotPrefab;
        case ViewKind::LimitedGenerator:
            return limitedGeneratorPrefab;
        case ViewKind::Generator:
            return generatorPrefab;
        case ViewKind::Currency:
            return currencyPrefab;
        case ViewKind::TreasureChest:
            return treasureChestPrefab;
        case ViewKind::Transmuter:
            return transmuterPrefab;
        case ViewKind::Garbage:
            return garbagePrefab;
        case ViewKind::Market:
            return marketPrefab;
        case ViewKind::Home:
            return homePrefab;
        case ViewKind::Obstacle:
            return obstaclePrefab;
        case ViewKind::Plain:
            // Plain shares the return below the switch. As there is no default case, a compiler
            // can warn when a new kind is not handled.
            break;
    }
    return itemPrefab;
}

ItemControllerBase* BoardManager::CreateView(ItemData* data, BoardSlot& cell, ViewKind kind) {
    const ItemViewTemplate& make = TemplateFor(kind);
    // A template is a callable that may be unset, and it may also return null. In both cases the
    // cell stays untouched and the caller gets null.
    ItemControllerBase* view = make ? make(cell.GetObject()) : nullptr;
    if (!view)
        return nullptr;
    view->Initialize(this, boardView.Get(), data, cell.GridPosition());
    // The view is made under the cell's object, so a zero local position puts it at the cell's
    // origin, whatever offset, scale or rotation the template had.
    lumi::RectTransform& rect = view->Rect();
    rect.SetLocalPosition(vectorZero);
    rect.SetLocalScale(vectorOne);
    rect.SetRotation(0);
    // The cell takes the view last, once it is fully set up. While Initialize runs, looking up
    // this cell therefore still finds it empty.
    cell.SetItem(view);
    return view;
}

// ---- Placement and removal ----

ItemControllerBase* BoardManager::SpawnItem(ItemData* data, GridPos position,
                                            std::optional<lumi::Vec2> origin) {
    // Cell, occupant and definition are all checked before anything is created, so a refused spawn
    // changes nothing and sends no signal.
    BoardSlot* cell = GetSlot(position);
    if (!cell)
        return nullptr;
    if (cell->CurrentItem()) {
        Log::Warning("Cannot spawn item at " + position.ToString() + " - slot already occupied");
        return nullptr;
    }
    if (!data) {
        Log::Error("Cannot spawn item at " + position.ToString() + " - no item definition");
        return nullptr;
    }
    const ViewKind kind = KindOf(*data);
    if (kind == ViewKind::LimitedGenerator)
        Log::Info("Spawning LIMITED generator: " + data->itemName);
    else if (kind == ViewKind::Generator)
        Log::Info("Spawning REGULAR generator: " + data->itemName);
    ItemControllerBase* view = CreateView(data, *cell, kind);
    if (!view) {
        Log::Error("No item view could be made for " + data->itemName + ": its template is missing");
        return nullptr;
    }

    // Captures nothing, so the animation may call it long after this method has returned.
    auto onShown = [] { Signals::Get<GameSignals::UpdateSlotBackgroundsSignal>().Dispatch(); };
    // An origin is what marks an item as made by a generator: it flies in from there, the use is
    // reported and one energy is spent. A caller that passes an origin must therefore not charge
    // the energy itself.
    if (origin) {
        view->PlaySpawnAnimation(*origin, onShown, true);
        Signals::Get<GeneratorUsedSignal>().Dispatch(data->itemId);
        // With no energy left the item still appears; callers that must refuse check first.
        PlayerProgress::SpendEnergy(1);
    } else {
        // Without an origin the animation starts at the view's own place, and no energy is spent.
        view->PlaySpawnAnimation(view->Rect().Position(), onShown, false);
    }
    Signals::Get<GameSignals::ItemCreatedSignal>().Dispatch(data->itemId, 1);
    Signals::Get<GameSignals::InventoryChangedSignal>().Dispatch();
    Signals::Get<ItemPlacedSignal>().Dispatch(position, data->itemId);
    Log::Info("Successfully spawned " + data->itemName + " at position " + position.ToString() +
              " (from generator: " + (origin ? "True" : "False") + ")");
    return view;
}

std::optional<GridPos> BoardManager::RandomEmptyPosition() const {
    const std::vector<GridPos> empty = GetAllEmptyPositions();
    // A full board has to stop here, since there would be no valid index to draw.
    if (empty.empty())
        return std::nullopt;
    // Relies on the upper bound being left out: with 5 empty cells the index runs from 0 to 4.
    return empty[lumi::Random::Range(0, static_cast<int>(empty.size()))];
}

bool BoardManager::TrySpawnItemAtRandomPosition(ItemData* data) {
    const std::optional<GridPos> position = RandomEmptyPosition();
    // False both for a full board and for a failed spawn. No origin is passed, so this way of
    // placing an item costs no energy.
    return position && SpawnItem(data, *position) != nullptr;
}

void BoardManager::RemoveItem(GridPos position) {
    ItemControllerBase* item = GetItem(position);
    if (!item)
        return;
    // The item can be destroyed while it shrinks. The Ref then tests as null, where a plain
    // pointer would dangle. Until the animation ends the item still occupies its cell, so nothing
    // can be spawned there.
    lumi::Ref<ItemControllerBase> shrinking(item);
    item->PlayMergeOutAnimation([this, shrinking] {
        if (!shrinking)
            return;
        // The item may have been moved while it shrank: it leaves the cell it is in now.
        if (std::optional<GridPos> now = FindItemPosition(shrinking.Get()))
            RemoveItemImmediate(*now);
    });
}

void BoardManager::RemoveItemImmediate(GridPos position) {
    BoardSlot* cell = GetSlot(position);
    ItemControllerBase* item = cell ? cell->CurrentItem() : nullptr;
    if (!item)
        return;
    lumi::Object::Destroy(&item->GetObject());
    cell->ClearItem();
    // A selection ends with its item: the frame leaves the empty cell and the toolbar lets it go.
    if (selectedSlot == cell)
        DeselectItem();
    // Sent after the cell was cleared, so a listener that counts the items no longer finds this
    // one.
    Signals::Get<GameSignals::InventoryChangedSignal>().Dispatch();
}

void BoardManager::TakeItemOff(GridPos position) {
    BoardSlot* cell = GetSlot(position);
    ItemControllerBase* item = cell ? cell->CurrentItem() : nullptr;
    if (!item)
        return;
    // The cell is free before the animation starts, unlike in RemoveItem, so another item can take
    // the place while the old view is still shrinking. From here on FindItemPosition does not find
    // the old view, and the callback destroys it directly.
    cell->ClearItem();
    Signals::Get<GameSignals::InventoryChangedSignal>().Dispatch();
    const lumi::Ref<ItemControllerBase> shrinking(item);
    item->PlayMergeOutAnimation([shrinking] {
        if (shrinking)
            lumi::Object::Destroy(&shrinking->GetObject());
    });
}

// All or nothing: the first passes only collect and count, and items are removed only after each
// requirement was found to be covered.
bool BoardManager::RemoveItemsForOrder(const Order* order) {
    if (!order || !boardView)
        return false;
    const std::vector<Order::OrderItem> wanted = order->Requirements();
    // One list for each requirement, under the same index as in wanted.
    std::vector<std::vector<ItemControllerBase*>> candidates(wanted.size());
    for (ItemControllerBase* item : GetValidItemsForOrders()) {
        for (size_t i = 0; i < wanted.size(); ++i) {
            if (item->GetItemData() && item->GetItemData()->itemId == wanted[i].itemId)
                candidates[i].push_back(item);
        }
    }
    int total = 0;
    for (size_t i = 0; i < wanted.size(); ++i) {
        total += wanted[i].quantity;
        // With 3 wanted and 2 on the board the order fails here, before anything was removed.
        // Items with effects were left out of the lists, so they do not help to reach the number.
        if (static_cast<int>(candidates[i].size()) < wanted[i].quantity) {
            Log::Error("Not enough valid items for order! Need " + std::to_string(wanted[i].quantity) +
                       " of " + wanted[i].itemId);
            return false;
        }
    }
    for (size_t i = 0; i < wanted.size(); ++i) {
        for (int n = 0; n < wanted[i].quantity; ++n) {
            // Removal works on cells, so the item's present cell is looked up first. The
            // candidates are in board order, column by column from x = 0, and the earliest ones
            // are used up.
            if (std::optional<GridPos> position = FindItemPosition(candidates[i][n]))
                RemoveItemImmediate(*position);
        }
    }
    Log::Info("Removed " + std::to_string(total) + " items for order " + order->orderId);
    Signals::Get<GameSignals::InventoryChangedSignal>().Dispatch();
    return true;
}

// ---- Selection ----

bool BoardManager::SelectItem(ItemData* data, GridPos position) {
    BoardSlot* cell = GetSlot(position);
    if (!cell)
        return false;
    // True means the cell was selected already, which callers use to tell a second tap from a
    // first. A first tap selects and returns false, and so does a position without a cell.
    if (selectedSlot == cell)
        return true;
    ForceSelectItem(data, position);
    return false;
}

void BoardManager::ForceSelectItem(ItemData* data, GridPos position) {
    BoardSlot* cell = GetSlot(position);
    if (!cell)
        return;
    selectedSlot = cell;
    // A cell can only come from the board view, so boardView needs no test of its own here.
    boardView->SelectSlot(cell);
    Signals::Get<GameSignals::ItemSelectedSignal>().Dispatch(data, position);
}

void BoardManager::DeselectItem() {
    selectedSlot.Reset();
    if (boardView)
        boardView->DeselectSlot();
    // Listeners learn of the end of a selection through the same signal, with a null definition.
    // It is sent even when nothing was selected.
    Signals::Get<GameSignals::ItemSelectedSignal>().Dispatch(nullptr, deselectPosition);
}

BoardSlot* BoardManager::SelectedSlot() const {
    return selectedSlot.Get();
}

// ---- Moves ----

bool BoardManager::TryMoveItem(GridPos from, GridPos to) {
    BoardSlot* source = GetSlot(from);
    BoardSlot* target = GetSlot(to);
    ItemControllerBase* item = source ? source->CurrentItem() : nullptr;
    // Only a move into a free cell is done here; an occupied target is refused, and nothing has
    // changed by then.
    if (!item || !target || target->CurrentItem() || from == to)
        return false;
    // The source is cleared before the target is filled, so the item is never in two cells, and it
    // knows its new position by the time the target takes it.
    source->ClearItem();
    item->UpdateBoardPosition(to);
    target->SetItem(item);
    Signals::Get<GameSignals::ItemMovedSignal>().Dispatch();
    Signals::Get<GameSignals::UpdateSlotBackgroundsSignal>().Dispatch();
    // The selection follows the item: unless the target cell was selected already, it becomes the
    // selected one.
    SelectItem(item->GetItemData(), to);
    return true;
}

// ---- Queries ----

BoardSlot* BoardManager::GetSlot(GridPos position) const {
    return boardView ? boardView->GetSlot(position) : nullptr;
}

ItemControllerBase* BoardManager::GetItem(GridPos position) const {
    BoardSlot* cell = GetSlot(position);
    return cell ? cell->CurrentItem() : nullptr;
}

ItemControllerBase* BoardManager::GetItemAtPosition(GridPos position) const {
    return GetItem(position);
}

bool BoardManager::IsPositionEmpty(GridPos position) const {
    BoardSlot* cell = GetSlot(position);
    // A position off the board has no cell and counts as not empty, so code looking for room never
    // picks it.
    return cell && !cell->CurrentItem();
}

bool BoardManager::IsValidPosition(GridPos position) const {
    return boardView && boardView->IsPositionValid(position);
}

std::vector<GridPos> BoardManager::GetAllEmptyPositions() const {
    std::vector<GridPos> empty;
    for (int x = 0; x < BoardWidth(); ++x) {
        for (int y = 0; y < BoardHeight(); ++y) {
            if (IsPositionEmpty({x, y}))
                empty.push_back({x, y});
        }
    }
    return empty;
}

std::vector<ItemControllerBase*> BoardManager::GetAllItems() const {
    std::vector<ItemControllerBase*> items;
    if (!boardView)
        return items;
    for (int x = 0; x < BoardWidth(); ++x) {
        for (int y = 0; y < BoardHeight(); ++y) {
            if (ItemControllerBase* item = GetItem({x, y}))
                items.push_back(item);
        }
    }
    return items;
}

std::vector<ItemControllerBase*> BoardManager::GetValidItemsForOrders() const {
    std::vector<ItemControllerBase*> items = GetAllItems();
    // Works on the copied list, so the board itself is not touched. An item that has effects
    // cannot be used for an order.
    std::erase_if(items, [](ItemControllerBase* item) { return item->HasEffects(); });
    return items;
}

// Searches the cells instead of asking the item, so the answer is where the board really holds it.
// An item that was taken off but is still shrinking gives no position.
std::optional<GridPos> BoardManager::FindItemPosition(const ItemControllerBase* item) const {
    if (!item || !boardView)
        return std::nullopt;
    for (int x = 0; x < BoardWidth(); ++x) {
        for (int y = 0; y < BoardHeight(); ++y) {
            if (GetItem({x, y}) == item)
                return GridPos{x, y};
        }
    }
    return std::nullopt;
}
