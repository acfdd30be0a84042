#pragma once

#include <map>
#include <string>

#include "engine/core/Singleton.h"

// The last announced state and count of every badge, for whoever starts after the announcement
// (an indicator on a window opened later, the combined badge). It listens to the hub from the
// moment it is made, so it is made before anything announces.
class NotificationManager : public lumi::Singleton<NotificationManager> {
public:
    bool HasNewContent(const std::string& notificationId) const;
    int GetNotificationCount(const std::string& notificationId) const;

protected:
    void Awake() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    std::map<std::string, bool> notificationStates;
    std::map<std::string, int> notificationCounts;
};
