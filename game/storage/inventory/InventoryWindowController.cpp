/*
 * Shows the stored items in a fixed set of places and moves a tapped one back to the board.
 * OnInitialize runs each time the window's properties are set: it makes the places on the first
 * run and from then on only refills them. A tap goes from the slot's OnSlotClicked through
 * HandleSlotClicked and RequestItemPlacement to the board, and the answer comes back to
 * OnItemPlacementResult, which refreshes the places after a success. The inventory index is what
 * links place, stored item and board move.
 */
#include "game/storage/inventory/InventoryWindowController.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/signal/Signal.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "game/board/GameSignals.h"
#include "game/board/audio/AudioManager.h"
#include "game/board/grid/BoardManager.h"
#include "game/screens/ui/UITargetRegistry.h"
#include "game/storage/inventory/InventoryItemInstance.h"
#include "game/storage/inventory/InventorySlot.h"
#include "game/screens/tutorial/TutorialManager.h"
#include "game/storage/inventory/InventorySystem.h"

using lumi::Log;

InventoryWindowController::InventoryWindowController(SlotTemplate slotPrefab, lumi::Object* container,
                                                     lumi::Button* closeBtn)
    : _inventorySlotPrefab(std::move(slotPrefab)), _container(container), _closeBtn(closeBtn) {}

void InventoryWindowController::Awake() {
    if (_closeBtn)
        _closeBtn->OnClick().AddListener([this] { OnCloseClicked(); });
    Board();
}

// Keeps a board that was set beforehand and otherwise looks one up whenever the reference is
// empty, so a board missing during Awake can still be found at the first tap. Gives null when
// there is none.
BoardManager* InventoryWindowController::Board() {
    if (!_boardManager)
        _boardManager = BoardManager::Instance();
    return _boardManager.Get();
}

void InventoryWindowController::OnInitialize() {
    if (!_slotsInitialized)
        CreateFixedSlots();
    RefreshInventorySlots();
    RegisterFirstSlot();
    // Told last, when the places are filled and the first one is registered as a target.
    if (TutorialManager* tutorial = TutorialManager::Instance())
        tutorial->SetGameState("InventoryWindowOpened", true);
}

void InventoryWindowController::CreateFixedSlots() {
    // Has to come before the clear below, since it finds the slots to unhook through _fixedSlots.
    DetachSlots();
    if (lumi::Object* container = _container.Get()) {
        for (int i = 0; i < container->ChildCount(); ++i)
            lumi::Object::Destroy(container->Child(i));
    }
    _fixedSlots.clear();
    if (_container && _inventorySlotPrefab) {
        for (int i = 0; i < _maxSlots; ++i) {
            InventorySlot* slot = _inventorySlotPrefab(*_container);
            // A place that could not be made leaves no gap: if one of ten fails, the other nine
            // take the indexes 0 to 8.
            if (!slot)
                continue;
            // The this passed first is also the key by which DetachSlots takes the listener off
            // again.
            slot->OnSlotClicked.Add(
                this, [this](ItemData* definition, int index) { HandleSlotClicked(definition, index); });
            _fixedSlots.emplace_back(slot);
        }
    }
    _slotsInitialized = true;
    Log::Info(lumi::Format("Created {0} fixed inventory slots", _fixedSlots.size()));
}

// Place i shows the stored item at index i, so a tap hands the board the same index. A stored
// item whose definition is gone shows as an empty place and cannot be tapped.
void InventoryWindowController::RefreshInventorySlots() {
    int filled = 0;
    for (int i = 0; i < static_cast<int>(_fixedSlots.size()); ++i) {
        InventorySlot* slot = _fixedSlots[i].Get();
        if (!slot)
            continue;
        const InventoryItemInstance* stored = InventorySystem::GetItemInstanceAt(i);
        ItemData* definition = stored ? stored->GetItemData() : nullptr;
        if (definition) {
            slot->SetItem(definition, i, false);
            ++filled;
        } else {
            slot->SetEmpty();
        }
    }
    Log::Info(lumi::Format("Refreshed inventory: {0}/{1} slots filled", filled, _maxSlots));
}

void InventoryWindowController::RegisterFirstSlot() const {
    UITargetRegistry* registry = UITargetRegistry::Instance();
    // The target is the first place itself, whether or not an item lies in it.
    if (registry && !_fixedSlots.empty() && _fixedSlots.front())
        registry->RegisterTarget("FirstInventoryItem", &_fixedSlots.front()->GetObject());
}

void InventoryWindowController::DetachSlots() {
    for (const lumi::Ref<InventorySlot>& slot : _fixedSlots) {
        if (slot)
            slot->OnSlotClicked.Remove(this);
    }
}

void InventoryWindowController::HandleSlotClicked(ItemData* definition, int inventoryIndex) {
    RequestItemPlacement(definition, inventoryIndex, [this, inventoryIndex](bool success) {
        OnItemPlacementResult(success, inventoryIndex);
    });
}

void InventoryWindowController::RequestItemPlacement(ItemData* /*definition*/, int inventoryIndex,
                                                     const PlacementCallback& callback) {
    // The index alone picks the item; a missing board counts as a refusal.
    BoardManager* board = Board();
    const bool placed = board && board->TryMoveItemFromInventoryToBoard(inventoryIndex);
    if (callback)
        callback(placed);
}

void InventoryWindowController::OnItemPlacementResult(bool success, int inventoryIndex) {
    if (!success) {
        Log::Info("Could not place item on board - no empty spaces available");
        return;
    }
    lumi::Signals::Get<GameSignals::InventorySystemChangedSignal>().Dispatch();
    Log::Info(lumi::Format("InventoryWindowController: Item at index {0} restored to board", inventoryIndex));
    // The places exist by now, so this refills them and gives each its index anew after the
    // inventory lost an entry.
    OnInitialize();
}

void InventoryWindowController::OnCloseClicked() {
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySFX(AudioID::ButtonClick);
    RequestClose();
}
