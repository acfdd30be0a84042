/*
 * Turns a tap on a plain item into a selection request to the board, and tints its picture on
 * demand.
 */
#include "game/board/views/NormalItemController.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/board/audio/AudioManager.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/grid/BoardView.h"

void NormalItemController::HandleClick(lumi::PointerEventData& /*event*/) {
    lumi::Log::Info("item clicked - attempting to select");
    BoardManager* board = Board();
    BoardView* view = View();
    if (!board || !view)
        return;
    // The cell is worked out from where the view stands at the moment of the tap, not from a
    // stored position.
    const GridPos position = view->GetGridPosition(Rect().Position());
    if (!board->SelectItem(GetItemData(), position)) {
        if (AudioManager* audio = AudioManager::Instance())
            audio->PlaySFX(AudioID::Select);
    }
}

void NormalItemController::Highlight(bool on) {
    // Either branch overwrites the colour outright, so turning the highlight off does not bring
    // back an earlier tint.
    if (lumi::Image* image = ItemImage())
        image->SetColor(on ? lumi::Color{1, 0.92156863f, 0.015686275f, 1} : lumi::Color::White());
}
