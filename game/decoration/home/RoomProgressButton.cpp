/*
 * Decides which face the home's progress button shows and what a tap on it does. Start, a
 * purchase, an unlocked room, a changed selection and the end of a room switch all lead to
 * RefreshButtonState, which looks the room up again, counts it and picks one of the three modes.
 * Between refreshes only the room's id is kept, never a pointer to its data. A tap makes its own
 * check and either starts the switch routine or asks for the vision board by signal.
 */
#include "game/decoration/home/RoomProgressButton.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Waits.h"
#include "engine/signal/Signal.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/LocalizedString.h"
#include "engine/ui/RtlText.h"
#include "engine/ui/Slider.h"
#include "game/board/GameSignals.h"
#include "game/board/audio/AudioManager.h"
#include "game/decoration/manager/DecorationManager.h"
#include "game/decoration/manager/RoomSelectionManager.h"
#include "game/decoration/view/RoomManager.h"
#include "game/effects/particles/EffectManager.h"
#include "game/screens/windows/ScreenIds.h"

namespace {

constexpr const char* kMoveOnCaption = "اتاق کامل شد! برو به اتاق بعدی:";
// {0} takes the next room's unlock level; the room's name stands in its own text under the
// caption, hence the colon.
constexpr const char* kLockedCaption = "اتاق کامل شد! در سطح {0} باز می‌شود:";

}  // namespace

void RoomProgressButton::Start() {
    RefreshButtonState();
}

void RoomProgressButton::AddListeners() {
    if (_roomButton)
        clickListener_ = _roomButton->OnClick().AddListener([this] { OnButtonClicked(); });
    // These subscriptions are keyed by `this`, while the button's is keyed by the returned id, so
    // each needs its own way of removal below.
    if (DecorationManager* decorations = DecorationManager::Instance()) {
        decorations->OnDecorationPurchased.Add(
            this, [this](const DecorationRuntimeData& d) { OnDecorationPurchased(d); });
        // A level that opens the next room changes what the prompt offers.
        decorations->OnRoomUnlocked.Add(this, [this](RoomRuntimeData*) { RefreshButtonState(); });
    }
}

void RoomProgressButton::RemoveListeners() {
    // -1 means that no click listener was ever added.
    if (_roomButton && clickListener_ != -1)
        _roomButton->OnClick().RemoveListener(clickListener_);
    if (DecorationManager* decorations = DecorationManager::Instance()) {
        decorations->OnDecorationPurchased.Remove(this);
        decorations->OnRoomUnlocked.Remove(this);
    }
}

// Polls the selection, so a room chosen elsewhere shows up here without a signal. The refresh
// stores the id before it looks for the room, so an id without data is not tried again every
// frame.
void RoomProgressButton::Update() {
    if (RoomSelectionManager::GetSelectedRoomId() != _currentRoomId)
        RefreshButtonState();
}

// Finds the neighbour in unlock order: with rooms at levels 1, 5 and 9, the one at 5 gives the one
// at 9, and the one at 9 gives null. The search compares pointers, so `currentRoom` must be the
// manager's own object; a copy would never be found.
RoomRuntimeData* RoomProgressButton::GetNextRoom(const RoomRuntimeData* currentRoom) const {
    const DecorationManager* decorations = DecorationManager::Instance();
    if (!decorations || !currentRoom)
        return nullptr;
    const std::vector<RoomRuntimeData*> rooms = decorations->GetRoomsByUnlockLevel();
    auto it = std::find(rooms.begin(), rooms.end(), currentRoom);
    // The end check comes before the step, as moving past end() is undefined.
    return it != rooms.end() && it + 1 != rooms.end() ? *(it + 1) : nullptr;
}

void RoomProgressButton::SetActive(const lumi::Ref<lumi::Object>& object, bool active) const {
    if (object)
        object->SetActive(active);
}

void RoomProgressButton::RefreshButtonState() {
    _currentRoomId = RoomSelectionManager::GetSelectedRoomId();
    const DecorationManager* decorations = DecorationManager::Instance();
    const RoomRuntimeData* room = decorations ? decorations->GetRoomData(_currentRoomId) : nullptr;
    if (!room)
        return;
    const RoomProgress progress = RoomProgress::Of(*room);
    const RoomRuntimeData* next = GetNextRoom(room);
    // With 3 of 10 bought the share is 0.3 and progress is shown. At 10 of 10, a next room at 2 of
    // 8 is offered, while one at 8 of 8, or none, gives the all-complete face. A room without
    // decorations has share 0 and stays in progress mode as 0/0.
    if (progress.Share() < 1)
        ShowProgressMode(*room, progress);
    else if (next && !RoomProgress::Of(*next).IsComplete())
        ShowNextRoomMode(*room, *next);
    else
        ShowAllCompleteMode(*room, progress);
}

