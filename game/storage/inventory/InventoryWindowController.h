#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/window/WindowController.h"

namespace lumi {
class Button;
class Object;
}  // namespace lumi

class BoardManager;
class InventorySlot;
class ItemData;

// The inventory window ("InventoryWindow"): a fixed set of places, place i showing the stored
// item at inventory index i. A tap on an item puts it back on a random free cell of the board
// with its effects; when the board has no room nothing changes.
class InventoryWindowController : public lumi::WindowController {
public:
    using SlotTemplate = std::function<InventorySlot*(lumi::Object& parent)>;
    using PlacementCallback = std::function<void(bool success)>;

    InventoryWindowController(SlotTemplate slotPrefab, lumi::Object* container, lumi::Button* closeBtn);

    SlotTemplate _inventorySlotPrefab;
    lumi::Ref<lumi::Object> _container;  // the places go under it
    lumi::Ref<lumi::Button> _closeBtn;
    int _maxSlots = 10;
    lumi::Ref<BoardManager> _boardManager;  // the scene's board manager when not set

    // Asks the board to take the stored item at that index back; the answer goes to the callback.
    void RequestItemPlacement(ItemData* definition, int inventoryIndex, const PlacementCallback& callback);

    const std::vector<lumi::Ref<InventorySlot>>& Slots() const { return _fixedSlots; }

protected:
    void Awake() override;
    void OnPropertiesSet() override { OnInitialize(); }
    void RemoveListeners() override { DetachSlots(); }

private:
    void OnInitialize();
    void CreateFixedSlots();
    void RefreshInventorySlots();
    void RegisterFirstSlot() const;
    void DetachSlots();
    void HandleSlotClicked(ItemData* definition, int inventoryIndex);
    void OnItemPlacementResult(bool success, int inventoryIndex);
    void OnCloseClicked();
    BoardManager* Board();

    std::vector<lumi::Ref<InventorySlot>> _fixedSlots;
    bool _slotsInitialized = false;
};
