#pragma once

// The live events: the event manager's scene object.
struct EventsFeature {
    static void Register();
};
