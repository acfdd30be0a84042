#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/notifications/NotificationEvents.h"

// The combined badge "events" over every event badge of the included kinds: on while any of
// them is, counting the sum of the counts of those that are. Badges join as they register with
// the hub; "events" itself never does.
class EventsNotificationAggregator : public lumi::Component {
public:
    static constexpr const char* kNotificationId = "events";

    bool autoRegisterKnownEvents = true;
    std::vector<NotificationEvents::EventType> includedEventTypes{
        NotificationEvents::EventType::SeasonPass, NotificationEvents::EventType::DailyReward,
        NotificationEvents::EventType::RelationshipGift, NotificationEvents::EventType::WeeklyChallenge,
        NotificationEvents::EventType::SpecialEvent};

    const std::vector<std::string>& EventNotificationIds() const { return eventNotificationIds; }
    void Recompute();
    void DebugRegisteredEvents() const;
    void IncludeAllEventTypes();

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    bool Included(NotificationEvents::EventType type) const;
    bool InSet(const std::string& id) const;
    void Register(const std::string& id, NotificationEvents::EventType type);
    void AddNewlyRegistered();

    std::vector<std::string> eventNotificationIds;
};
