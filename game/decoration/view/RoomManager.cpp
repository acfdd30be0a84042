/*
 * Connects the decoration records with the room picture on screen. Initialize is the central path:
 * it finds the room's record, brings unlocks up to the player's level, has LoadRoomVisual swap the
 * picture, then shows the bought decorations and sets up the indicators. Purchase and unlock
 * events from DecorationManager are passed on only for the room on screen. DecorationManager must
 * be initialized before this component starts. The current id, picture and fill are shared by
 * these steps, and the picture may be empty while the id is set.
 */
#include "game/decoration/view/RoomManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/signal/Signal.h"
#include "game/board/GameSignals.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/decoration/indicator/DecorationIndicatorManager.h"
#include "game/decoration/manager/DecorationManager.h"
#include "game/decoration/manager/RoomSelectionManager.h"
#include "game/decoration/view/DecorationRoom2D.h"
#include "game/decoration/view/RoomColorFill.h"
#include "game/decoration/view/RoomTemplate.h"

using lumi::Log;

void RoomManager::InitializeWithSelectedRoom() {
    // Guards against subscribing twice. The flag stays false when the manager is not ready, so a
    // later call can try again.
    if (isInitialized)
        return;
    DecorationManager* decorations = DecorationManager::Instance();
    if (!decorations || !decorations->IsInitialized()) {
        Log::Error("DecorationManager should be initialized by now!");
        return;
    }
    // The handlers are added before Initialize, so events raised while the first room is being set
    // up already reach them.
    decorations->OnDecorationPurchased.Add(
        this, [this](const DecorationRuntimeData& d) { OnDecorationPurchased(d); });
    decorations->OnDecorationUnlocked.Add(
        this, [this](const DecorationRuntimeData& d) { OnDecorationUnlocked(d); });
    decorations->OnRoomUnlocked.Add(this, [this](RoomRuntimeData* room) { OnRoomUnlocked(room); });
    const std::string roomId = RoomSelectionManager::GetSelectedRoomId();
    Initialize(roomId);
    isInitialized = true;
    Log::Info("RoomManager initialized with room: " + roomId);
}

void RoomManager::OnDestroy() {
    if (DecorationManager* decorations = DecorationManager::Instance()) {
        // The handlers capture this object, so they must not stay registered after it is
        // destroyed.
        decorations->OnDecorationPurchased.Remove(this);
        decorations->OnDecorationUnlocked.Remove(this);
        decorations->OnRoomUnlocked.Remove(this);
    }
}

RoomRuntimeData* RoomManager::CurrentRoomData() const {
    const DecorationManager* decorations = DecorationManager::Instance();
    return decorations && !_currentRoomId.empty() ? decorations->GetRoomData(_currentRoomId) : nullptr;
}

void RoomManager::Initialize(const std::string& roomId) {
    DecorationManager* decorations = DecorationManager::Instance();
    RoomRuntimeData* room = decorations ? decorations->GetRoomData(roomId) : nullptr;
    // An unknown id returns before anything changes, so the previous picture and id stay in place.
    if (!room) {
        Log::Error("Room data not found for: " + roomId);
        return;
    }
    _currentRoomId = roomId;
    // Unlocks come before the indicators are set up, so those work from up-to-date records.
    decorations->UnlockDecorationsByLevel(PlayerProgress::CurrentLevel());
    // On failure the id already names the new room but no picture is current; SwitchToRoom
    // therefore lets the same id be tried again.
    if (!LoadRoomVisual(roomId))
        return;
    _currentRoomVisual->LoadPurchasedDecorationsNewSystem(room->GetDecorations());
    if (_indicatorManager)
        _indicatorManager->InitializeForRoom(roomId, _currentRoomVisual.Get());
}

void RoomManager::HideCurrentVisual() {
    // Deactivated while the reference still points to it. The picture stays in instantiatedRooms
    // for reuse, and its running fill is stopped by RoomColorFill's OnDisable.
    if (_currentRoomVisual)
        _currentRoomVisual->GetObject().SetActive(false);
    _currentRoomVisual = {};
    _currentRoomColorFill = {};
}

