#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "game/board/views/ItemControllerBase.h"

namespace lumi {
class Object;
class TextBase;
}  // namespace lumi

class LockedSlotItemData;

// The placeholder of a locked cell: the player level it names under a lock, at reduced opacity.
// It cannot be dragged, selected or merged with; a tap shakes it and flashes it red. A locked cell
// stays locked whatever the player's level.
class LockedSlotItemController : public ItemControllerBase, public lumi::IPointerClickHandler {
public:
    // The level the cell needs, in Persian as every text the player reads.
    static constexpr const char* kLevelText = "سطح {0}";

    // Set by the template.
    lumi::Ref<lumi::Object> lockOverlay;
    lumi::Ref<lumi::TextBase> levelRequirementText;  // kLevelText

    void Initialize(BoardManager* boardManager, BoardView* boardView, ItemData* itemData,
                    GridPos position) override;

    void HandlePointerDown(lumi::PointerEventData&) override {}
    void HandleDrag(lumi::PointerEventData&) override {}
    void HandleDragEnd(lumi::PointerEventData&) override {}
    bool CanMergeWith(const ItemControllerBase&) const override { return false; }

    // Logs the unlock message and plays the locked feedback; the cell is not selected.
    virtual void HandleClick(lumi::PointerEventData& event);

private:
    void OnPointerClick(lumi::PointerEventData& event) final { HandleClick(event); }
    void SetupLockDisplay();
    void PlayLockedFeedback();

    LockedSlotItemData* lockedData = nullptr;
};
