/*
 * Shows a locked cell: setup dims the picture and writes the required level, and a click logs the
 * unlock message and answers with a shake and a red flash. Both depend on the cast made in
 * Initialize; with item data of another class lockedData is null, and neither does anything.
 */
#include "game/board/views/LockedSlotItemController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/text/Format.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextBase.h"
#include "game/board/items/LockedSlotItemData.h"
#include "game/board/views/ItemShake.h"

using lumi::Color;

void LockedSlotItemController::Initialize(BoardManager* boardManager, BoardView* boardView,
                                          ItemData* itemData, GridPos position) {
    // The base comes first because it fetches the image that SetupLockDisplay dims.
    ItemControllerBase::Initialize(boardManager, boardView, itemData, position);
    lockedData = dynamic_cast<LockedSlotItemData*>(itemData);
    SetupLockDisplay();
}

void LockedSlotItemController::SetupLockDisplay() {
    if (!lockedData)
        return;
    // The picture is dimmed rather than the whole view, whose opacity the pop-in and merge-in
    // animations set back to full; the lock and the level stay clear.
    if (lumi::Image* image = ItemImage())
        image->SetAlpha(0.7f);
    if (levelRequirementText)
        levelRequirementText->SetText(lumi::Format(kLevelText, lockedData->requiredPlayerLevel));
    if (lockOverlay)
        lockOverlay->SetActive(true);
}

void LockedSlotItemController::HandleClick(lumi::PointerEventData& /*event*/) {
    if (!lockedData)
        return;
    lumi::Log::Info(lumi::Format(lockedData->unlockMessage, lockedData->requiredPlayerLevel));
    PlayLockedFeedback();
}

void LockedSlotItemController::PlayLockedFeedback() {
    ShakeItem(Rect(), {3, 0}, 0.05f, 3);

    lumi::Image* image = ItemImage();
    if (!image)
        return;
    // The image may be destroyed before the flash ends, so both callbacks hold a Ref and test it.
    lumi::Ref<lumi::Image> flashing(image);
    // Taken with its alpha, so the end of the flash restores the dimming too. From an alpha of 0.7
    // towards the opaque red, halfway is 0.85.
    const Color recorded = image->GetColor();
    const Color red{1, 0, 0, 1};
    lumi::Tween::Value<float>(0.f, 1.f, 0.2f,
                              [flashing, recorded, red](float value) {
                                  const float t = std::clamp(value, 0.f, 1.f);
                                  if (flashing)
                                      flashing->SetColor(Color::Lerp(recorded, red, t));
                              })
        .SetLoops(1, lumi::LoopType::Yoyo)
        .SetTarget(&GetObject())
        .OnComplete([flashing, recorded] {
            // Sets the recorded colour exactly, whatever value the last tween step left.
            if (flashing)
                flashing->SetColor(recorded);
        });
}