bool RoomManager::LoadRoomVisual(const std::string& roomId) {
    // The old picture is hidden before the new one is found, so a failure below leaves no room on
    // screen.
    HideCurrentVisual();
    lumi::Object* picture = nullptr;
    // An entry whose reference is empty counts as not made; the picture is built again and
    // replaces that entry.
    if (auto made = instantiatedRooms.find(roomId); made != instantiatedRooms.end() && made->second) {
        picture = made->second.Get();
        picture->SetActive(true);
    } else {
        const DecorationManager* decorations = DecorationManager::Instance();
        const RoomDefinition* definition = decorations ? decorations->GetRoomDefinition(roomId) : nullptr;
        if (!definition || !definition->roomPrefab || !roomContainer) {
            Log::Error("Room template not found for room: " + roomId);
            return false;
        }
        picture = RoomTemplate::Build(*roomContainer, *definition);
        instantiatedRooms[roomId] = lumi::Ref<lumi::Object>(picture);
        Log::Info("Instantiated room: " + roomId);
    }
    auto* visual = picture->GetComponent<DecorationRoom2D>();
    auto* fill = picture->GetComponent<RoomColorFill>();
    // Both components are required, since the rest of the class uses them as a pair. The message
    // names DecorationRoom2D when both are absent.
    if (!visual || !fill) {
        Log::Error(std::string("Room ") + roomId + " has no " +
                   (visual ? "RoomColorFill" : "DecorationRoom2D"));
        return false;
    }
    _currentRoomVisual = lumi::Ref<DecorationRoom2D>(visual);
    _currentRoomColorFill = lumi::Ref<RoomColorFill>(fill);
    visual->roomId = roomId;
    if (const DecorationManager* decorations = DecorationManager::Instance())
        if (const RoomDefinition* definition = decorations->GetRoomDefinition(roomId))
            visual->roomName = definition->roomName;
    return true;
}

void RoomManager::SwitchToRoom(const std::string& roomId) {
    // The picture is tested as well as the id, because after a failed load the id matches while
    // nothing is shown.
    if (_currentRoomVisual && roomId == _currentRoomId)
        return;
    // Stored before the signal is dispatched, so a listener that reads the selection gets the new
    // room.
    RoomSelectionManager::SetSelectedRoomId(roomId);
    Initialize(roomId);
    lumi::Signals::Get<GameSignals::RoomChangedSignal>().Dispatch();
}

void RoomManager::RefreshIndicators() {
    if (_indicatorManager)
        _indicatorManager->ShowCurrentTargetIndicator();
}

void RoomManager::CleanupUnusedRooms(const std::vector<std::string>& keepRoomIds) {
    for (auto it = instantiatedRooms.begin(); it != instantiatedRooms.end();) {
        const bool keep = std::find(keepRoomIds.begin(), keepRoomIds.end(), it->first) != keepRoomIds.end();
        // The room on screen is spared even when the caller's list leaves it out. It is compared
        // by object, as the current id can name a room whose picture failed to load.
        const bool shown =
            _currentRoomVisual && it->second && it->second.Get() == &_currentRoomVisual->GetObject();
        if (keep || shown) {
            ++it;
            continue;
        }
        if (it->second)
            lumi::Object::Destroy(it->second.Get());
        // Logged before the erase, which frees the key. The erase returns the next entry, so the
        // loop does not advance by itself here.
        Log::Info("Cleaned up room: " + it->first);
        it = instantiatedRooms.erase(it);
    }
}

bool RoomManager::IsShownRoom(const DecorationRuntimeData& decoration) const {
    const DecorationManager* decorations = DecorationManager::Instance();
    const RoomRuntimeData* room = decorations ? decorations->GetRoomOf(decoration.Definition) : nullptr;
    // True only with a picture present, which lets OnDecorationPurchased use _currentRoomVisual
    // without its own test.
    return _currentRoomVisual && room && room->Definition->roomId == _currentRoomId;
}

void RoomManager::OnDecorationPurchased(const DecorationRuntimeData& decoration) {
    // A purchase for another room changes nothing on screen; it shows up when that room is next
    // initialized, from its IsPurchased record.
    if (IsShownRoom(decoration))
        _currentRoomVisual->ShowDecoration(decoration.Id(), true);
}

void RoomManager::OnDecorationUnlocked(const DecorationRuntimeData& decoration) {
    if (IsShownRoom(decoration) && _indicatorManager)
        _indicatorManager->ShowCurrentTargetIndicator();
}

void RoomManager::OnRoomUnlocked(RoomRuntimeData* room) {
    // Only logged: unlocking a room does not switch the view to it.
    Log::Info("Room unlocked: " + room->Definition->roomName);
}
