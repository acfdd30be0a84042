#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/decoration/core/DecorationRuntimeData.h"
#include "game/orders/dialogue/DialogueConversation.h"

namespace lumi {
class Object;
}
class DecorationIndicator;
class DecorationRoom2D;
struct RoomRuntimeData;

// Offers the shown room's next decoration on one floating card: the unbought decoration of the
// lowest level (then the lowest price, then list order), placed over its spot. A tap on a buyable
// card spends its coins and buys it, with all input blocked from the tap until the decoration's
// dialogue has started, or, when none opens, until the next card is due; a player short of coins
// is told so and nothing is bought. The next card appears `nextIndicatorDelay` after that.
class DecorationIndicatorManager : public lumi::Component {
public:
    using CardTemplate = lumi::Object* (*)(lumi::Object& parent);

    lumi::Ref<lumi::Object> _indicatorContainer;
    CardTemplate _indicatorPrefab = nullptr;
    bool showLockedDecorations = true;
    lumi::Color unlockedColor = lumi::Color::White();
    lumi::Color lockedColor{0.5f, 0.5f, 0.5f, 1};
    bool showNextBeforeDialogue = false;
    float nextIndicatorDelay = 0.5f;
    // Where the spent coins fly to (moved over the bought decoration) and the icons' parent.
    lumi::Ref<lumi::Object> _spendTarget;
    lumi::Ref<lumi::Object> _spendParent;

    void InitializeForRoom(const std::string& roomId, DecorationRoom2D* roomComponent);
    void ShowCurrentTargetIndicator();
    void RefreshAllIndicators() { ShowCurrentTargetIndicator(); }
    DecorationIndicator* CurrentIndicator() const { return _currentIndicator.Get(); }
    std::optional<DecorationRuntimeData> GetCurrentTargetDecoration() const;
    bool HasPurchasableDecorations() const;
    void ClearIndicator();
    void ScheduleNextIndicator(float delay);
    bool IsWaitingForDialogue() const { return _waitingForDialogue; }
    const std::string& CurrentRoomId() const { return _currentRoomId; }

    void OnIndicatorClicked(const DecorationRuntimeData& decoration);
    void OnDecorationPurchased_Fast(const DecorationRuntimeData& decoration);
    void OnDecorationStateChanged(const DecorationRuntimeData& decoration);
    void OnRoomUnlocked(RoomRuntimeData* room);
    void NotifyDialogueStarted(const ConversationPtr& conversation);
    void OnPlayerLevelUp(int level);

    bool CanAffordDecoration(const DecorationRuntimeData& decoration) const;
    static bool DeductCurrency(int amount);
    void ShowLockedMessage(const DecorationRuntimeData& decoration) const;
    void ShowInsufficientFundsMessage(const DecorationRuntimeData& decoration) const;

protected:
    void AddListeners() override;
    void RemoveListeners() override;
    void OnDestroy() override;

private:
    RoomRuntimeData* CurrentRoom() const;
    bool IsOfCurrentRoom(const DecorationRuntimeData& decoration) const;
    void OnPurchasePresented(const std::string& decorationId, bool dialogueOpened);
    void ReleaseAfterPurchase();
    void FlyCoins(const DecorationRuntimeData& decoration);
    lumi::Routine ShowNextAfter(float delay);

    std::string _currentRoomId;
    lumi::Ref<DecorationRoom2D> _currentRoomComponent;
    lumi::Ref<DecorationIndicator> _currentIndicator;
    std::map<std::string, lumi::Vec2> _indicatorPositions;
    lumi::RoutineHandle _nextIndicatorCoroutine;
    bool _waitingForDialogue = false;
};
