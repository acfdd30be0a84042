#pragma once

// The start-up: the resolution manager, the bootstrap and, last of all the services, the start-up
// sequence, wired to the services built before it.
struct StartupFeature {
    static void Register();
};
