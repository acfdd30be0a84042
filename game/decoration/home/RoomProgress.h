#pragma once

#include <string>

struct RoomRuntimeData;

// How far a room is decorated, as the progress button and the vision board's cards show it.
struct RoomProgress {
    int total = 0;
    int purchased = 0;

    static RoomProgress Of(const RoomRuntimeData& room);
    // Bought share, 0 for a room without decorations.
    float Share() const { return total > 0 ? static_cast<float>(purchased) / total : 0; }
    // Every decoration bought; never for a room without decorations.
    bool IsComplete() const { return total > 0 && purchased >= total; }
    // "3/10": the bought count first, as a Persian reader reads a share (numbers run left to right
    // inside right-to-left text, so "10/3" would read "ten of three").
    std::string Text() const;
};
