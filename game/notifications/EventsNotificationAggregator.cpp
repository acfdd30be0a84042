/*
 * Sums the badges of many events into one badge under kNotificationId. Ids enter
 * eventNotificationIds through Register or AddNewlyRegistered, both filtered by
 * includedEventTypes. A state or count change of a listed id runs Recompute, which reads the
 * values back from NotificationManager and announces the total.
 */
#include "game/notifications/EventsNotificationAggregator.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "game/notifications/NotificationManager.h"

using lumi::Log;
using Type = NotificationEvents::EventType;

void EventsNotificationAggregator::AddListeners() {
    Log::Info("[EventsNotificationAggregator] Start");
    if (autoRegisterKnownEvents) {
        Log::Info("[EventsNotificationAggregator] Registering known event types...");
        Register("season_pass", Type::SeasonPass);
        Register("weekly_daily_reward", Type::DailyReward);
        Register("relationship_gift", Type::RelationshipGift);
        Register("daily_word_game", Type::SpecialEvent);
        Register("daily_ad_reward", Type::SpecialEvent);
        Register("daily_shop_offer", Type::SpecialEvent);
        Log::Info("[EventsNotificationAggregator] Pre-registered event types for aggregation");
    }
    NotificationEvents::OnNotificationStateChanged.Add(this, [this](const std::string& id, bool) {
        if (InSet(id))
            Recompute();
    });
    // Needed beside the state handler: the providers announce the state before the count, so a sum
    // made at the state change may still use the old count.
    NotificationEvents::OnNotificationCountChanged.Add(this, [this](const std::string& id, int) {
        if (InSet(id))
            Recompute();
    });
    // Picks up ids that other code registers later, beyond the fixed ones above.
    NotificationEvents::OnAnyNotificationStateChanged.Add(this, [this] { AddNewlyRegistered(); });
    // Takes in what was announced before these handlers were added.
    Recompute();
}

// These events are static and the handlers capture this, so they must be detached before the
// object goes away.
void EventsNotificationAggregator::RemoveListeners() {
    NotificationEvents::OnNotificationStateChanged.Remove(this);
    NotificationEvents::OnNotificationCountChanged.Remove(this);
    NotificationEvents::OnAnyNotificationStateChanged.Remove(this);
}

bool EventsNotificationAggregator::Included(Type type) const {
    return std::find(includedEventTypes.begin(), includedEventTypes.end(), type) != includedEventTypes.end();
}

bool EventsNotificationAggregator::InSet(const std::string& id) const {
    return std::find(eventNotificationIds.begin(), eventNotificationIds.end(), id) !=
           eventNotificationIds.end();
}

void EventsNotificationAggregator::Register(const std::string& id, Type type) {
    // The total's own id is kept out, here and in AddNewlyRegistered; otherwise announcing the
    // total would pass the InSet check, start Recompute again and add the total to itself.
    if (!Included(type) || id == kNotificationId)
        return;
    // An id already listed is not added twice, as Recompute would then count it twice; its type is
    // still registered below.
    if (!InSet(id))
        eventNotificationIds.push_back(id);
    NotificationEvents::RegisterEventType(id, type);
    Log::Info(lumi::Format("[EventsNotificationAggregator] Registered: {0} -> {1}", id, EventTypeName(type)));
}

void EventsNotificationAggregator::AddNewlyRegistered() {
    for (const std::string& id : NotificationEvents::GetEventNotificationIds()) {
        const Type type = NotificationEvents::GetEventType(id);
        if (!Included(type) || id == kNotificationId || InSet(id))
            continue;
        eventNotificationIds.push_back(id);
        Log::Info(
            lumi::Format("[EventsNotificationAggregator] Auto-added: {0} -> {1}", id, EventTypeName(type)));
    }
}

void EventsNotificationAggregator::Recompute() {
    const NotificationManager* cache = NotificationManager::Instance();
    // Without the manager there are no values to sum, so the last total stays announced.
    if (!cache)
        return;
    bool any = false;
    int sum = 0;
    for (const std::string& id : eventNotificationIds) {
        // A count matters only while its badge has new content: counts 1 and 2 with new content
        // and 5 without give 3. A badge with new content and count 0 still turns the total on.
        if (!cache->HasNewContent(id))
            continue;
        any = true;
        sum += cache->GetNotificationCount(id);
    }
    NotificationEvents::SetNotificationState(kNotificationId, any);
    NotificationEvents::SetNotificationCount(kNotificationId, sum);
}

// Without a manager each id is still listed, shown as False with count 0.
void EventsNotificationAggregator::DebugRegisteredEvents() const {
    const NotificationManager* cache = NotificationManager::Instance();
    Log::Info("=== REGISTERED EVENT NOTIFICATIONS ===");
    for (const std::string& id : eventNotificationIds)
        Log::Info(lumi::Format("  - {0} ({1}): {2} (Count: {3})", id,
                               EventTypeName(NotificationEvents::GetEventType(id)),
                               cache && cache->HasNewContent(id) ? "True" : "False",
                               cache ? cache->GetNotificationCount(id) : 0));
    Log::Info("=== END ===");
}

// Replaces the filter but adds no ids itself; registered ids it newly admits join when
// AddNewlyRegistered next runs.
void EventsNotificationAggregator::IncludeAllEventTypes() {
    includedEventTypes = {Type::SeasonPass,      Type::DailyReward,  Type::RelationshipGift,
                          Type::WeeklyChallenge, Type::SpecialEvent, Type::Achievement};
}
