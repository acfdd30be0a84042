#pragma once

// The live events: the event manager's scene object and the controllers of the weekly login,
// the season pass and the weekly challenge.
struct EventsFeature {
    static void Register();
};
