#pragma once

#include <string>

// One room of the home: its id (the key everywhere, and part of its file name), its internal
// name for logs, and the player level at which it unlocks.
struct RoomDefinition {
    std::string roomId;
    std::string roomName;
    int unlockLevel = 0;
};
