/*
 * Keeps at most one card on offer for the current room. InitializeForRoom records the room and the
 * spot of each decoration, and ShowCurrentTargetIndicator then picks the target, removes the old
 * card and builds a new one. Unlocked decorations, an unlocked room and a changed player level all
 * lead back to that same method, so the card is rebuilt from current data and not patched.
 * ScheduleNextIndicator gets there after a delay and releases the input block on the way.
 */
#include "game/decoration/indicator/DecorationIndicatorManager.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Waits.h"
#include "engine/signal/Signal.h"
#include "engine/text/Format.h"
#include "game/board/GameSignals.h"
#include "game/decoration/indicator/DecorationIndicator.h"
#include "game/decoration/manager/DecorationManager.h"
#include "game/decoration/view/DecorationRoom2D.h"
#include "game/orders/dialogue/DialogueSignals.h"
#include "game/screens/ui/InputBlocker.h"
#include "game/screens/ui/UITargetRegistry.h"

using lumi::Log;
using lumi::Signals;

namespace {

// The tutorial finds the shown card under this key.
constexpr const char* kIndicatorTarget = "DecorationIndicator";

}  // namespace

// If there is no DecorationManager at this point, its three events are left out while the two
// signals are still connected.
void DecorationIndicatorManager::AddListeners() {
    if (DecorationManager* decorations = DecorationManager::Instance()) {
        decorations->OnDecorationUnlocked.Add(
            this, [this](const DecorationRuntimeData& d) { OnDecorationStateChanged(d); });
        decorations->OnDecorationPurchased.Add(
            this, [this](const DecorationRuntimeData& d) { OnDecorationPurchased_Fast(d); });
        decorations->OnRoomUnlocked.Add(this, [this](RoomRuntimeData* room) { OnRoomUnlocked(room); });
    }
    Signals::Get<DialogueStartedSignal>().AddListener(
        this, [this](const ConversationPtr& conversation) { NotifyDialogueStarted(conversation); });
    Signals::Get<GameSignals::LevelChangedSignal>().AddListener(
        this, [this](int level, int) { OnPlayerLevelUp(level); });
}

// The component's own pointer is the key under which AddListeners subscribed. The callbacks
// capture that pointer, so they must not outlive the component.
void DecorationIndicatorManager::RemoveListeners() {
    if (DecorationManager* decorations = DecorationManager::Instance()) {
        decorations->OnDecorationUnlocked.Remove(this);
        decorations->OnDecorationPurchased.Remove(this);
        decorations->OnRoomUnlocked.Remove(this);
    }
    Signals::Get<DialogueStartedSignal>().RemoveListener(this);
    Signals::Get<GameSignals::LevelChangedSignal>().RemoveListener(this);
}

void DecorationIndicatorManager::OnDestroy() {
    // A purchase still waiting must not leave the game without input.
    if (_waitingForDialogue)
        InputBlocker::Unblock();
}

// Null until the manager is initialized and a room id has been set, so callers test the result
// before using it.
RoomRuntimeData* DecorationIndicatorManager::CurrentRoom() const {
    const DecorationManager* decorations = DecorationManager::Instance();
    if (!decorations || !decorations->IsInitialized() || _currentRoomId.empty())
        return nullptr;
    return decorations->GetRoomData(_currentRoomId);
}

bool DecorationIndicatorManager::IsOfCurrentRoom(const DecorationRuntimeData& decoration) const {
    const RoomRuntimeData* room = CurrentRoom();
    return room && room->GetDecoration(decoration.Id());
}

void DecorationIndicatorManager::InitializeForRoom(const std::string& roomId,
                                                   DecorationRoom2D* roomComponent) {
    _currentRoomId = roomId;
    // The old room is let go before the reference is replaced, since afterwards there would be no
    // way to reach it. It also keeps a repeated call for the same room from subscribing twice.
    if (_currentRoomComponent)
        _currentRoomComponent->OnPurchasePresented.Remove(this);
    _currentRoomComponent = lumi::Ref<DecorationRoom2D>(roomComponent);
    ClearIndicator();
    _indicatorPositions.clear();
    if (!roomComponent) {
        Log::Error("RoomComponent is null!");
        return;
    }
    roomComponent->OnPurchasePresented.Add(this, [this](const std::string& id, bool dialogueOpened) {
        OnPurchasePresented(id, dialogueOpened);
    });
    for (const DecorationObject2D& entry : roomComponent->decorationObjects) {
        // An entry without a spot or an id gets no position, and if it becomes the target no card
        // is shown for it. When an id occurs twice, the later entry wins.
        if (entry.hasIndicatorPosition && !entry.decorationId().empty())
            _indicatorPositions[entry.decorationId()] = entry.indicatorPosition;
    }
    ShowCurrentTargetIndicator();
}

