#pragma once

#include "engine/ui/PointerEvents.h"
#include "game/board/views/ItemControllerBase.h"

// The plain mergeable item: the base view and a tap that selects it.
class NormalItemController : public ItemControllerBase, public lumi::IPointerClickHandler {
public:
    // A first tap selects the item (with the select sound); a second tap does nothing.
    virtual void HandleClick(lumi::PointerEventData& event);
    // Tints the picture yellow, or back to white.
    void Highlight(bool on);

private:
    void OnPointerClick(lumi::PointerEventData& event) final { HandleClick(event); }
};
