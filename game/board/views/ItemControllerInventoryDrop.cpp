// A dragged item released over the inventory button goes into the inventory with its effects;
// one the inventory refuses is back in its cell at once.
#include "game/board/grid/BoardManager.h"
#include "game/board/grid/BoardView.h"
#include "game/board/views/ItemControllerBase.h"
#include "game/storage/inventory/InventoryButton.h"

bool ItemControllerBase::ReleaseOnInventoryButton(const lumi::PointerEventData& event) {
    BoardView* view = View();
    InventoryButton* button = view ? view->_inventoryButton.Get() : nullptr;
    if (!button || !button->AcceptsDropAt(event.position))
        return false;
    // Seated back in its cell first, so that a stored item shrinks out there.
    EndDrag();
    const GridPos position = boardPosition_;
    lumi::Ref<BoardManager> board = _boardManager;
    button->HandleItemDrop(
        this,
        [board, position] {
            if (board)
                board->RemoveStoredItem(position);
        },
        [this] { ReturnToOriginalPosition(); });
    return true;
}
