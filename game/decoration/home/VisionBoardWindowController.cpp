/*
 * Fills the board's list from the decoration data and turns a tap on a card into a change of room.
 * InitializeRoomList runs when the window's properties are set, and it replaces whatever cards
 * were there. Each card reports its tap to OnRoomSelected, which stores the choice, marks the
 * cards and asks the RoomManager to switch. RefreshRoomList only redraws the cards in _roomItems,
 * so a change in the set of rooms needs InitializeRoomList.
 */
#include "game/decoration/home/VisionBoardWindowController.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "game/board/audio/AudioManager.h"
#include "game/decoration/home/VisionBoardRoomItem.h"
#include "game/decoration/manager/DecorationManager.h"
#include "game/decoration/manager/RoomSelectionManager.h"
#include "game/decoration/view/RoomManager.h"

namespace {

void Click() {
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySFX(AudioID::ButtonClick);
}

}  // namespace

void VisionBoardWindowController::InitializeRoomList() {
    _roomItems.clear();
    if (_roomListContent) {
        // Walking forward by index relies on Destroy leaving the child list as it is until the
        // loop ends.
        for (int i = 0; i < _roomListContent->ChildCount(); ++i)
            lumi::Object::Destroy(_roomListContent->Child(i));
    }
    _currentSelectedRoomId = RoomSelectionManager::GetSelectedRoomId();
    const DecorationManager* decorations = DecorationManager::Instance();
    // Without a DecorationManager the board opens with no cards, but its close button is still
    // wired below.
    const std::vector<RoomRuntimeData*> rooms =
        decorations ? decorations->GetRoomsByUnlockLevel() : std::vector<RoomRuntimeData*>{};
    int separators = 0;
    for (size_t i = 0; i < rooms.size() && _roomListContent && _roomItemPrefab; ++i) {
        lumi::Object* card = _roomItemPrefab(*_roomListContent);
        auto* item = card ? card->GetComponent<VisionBoardRoomItem>() : nullptr;
        if (!item)
            continue;
        item->Initialize(*rooms[i], rooms[i]->Definition->roomId == _currentSelectedRoomId);
        item->OnRoomSelected.Add(this, [this](const std::string& id) { OnRoomSelected(id); });
        _roomItems.emplace_back(item);
        // Skipped after the last room: three rooms get separators after indexes 0 and 1.
        if (i + 1 < rooms.size() && _separatorPrefab) {
            if (lumi::Object* separator = _separatorPrefab(*_roomListContent)) {
                separator->SetName(lumi::Format("Separator_{0}", i));
                ++separators;
            }
        }
    }
    lumi::Log::Info(lumi::Format("Initialized vision board with {0} rooms and {1} separators",
                                 _roomItems.size(), rooms.empty() ? 0 : rooms.size() - 1));
    if (_closeButton) {
        // Earlier listeners go first, so that running this again does not make one tap close the
        // window twice.
        _closeButton->OnClick().RemoveAllListeners();
        _closeButton->OnClick().AddListener([this] { OnCloseButtonClicked(); });
    }
}

void VisionBoardWindowController::OnRoomSelected(const std::string& roomId) {
    Click();
    _currentSelectedRoomId = roomId;
    RoomSelectionManager::SetSelectedRoomId(roomId);
    // Goes over all cards, so the mark leaves the old choice in the same pass that sets the new
    // one.
    for (const lumi::Ref<VisionBoardRoomItem>& item : _roomItems) {
        if (item)
            item->SetSelected(item->RoomId() == roomId);
    }
    lumi::Log::Info("Room selected: " + roomId);
    // With no RoomManager in the scene the choice is still stored; only the switch is skipped.
    if (RoomManager* view = GetObject().GetScene().FindFirst<RoomManager>())
        view->SwitchToRoom(roomId);
}

void VisionBoardWindowController::RefreshRoomList() {
    for (const lumi::Ref<VisionBoardRoomItem>& item : _roomItems) {
        if (item)
            item->RefreshDisplay();
    }
}

void VisionBoardWindowController::OnCloseButtonClicked() {
    Click();
    CloseRequest(this);
}
