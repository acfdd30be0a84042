#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/signal/Signal.h"
#include "game/board/grid/GridPos.h"

class ItemData;
class ItemControllerBase;
struct Order;
struct EffectSaveData;
class LevelUpWindowProperties;
class DialogueWindowProps;

// Why the off-board inventory refused an item.
enum class InventoryAddFailReason { Full, InvalidItem };

// The signals shared across the game. Definitions (ItemData) are shared instances, so they
// travel as pointers; none means "nothing" (for example no selection).
class GameSignals {
public:
    // The counts of items on the board were recomputed.
    struct InventoryRefreshedSignal : lumi::Signal<> {};
    // An item came into being on the board (item id, count 1).
    struct ItemCreatedSignal : lumi::Signal<std::string, int> {};
    // The items on the board or their effects changed.
    struct InventoryChangedSignal : lumi::Signal<> {};
    // Two items merged (first id, second id, result id).
    struct ItemMergedSignal : lumi::Signal<std::string, std::string, std::string> {};
    // Asks the board to remove the item at that cell, animated, and clear the selection.
    struct RemoveItemFromBoardSignal : lumi::Signal<GridPos> {};
    // The selection changed; a null definition means nothing is selected.
    struct ItemSelectedSignal : lumi::Signal<ItemData*, GridPos> {};
    struct HideWindowSignal : lumi::Signal<std::string> {};
    struct ShowWindowSignal : lumi::Signal<std::string> {};
    struct OpenDialogueWindowSignal : lumi::Signal<std::shared_ptr<DialogueWindowProps>> {};
    struct OpenItemInfoWindowSignal : lumi::Signal<ItemData*> {};
    struct OpenInventoryWindowSignal : lumi::Signal<> {};
    struct CoinsChangedSignal : lumi::Signal<int> {};
    struct GemsChangedSignal : lumi::Signal<int> {};
    struct EnergyChangedSignal : lumi::Signal<int> {};
    // The stored level was set (level, total XP).
    struct LevelChangedSignal : lumi::Signal<int, int> {};
    // The XP total changed (total XP, XP threshold of the next level).
    struct XPChangedSignal : lumi::Signal<int, int> {};
    struct StatusBarUpdateSignal : lumi::Signal<> {};
    // Play a status-bar animation ("energy").
    struct StatusBarAnimateSignal : lumi::Signal<std::string> {};
    // The off-board inventory changed.
    struct InventorySystemChangedSignal : lumi::Signal<> {};
    struct InventoryCapacityChangedSignal : lumi::Signal<int> {};
    struct InventoryAddFailedSignal : lumi::Signal<ItemData*, InventoryAddFailReason> {};
    struct InventoryRemoveFailedSignal : lumi::Signal<ItemData*> {};
    struct ItemAddedToInventorySignal : lumi::Signal<ItemData*, std::vector<EffectSaveData>> {};
    struct ItemRemovedFromInventorySignal : lumi::Signal<ItemData*> {};
    struct InventoryTimedItemsUpdatedSignal : lumi::Signal<> {};
    struct OrderCompletedSignal : lumi::Signal<std::shared_ptr<Order>> {};
    struct OrdersRefreshedForNewLevelSignal : lumi::Signal<std::vector<std::shared_ptr<Order>>> {};
    // Opens the level-up window for a level reached.
    struct LevelUpSignal : lumi::Signal<std::shared_ptr<LevelUpWindowProperties>> {};
    // The player reached a new level (rooms and decorations unlock); the stored level is still the old one.
    struct PlayerLevelUpSignal : lumi::Signal<int> {};
    // An item moved from one cell to another (the board differs from its saved form).
    struct ItemMovedSignal : lumi::Signal<> {};
    struct UpdateSlotBackgroundsSignal : lumi::Signal<> {};
    struct GeneratorCooldownUpdateSignal : lumi::Signal<GridPos, float> {};
    struct GeneratorCooldownCompleteSignal : lumi::Signal<GridPos> {};
    struct SeasonPassStarsEarnedSignal : lumi::Signal<int, std::shared_ptr<Order>> {};
    struct RoomChangedSignal : lumi::Signal<> {};
    // An item view started (true) or ended (false) a drag.
    struct ItemDragStateChangedSignal : lumi::Signal<ItemControllerBase*, bool> {};
};
