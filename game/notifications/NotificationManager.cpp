/*
 * Stores what the hub announces in two maps by badge id, one for states and one for counts, and
 * answers from them. The maps are filled separately, so a badge switched off without a new count
 * keeps its old one. Unsubscribing leaves both maps as they are.
 */
#include "game/notifications/NotificationManager.h"

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "game/notifications/NotificationEvents.h"

using lumi::Log;

void NotificationManager::Awake() {
    ClaimInstance();
}

// The first of the badge parts to be wired, so it has stored every announcement the others read.
void NotificationManager::AddListeners() {
    Log::Info("[NotificationManager] Subscribing to notification events");
    NotificationEvents::OnNotificationStateChanged.Add(this, [this](const std::string& id, bool hasNew) {
        Log::Info(lumi::Format("[NotificationManager] Received state change: {0} = {1}", id,
                               hasNew ? "True" : "False"));
        // A first announcement is stored even when it is false; a repeated value ends here, so the
        // log line below marks a first value or a real change.
        const auto found = notificationStates.find(id);
        if (found != notificationStates.end() && found->second == hasNew)
            return;
        notificationStates[id] = hasNew;
        Log::Info(lumi::Format("[Notification] {0}: {1}", id, hasNew ? "True" : "False"));
    });
    NotificationEvents::OnNotificationCountChanged.Add(this, [this](const std::string& id, int count) {
        Log::Info(lumi::Format("[NotificationManager] Received count change: {0} = {1}", id, count));
        notificationCounts[id] = count;
    });
}

void NotificationManager::RemoveListeners() {
    NotificationEvents::OnNotificationStateChanged.Remove(this);
    NotificationEvents::OnNotificationCountChanged.Remove(this);
}

bool NotificationManager::HasNewContent(const std::string& notificationId) const {
    const auto found = notificationStates.find(notificationId);
    // An id that was never announced reads as nothing new, and its count as 0.
    return found != notificationStates.end() && found->second;
}

int NotificationManager::GetNotificationCount(const std::string& notificationId) const {
    const auto found = notificationCounts.find(notificationId);
    return found == notificationCounts.end() ? 0 : found->second;
}
