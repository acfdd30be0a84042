#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/decoration/core/DecorationRuntimeData.h"
#include "game/decoration/home/RoomProgress.h"

namespace lumi {
class Button;
class LocalizedString;
class Object;
class RtlText;
class Slider;
}  // namespace lumi
struct RoomRuntimeData;

// The home's room progress button: how far the selected room is decorated; once it is complete,
// the next room (by unlock level) on offer, or, while that room is locked, the level that opens
// it; once that is complete too, or without one, the all-complete prompt. A tap on a complete
// room moves on to an unlocked, unfinished next room; otherwise (and for a next room still
// locked) it opens the vision board.
class RoomProgressButton : public lumi::Component {
public:
    lumi::Ref<lumi::Button> _roomButton;
    lumi::Ref<lumi::Slider> _progressFill;
    lumi::Ref<lumi::RtlText> _progressText;
    lumi::Ref<lumi::RtlText> _roomNameText;
    lumi::Ref<lumi::RtlText> _nextRoomText;
    lumi::Ref<lumi::RtlText> _nextRoomCaption;  // what the tap does for the next room
    lumi::Ref<lumi::LocalizedString> _lSECurrentRoom;
    lumi::Ref<lumi::LocalizedString> _lSENextRoom;
    lumi::Ref<lumi::Object> _nextRoomPrompt;
    lumi::Ref<lumi::Object> _allCompletePrompt;
    std::string _completionParticles;  // burst played when moving on; "" for none
    std::string _currentRoomId;

    void RefreshButtonState();
    void ForceRefresh() { RefreshButtonState(); }
    RoomRuntimeData* GetNextRoom(const RoomRuntimeData* currentRoom) const;
    void ShowProgressMode(const RoomRuntimeData& room, const RoomProgress& progress);
    void ShowNextRoomMode(const RoomRuntimeData& current, const RoomRuntimeData& next);
    void ShowAllCompleteMode(const RoomRuntimeData& room, const RoomProgress& progress);
    void OnButtonClicked();
    void OnDecorationPurchased(const DecorationRuntimeData&) { RefreshButtonState(); }

protected:
    void Start() override;
    void Update() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    lumi::Routine SwitchToNextRoom(std::string nextRoomId);
    void SetActive(const lumi::Ref<lumi::Object>& object, bool active) const;
    void ShowProgressParts(bool shown) const;
    int clickListener_ = -1;
};
