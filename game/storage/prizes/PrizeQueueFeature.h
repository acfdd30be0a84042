#pragma once

// The prize stack: its section of the save file.
struct PrizeQueueFeature {
    static void Register();
};