// Locked decorations take part too, so the result may be one the player cannot buy yet. With A at
// level 3 for 50, B at level 2 for 300 and C at level 2 for 200, the order is C, B, A and C is
// returned. The sort works on a copy, so the room's own list keeps its order.
std::optional<DecorationRuntimeData> DecorationIndicatorManager::GetCurrentTargetDecoration() const {
    const RoomRuntimeData* room = CurrentRoom();
    if (!room)
        return std::nullopt;
    std::vector<DecorationRuntimeData> open = room->GetDecorations();
    std::erase_if(open, [](const DecorationRuntimeData& d) { return d.IsPurchased; });
    std::stable_sort(open.begin(), open.end(),
                     [](const DecorationRuntimeData& a, const DecorationRuntimeData& b) {
                         return a.UnlockLevel() != b.UnlockLevel() ? a.UnlockLevel() < b.UnlockLevel()
                                                                   : a.GoldCost() < b.GoldCost();
                     });
    if (open.empty())
        return std::nullopt;
    return open.front();
}

// Unlike the target search this requires IsUnlocked. It does not look at the player's coins.
bool DecorationIndicatorManager::HasPurchasableDecorations() const {
    const RoomRuntimeData* room = CurrentRoom();
    if (!room)
        return false;
    const std::vector<DecorationRuntimeData> all = room->GetDecorations();
    return std::any_of(all.begin(), all.end(), [](const auto& d) { return d.IsUnlocked && !d.IsPurchased; });
}

// With no current room it returns before clearing, so a card already on screen stays. When the
// target has no known spot, the old card is gone and the next candidate is not tried.
void DecorationIndicatorManager::ShowCurrentTargetIndicator() {
    if (!CurrentRoom())
        return;
    const std::optional<DecorationRuntimeData> target = GetCurrentTargetDecoration();
    ClearIndicator();
    if (!target)
        return;  // the room is complete
    auto position = _indicatorPositions.find(target->Id());
    if (position == _indicatorPositions.end()) {
        Log::Warning("No indicator position found for decoration: " + target->Id());
        return;
    }
    if (!_indicatorPrefab || !_indicatorContainer) {
        Log::Error("[DecorationIndicatorManager] The indicator card template is not assigned");
        return;
    }
    lumi::Object* card = _indicatorPrefab(*_indicatorContainer);
    _currentIndicator =
        lumi::Ref<DecorationIndicator>(card ? card->GetComponent<DecorationIndicator>() : nullptr);
    if (!_currentIndicator)
        return;
    if (UITargetRegistry* targets = UITargetRegistry::Instance())
        targets->RegisterTarget(kIndicatorTarget, card);
    const bool isUnlocked = target->IsUnlocked;
    // The instance is not tested here because CurrentRoom, checked at the top, returns a room only
    // when the manager exists.
    const bool canPurchase = DecorationManager::Instance()->CanPurchaseDecoration(target->Id());
    _currentIndicator->Initialize(
        *target, position->second, [this](const DecorationRuntimeData& d) { OnIndicatorClicked(d); },
        isUnlocked, canPurchase);
    // showLockedDecorations governs only the tint: a locked target gets its card either way, in
    // the template's own colour when the flag is off.
    if (isUnlocked)
        _currentIndicator->SetUnlockedAppearance(unlockedColor);
    else if (showLockedDecorations)
        _currentIndicator->SetLockedAppearance(lockedColor);
}

void DecorationIndicatorManager::ClearIndicator() {
    if (_nextIndicatorCoroutine)
        StopRoutine(_nextIndicatorCoroutine);
    _nextIndicatorCoroutine = {};
    if (_currentIndicator) {
        UITargetRegistry* targets = UITargetRegistry::Instance();
        lumi::Object* shown = nullptr;
        // The key is removed only while it still points at this card, so a target registered under
        // it by something else is left alone.
        if (targets && targets->TryGetTarget(kIndicatorTarget, shown) &&
            shown == &_currentIndicator->GetObject())
            targets->UnregisterTarget(kIndicatorTarget);
        lumi::Object::Destroy(&_currentIndicator->GetObject());
    }
    _currentIndicator = {};
}

// A new call replaces a pending one, so the delay starts again and only one card comes of it.
void DecorationIndicatorManager::ScheduleNextIndicator(float delay) {
    if (_nextIndicatorCoroutine)
        StopRoutine(_nextIndicatorCoroutine);
    _nextIndicatorCoroutine = StartRoutine(ShowNextAfter(delay));
}

lumi::Routine DecorationIndicatorManager::ShowNextAfter(float delay) {
    if (delay > 0)
        co_await lumi::WaitForSeconds(delay);
    InputBlocker::Unblock();
    // The handle must be emptied before the next call: ClearIndicator, which runs inside it, would
    // otherwise stop the very routine that is executing here.
    _nextIndicatorCoroutine = {};
    ShowCurrentTargetIndicator();
}

// Changes in other rooms are ignored, since they cannot alter this room's target.
void DecorationIndicatorManager::OnDecorationStateChanged(const DecorationRuntimeData& decoration) {
    if (IsOfCurrentRoom(decoration))
        ShowCurrentTargetIndicator();
}

void DecorationIndicatorManager::OnRoomUnlocked(RoomRuntimeData* room) {
    if (room && room->Definition->roomId == _currentRoomId)
        ShowCurrentTargetIndicator();
}

// The level itself is not needed, as the rebuild reads the unlock state and the purchase check
// afresh.
void DecorationIndicatorManager::OnPlayerLevelUp(int /*level*/) {
    ShowCurrentTargetIndicator();
}
