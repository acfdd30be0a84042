#pragma once

#include <string>

namespace lumi {
class Object;
}

class NotificationIndicator;

// Hangs a pulsing red dot on a button's top corner that shows while the badge `id` has
// something new (see NotificationManager for the ids).
NotificationIndicator* AddNotificationBadge(lumi::Object& button, const std::string& id);
