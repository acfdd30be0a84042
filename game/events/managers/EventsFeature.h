#pragma once

// The live events: the event manager's scene object, the controllers of the weekly login, the
// season pass and the weekly challenge, and the weekly login and season pass windows.
struct EventsFeature {
    static void Register();
};
