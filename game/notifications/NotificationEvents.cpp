/*
 * Passes badge announcements on to the listeners and keeps a list of badge ids with their kinds.
 * The two halves are independent: an id can be announced without being registered, and registering
 * one announces nothing. Nothing is remembered of the announced values here, so whoever comes late
 * has to ask a listener that stored them. All state is static and shared by the whole game.
 */
#include "game/notifications/NotificationEvents.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/text/Format.h"

using lumi::Log;

namespace {

// The returned iterator holds only until the registry next changes, so callers use it at once.
auto Find(std::vector<std::pair<std::string, NotificationEvents::EventType>>& registry,
          const std::string& id) {
    return std::find_if(registry.begin(), registry.end(),
                        [&](const auto& entry) { return entry.first == id; });
}

}  // namespace

const char* EventTypeName(NotificationEvents::EventType type) {
    // Indexed by the enum's number, so the order must match EventType: SeasonPass = 1 gives
    // kNames[1]. A number outside the table, such as 7, gives "Unknown"; a negative one becomes a
    // huge size_t and ends there too.
    static constexpr std::array<const char*, 7> kNames{
        "None",         "SeasonPass", "DailyReward", "RelationshipGift", "WeeklyChallenge",
        "SpecialEvent", "Achievement"};
    const auto index = static_cast<size_t>(type);
    return index < kNames.size() ? kNames[index] : "Unknown";
}

void NotificationEvents::SetNotificationState(const std::string& notificationId, bool hasNewContent) {
    Log::Info(lumi::Format("[NotificationEvents] Setting {0} to {1}", notificationId,
                           hasNewContent ? "True" : "False"));
    OnNotificationStateChanged.Invoke(notificationId, hasNewContent);
    // Comes after the event with the id, so its listeners find the new state already stored by
    // those of the first. Counts do not raise it.
    OnAnyNotificationStateChanged.Invoke();
}

void NotificationEvents::SetNotificationCount(const std::string& notificationId, int count) {
    Log::Info(lumi::Format("[NotificationEvents] Setting {0} count to {1}", notificationId, count));
    OnNotificationCountChanged.Invoke(notificationId, count);
}

void NotificationEvents::MarkAsSeen(const std::string& notificationId) {
    // The state goes first, so listeners of OnAnyNotificationStateChanged run while the old count
    // is still the last one announced.
    SetNotificationState(notificationId, false);
    SetNotificationCount(notificationId, 0);
}

void NotificationEvents::RegisterEventType(const std::string& notificationId, EventType eventType) {
    auto found = Find(eventTypeRegistry, notificationId);
    // An id is held once: registering it again changes its kind but keeps its place in the order.
    if (found != eventTypeRegistry.end()) {
        found->second = eventType;
        Log::Info(lumi::Format("[NotificationEvents] Updated event type: {0} -> {1}", notificationId,
                               EventTypeName(eventType)));
        return;
    }
    eventTypeRegistry.emplace_back(notificationId, eventType);
    Log::Info(lumi::Format("[NotificationEvents] Registered event type: {0} -> {1}", notificationId,
                           EventTypeName(eventType)));
}

void NotificationEvents::UnregisterEventType(const std::string& notificationId) {
    auto found = Find(eventTypeRegistry, notificationId);
    if (found == eventTypeRegistry.end())
        return;
    eventTypeRegistry.erase(found);
    Log::Info("[NotificationEvents] Unregistered event type: " + notificationId);
}

NotificationEvents::EventType NotificationEvents::GetEventType(const std::string& notificationId) {
    auto found = Find(eventTypeRegistry, notificationId);
    return found == eventTypeRegistry.end() ? EventType::None : found->second;
}

bool NotificationEvents::IsEventNotification(const std::string& notificationId) {
    // An id registered as None counts as no event here, though GetEventNotificationIds still lists
    // it.
    return GetEventType(notificationId) != EventType::None;
}

std::vector<std::string> NotificationEvents::GetEventNotificationIds() {
    std::vector<std::string> ids;
    for (const auto& [id, type] : eventTypeRegistry)
        ids.push_back(id);
    return ids;
}

std::vector<std::string> NotificationEvents::GetEventNotificationIdsOfType(EventType eventType) {
    std::vector<std::string> ids;
    for (const auto& [id, type] : eventTypeRegistry)
        if (type == eventType)
            ids.push_back(id);
    return ids;
}

void NotificationEvents::ClearAllRegistrations() {
    eventTypeRegistry.clear();
    Log::Info("[NotificationEvents] Cleared all event type registrations");
}
