#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/decoration/core/DecorationRuntimeData.h"

namespace lumi {
class Object;
}
class DecorationIndicatorManager;
class DecorationRoom2D;
class RoomColorFill;
struct RoomRuntimeData;

// The home's room view: one room picture at a time, made on first show and kept for reuse. It
// shows the selected room when it starts, switches rooms on request (storing the selection), and
// colours the shown room as its decorations are bought.
class RoomManager : public lumi::Component {
public:
    lumi::Ref<lumi::Object> roomContainer;
    lumi::Ref<DecorationIndicatorManager> _indicatorManager;
    bool isInitialized = false;
    std::map<std::string, lumi::Ref<lumi::Object>> instantiatedRooms;

    void InitializeWithSelectedRoom();
    // Shows a room; nothing (logged) for an unknown room or one without a picture.
    void Initialize(const std::string& roomId);
    // Selects and shows another room and announces it; the room shown already does nothing.
    void SwitchToRoom(const std::string& roomId);
    void RefreshIndicators();
    void CleanupUnusedRooms(const std::vector<std::string>& keepRoomIds);
    // Shows the room's picture, made on first use; false when it could not be shown.
    bool LoadRoomVisual(const std::string& roomId);

    // The shown room's record, picture and colour fill; none before a room is shown.
    RoomRuntimeData* CurrentRoomData() const;
    DecorationRoom2D* CurrentRoomVisual() const { return _currentRoomVisual.Get(); }
    RoomColorFill* GetCurrentRoomColorFill() const { return _currentRoomColorFill.Get(); }
    const std::string& CurrentRoomId() const { return _currentRoomId; }

    void OnDecorationPurchased(const DecorationRuntimeData& decoration);
    void OnDecorationUnlocked(const DecorationRuntimeData& decoration);
    void OnRoomUnlocked(RoomRuntimeData* room);

protected:
    void Start() override { InitializeWithSelectedRoom(); }
    void OnDestroy() override;

private:
    bool IsShownRoom(const DecorationRuntimeData& decoration) const;
    void HideCurrentVisual();

    std::string _currentRoomId;  // the room whose record is shown
    lumi::Ref<DecorationRoom2D> _currentRoomVisual;
    lumi::Ref<RoomColorFill> _currentRoomColorFill;
};
