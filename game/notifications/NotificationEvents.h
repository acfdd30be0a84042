#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/signal/Event.h"

// The hub of the red-dot badges. Providers announce, under a badge id, whether there is
// something new and how much; the cache, the combined badge and the indicators listen. It also
// keeps which badge ids belong to which kind of event, so that the combined badge knows what to
// add up. Listeners run in the order they were added, in the announcing call.
class NotificationEvents {
public:
    enum class EventType {
        None = 0,
        SeasonPass = 1,
        DailyReward = 2,
        RelationshipGift = 3,
        WeeklyChallenge = 4,
        SpecialEvent = 5,
        Achievement = 6,
    };

    static inline lumi::Event<std::string, bool> OnNotificationStateChanged;
    static inline lumi::Event<std::string, int> OnNotificationCountChanged;
    static inline lumi::Event<> OnAnyNotificationStateChanged;

    static void SetNotificationState(const std::string& notificationId, bool hasNewContent);
    static void SetNotificationCount(const std::string& notificationId, int count);
    // Nothing new, count 0.
    static void MarkAsSeen(const std::string& notificationId);

    static void RegisterEventType(const std::string& notificationId, EventType eventType);
    static void UnregisterEventType(const std::string& notificationId);
    static EventType GetEventType(const std::string& notificationId);
    static bool IsEventNotification(const std::string& notificationId);
    // Every registered id, in registration order.
    static std::vector<std::string> GetEventNotificationIds();
    static std::vector<std::string> GetEventNotificationIdsOfType(EventType eventType);
    static void ClearAllRegistrations();

private:
    static inline std::vector<std::pair<std::string, EventType>> eventTypeRegistry;
};

// The member name of a badge kind ("SeasonPass"), as log lines write it.
const char* EventTypeName(NotificationEvents::EventType type);
