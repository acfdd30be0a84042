#pragma once

// The red-dot badges: the cache, then the badge providers of the weekly login and the season
// pass and the combined "events" badge, on one scene object made after the event manager.
struct NotificationsFeature {
    static void Register();
};
