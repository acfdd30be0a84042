/*
 * Turns the weekly login reward's CanClaim into a badge of count 1 or 0, and hooks two more time
 * events to the base class's UpdateNotification. Without a controller there is no badge, which
 * leaves the last announced one as it was.
 */
#include "game/notifications/DailyRewardNotificationProvider.h"

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "game/board/time/TimeManager.h"
#include "game/events/dailyreward/DailyRewardController.h"
#include "game/events/managers/EventManager.h"

std::optional<EventNotificationProvider::Badge> DailyRewardNotificationProvider::Query(
    Lumivale::Events::EventManager& events) {
    auto login = FindController<Lumivale::Events::DailyRewardController>(
        events, "[DailyRewardNotificationProvider] Daily reward controller not found!");
    if (!login)
        return std::nullopt;
    const bool canClaim = login->CanClaim();
    lumi::Log::Info(lumi::Format("[DailyRewardNotificationProvider] CanClaim: {0}, Claimed: {1}/{2}",
                                 canClaim ? "True" : "False", login->GetClaimedCount(), 7));
    return Badge{canClaim, canClaim ? 1 : 0};
}

// The base class passes null when there is no time manager, hence the check here and in
// RemoveMoreTriggers. Both handlers capture this, so each event added here must also be removed
// there.
void DailyRewardNotificationProvider::AddMoreTriggers(TimeManager* time) {
    if (!time)
        return;
    time->OnMinutePassed.Add(this, [this] { UpdateNotification(); });
    time->OnGameResumedWithOfflineTime.Add(this, [this](lumi::TimeSpan) { UpdateNotification(); });
}

void DailyRewardNotificationProvider::RemoveMoreTriggers(TimeManager* time) {
    if (!time)
        return;
    time->OnMinutePassed.Remove(this);
    time->OnGameResumedWithOfflineTime.Remove(this);
}
