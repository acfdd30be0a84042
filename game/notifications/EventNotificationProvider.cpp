/*
 * Connects one event to one badge: claims, state changes and new days lead to UpdateNotification,
 * which asks the subclass's Query and passes the answer to NotificationEvents. AddListeners must
 * run first, since it stores the event manager that UpdateNotification reads.
 */
#include "game/notifications/EventNotificationProvider.h"

#include "game/board/time/TimeManager.h"
#include "game/events/managers/EventManager.h"

using Lumivale::Events::EventManager;
using Lumivale::Events::EventState;

void EventNotificationProvider::AddListeners() {
    NotificationEvents::RegisterEventType(notificationId_, eventType_);
    if (EventManager* events = EventManager::Instance()) {
        // Kept so that RemoveListeners detaches from the very managers subscribed to here, without
        // asking Instance() again.
        events_ = lumi::Ref<EventManager>(events);
        events->OnRewardClaimed.Add(this, [this](const std::string& id, const std::shared_ptr<RewardData>&) {
            if (id == eventId_)
                UpdateNotification();
        });
        events->OnEventStateChanged.Add(this, [this](const std::string& id, EventState) {
            if (id == eventId_)
                UpdateNotification();
        });
    }
    TimeManager* time = TimeManager::Instance();
    time_ = lumi::Ref<TimeManager>(time);
    // What can be claimed changes at midnight for every daily event.
    if (time)
        time->OnNewDayStarted.Add(this, [this] { UpdateNotification(); });
    // Called even when time is null, so an override must check for that.
    AddMoreTriggers(time);
}

void EventNotificationProvider::Start() {
    if (updateAtStart)
        UpdateNotification();
}

void EventNotificationProvider::RemoveListeners() {
    if (EventManager* events = events_.Get()) {
        events->OnRewardClaimed.Remove(this);
        events->OnEventStateChanged.Remove(this);
    }
    if (TimeManager* time = time_.Get())
        time->OnNewDayStarted.Remove(this);
    RemoveMoreTriggers(time_.Get());
}

void EventNotificationProvider::UpdateNotification() {
    EventManager* events = events_.Get();
    if (!events)
        return;
    const std::optional<Badge> badge = Query(*events);
    // No badge differs from a badge of false and 0: the first leaves the last announcement
    // standing, the second clears it.
    if (!badge)
        return;
    NotificationEvents::SetNotificationState(notificationId_, badge->hasNewContent);
    NotificationEvents::SetNotificationCount(notificationId_, badge->count);
}