void RoomProgressButton::ShowProgressMode(const RoomRuntimeData& room, const RoomProgress& progress) {
    SetActive(_nextRoomPrompt, false);
    SetActive(_allCompletePrompt, false);
    ShowProgressParts(true);
    // Sets the fill without telling the slider's change listeners, since this is display and not
    // input.
    if (_progressFill)
        _progressFill->SetValueWithoutNotify(progress.Share());
    if (_progressText)
        _progressText->SetText(progress.Text());
    if (_lSECurrentRoom)
        _lSECurrentRoom->SetKey(room.Definition->roomId);
}

// The fill, the count and the room's name, shown or hidden together.
void RoomProgressButton::ShowProgressParts(bool shown) const {
    if (_progressFill)
        _progressFill->GetObject().SetActive(shown);
    if (_progressText)
        _progressText->GetObject().SetActive(shown);
    if (_roomNameText)
        _roomNameText->GetObject().SetActive(shown);
}

void RoomProgressButton::ShowNextRoomMode(const RoomRuntimeData& /*current*/, const RoomRuntimeData& next) {
    // Each mode hides the other two faces itself, so it can follow any earlier mode.
    ShowProgressParts(false);
    SetActive(_allCompletePrompt, false);
    SetActive(_nextRoomPrompt, true);
    // A locked room is offered too, with its level: an unlockLevel of 12 puts 12 in place of {0}.
    if (_nextRoomCaption)
        _nextRoomCaption->SetText(next.IsUnlocked
                                      ? std::string(kMoveOnCaption)
                                      : lumi::Format(kLockedCaption, next.Definition->unlockLevel));
    if (_nextRoomText && _lSENextRoom)
        _lSENextRoom->SetKey(next.Definition->roomId);
}

void RoomProgressButton::ShowAllCompleteMode(const RoomRuntimeData& room, const RoomProgress& progress) {
    // Without a prompt object the finished room falls back to the progress face, with a full bar,
    // instead of an empty panel.
    if (!_allCompletePrompt) {
        ShowProgressMode(room, progress);
        return;
    }
    SetActive(_allCompletePrompt, true);
    SetActive(_nextRoomPrompt, false);
    ShowProgressParts(false);
}

// Moves on only to a next room the player has unlocked: a locked one is shown on the vision
// board with the level it needs.
void RoomProgressButton::OnButtonClicked() {
    const DecorationManager* decorations = DecorationManager::Instance();
    const RoomRuntimeData* room = decorations ? decorations->GetCurrentRoomData() : nullptr;
    if (!room)
        return;
    const RoomRuntimeData* next = GetNextRoom(room);
    // The null test on `next` must stay ahead of the parts that read it.
    if (RoomProgress::Of(*room).IsComplete() && next && next->IsUnlocked &&
        !RoomProgress::Of(*next).IsComplete()) {
        StartRoutine(SwitchToNextRoom(next->Definition->roomId));
        return;
    }
    lumi::Signals::Get<GameSignals::ShowWindowSignal>().Dispatch(ScreenIds::VisionBoardWindow);
}

// The id is taken by value because the routine outlives the call: its own copy lasts across the
// waits, where a reference could dangle.
lumi::Routine RoomProgressButton::SwitchToNextRoom(std::string nextRoomId) {
    // An empty particle name turns off the sound as well as the burst.
    if (!_completionParticles.empty()) {
        if (AudioManager* audio = AudioManager::Instance())
            audio->PlaySFX(AudioID::Celebrate);
        EffectManager::Burst(_completionParticles, GetObject());
    }
    // Leaves the burst half a second on the finished room before the view changes.
    co_await lumi::WaitForSeconds(0.5f);
    // The selection is set even when the scene has no room view. From here on Update can notice
    // the new id and refresh before the routine ends.
    RoomSelectionManager::SetSelectedRoomId(nextRoomId);
    if (RoomManager* view = GetObject().GetScene().FindFirst<RoomManager>())
        view->SwitchToRoom(nextRoomId);
    if (const DecorationManager* decorations = DecorationManager::Instance())
        decorations->SaveAllRoomData();
    co_await lumi::WaitForSeconds(0.1f);
    // Refreshes once more after the switch, whether or not Update already did.
    RefreshButtonState();
}
