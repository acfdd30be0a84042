/*
 * Works out the season pass badge from its controller and asks for a refresh when an order is
 * completed. The listener is added and removed under the same owner, this, so both methods must
 * name the same signal.
 */
#include "game/notifications/SeasonPassNotificationProvider.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/signal/Signal.h"
#include "game/board/GameSignals.h"
#include "game/events/managers/EventManager.h"
#include "game/events/seasonpass/SeasonPassController.h"

std::optional<EventNotificationProvider::Badge> SeasonPassNotificationProvider::Query(
    Lumivale::Events::EventManager& events) {
    auto season = FindController<Lumivale::Events::SeasonPassController>(
        events, "[SeasonPassNotificationProvider] Season pass controller not found!");
    if (!season)
        return std::nullopt;
    const Lumivale::Events::SeasonPassProgressInfo info = season->BuildProgressInfo();
    int count = 0;
    // Level 0 and the current level are both included: at level 3, with free rewards open at 2 and
    // 3 and a premium one at 3, the count is 3 with the pass and 2 without.
    for (int level = 0; level <= info.currentLevel; ++level) {
        count += season->CanClaimFreeReward(level) ? 1 : 0;
        if (info.hasPremiumPass)
            count += season->CanClaimPremiumReward(level) ? 1 : 0;
    }
    return Badge{season->CanClaim(), count};
}

void SeasonPassNotificationProvider::AddMoreTriggers(TimeManager*) {
    lumi::Signals::Get<GameSignals::OrderCompletedSignal>().AddListener(
        this, [this](const std::shared_ptr<Order>&) { UpdateNotification(); });
}

void SeasonPassNotificationProvider::RemoveMoreTriggers(TimeManager*) {
    lumi::Signals::Get<GameSignals::OrderCompletedSignal>().RemoveListener(this);
}
