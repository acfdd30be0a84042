/*
 * Draws one room's card and reports when it is chosen. Initialize stores the room's id, hooks the
 * listeners and draws; later draws and clicks look the room up by that id, so no pointer to room
 * data is kept. The card does not watch for changes: its owner has to call RefreshDisplay or
 * SetSelected after a purchase, an unlock or a new selection. The name takes a separate path, from
 * the localizer's listener into the text.
 */
#include "game/decoration/home/VisionBoardRoomItem.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedString.h"
#include "engine/ui/RtlText.h"
#include "engine/ui/Slider.h"
#include "game/decoration/home/RoomProgress.h"
#include "game/decoration/manager/DecorationManager.h"

std::string VisionBoardRoomItem::UnlockText(int level) {
    return lumi::Format("از سطح {0} باز می‌شود", level);
}

RoomRuntimeData* VisionBoardRoomItem::RoomData() const {
    const DecorationManager* decorations = DecorationManager::Instance();
    return decorations && !roomId_.empty() ? decorations->GetRoomData(roomId_) : nullptr;
}

// May be called again to show another room: the -1 checks keep a second call from adding the
// listeners twice, which would raise OnRoomSelected twice for one click.
void VisionBoardRoomItem::Initialize(const RoomRuntimeData& room, bool isSelected) {
    roomId_ = room.Definition->roomId;
    _isSelected = isSelected;
    if (_selectButton && clickListener_ == -1)
        clickListener_ = _selectButton->OnClick().AddListener([this] { OnSelectButtonClicked(); });
    if (!_localizedRoomName)
        _localizedRoomName = GetObject().AddComponent<lumi::LocalizedString>();
    // Hooked up before the reference is set, so a name delivered during that call is not missed.
    if (nameListener_ == -1)
        nameListener_ = _localizedRoomName->AddValueChangedListener(
            [this](const std::string& t) { OnRoomNameLocalized(t); });
    _localizedRoomName->SetReference("ItemUI", roomId_);
    RefreshDisplay();
}

// Both handlers capture `this`, so they must be removed before the card goes, or a later click or
// language change would call into a dead object.
void VisionBoardRoomItem::OnDestroy() {
    if (_selectButton && clickListener_ != -1)
        _selectButton->OnClick().RemoveListener(clickListener_);
    if (_localizedRoomName && nameListener_ != -1)
        _localizedRoomName->RemoveValueChangedListener(nameListener_);
}

void VisionBoardRoomItem::OnRoomNameLocalized(const std::string& text) {
    if (_roomNameText)
        _roomNameText->SetText(text);
}

void VisionBoardRoomItem::RefreshDisplay() {
    const RoomRuntimeData* room = RoomData();
    if (!room)
        return;
    // The room's own picture comes first, then the default; with neither, the present sprite
    // stays.
    if (_roomThumbnail) {
        if (!room->Definition->thumbnail.empty())
            _roomThumbnail->SetSprite(room->Definition->thumbnail);
        else if (!_defaultThumbnail.empty())
            _roomThumbnail->SetSprite(_defaultThumbnail);
    }
    const RoomProgress progress = RoomProgress::Of(*room);
    const bool locked = !room->IsUnlocked;
    // A locked room shows the level it opens at where the progress would be.
    if (_progressBar) {
        // The value is set even while the bar is hidden.
        _progressBar->SetValueWithoutNotify(progress.Share());
        _progressBar->GetObject().SetActive(!locked);
    }
    if (_progressText) {
        _progressText->SetText(progress.Text());
        _progressText->GetObject().SetActive(!locked);
    }
    if (_lockedOverlay)
        _lockedOverlay->SetActive(locked);
    if (_unlockLevelText) {
        _unlockLevelText->SetText(UnlockText(room->Definition->unlockLevel));
        _unlockLevelText->GetObject().SetActive(locked);
    }
    if (_selectButton)
        _selectButton->SetInteractable(!locked);
    if (_selectedIndicator)
        _selectedIndicator->SetActive(!locked && _isSelected);
    // A room without decorations has share 0 and never gets the mark; 10 of 10 gives 1 and does.
    if (_completedIndicator)
        _completedIndicator->SetActive(!locked && progress.Share() >= 1);
    UpdateVisualColors(locked);
}

// Changes this card alone; the owner has to deselect the previous one.
void VisionBoardRoomItem::SetSelected(bool selected) {
    _isSelected = selected;
    RefreshDisplay();
}

void VisionBoardRoomItem::UpdateVisualColors(bool isLocked) {
    if (_roomThumbnail)
        _roomThumbnail->SetColor(isLocked ? _lockedColor : lumi::Color::White());
    // Locked wins over selected, so a locked card stays grey even if it is the selected one.
    if (_roomNameText)
        _roomNameText->SetColor(isLocked ? _lockedColor : _isSelected ? _selectedColor : _unlockedColor);
    if (_progressText)
        _progressText->SetColor(isLocked ? _lockedColor : _unlockedColor);
}

void VisionBoardRoomItem::OnSelectButtonClicked() {
    const RoomRuntimeData* room = RoomData();
    if (!room)
        return;
    // Checked here as well as through the disabled button, because this method is public and can
    // be called directly.
    if (room->IsUnlocked)
        OnRoomSelected.Invoke(roomId_);
    else
        lumi::Log::Info(lumi::Format("Room {0} is locked until Level {1}", room->Definition->roomName,
                                     room->Definition->unlockLevel));
}
