#pragma once

#include <string>

#include "engine/core/Math.h"

namespace lumi {
struct ShownObject;
}  // namespace lumi

// One thing the player bot does: a tap or a drag between points on the screen, or nothing for a
// moment. It names what it aims at (the objects' paths, a drag both ends) for the report of what
// the bot tried, and for its memory of what did nothing.
struct PlayerMove {
    enum class Kind { Tap, Drag, Wait };

    Kind kind = Kind::Wait;
    lumi::Vec2 from;
    lumi::Vec2 to;
    std::string target;
    // A wait for something the game brings by itself in time (energy): not being stuck.
    bool patient = false;

    static PlayerMove Tap(const lumi::ShownObject& object);
    static PlayerMove TapAt(lumi::Vec2 point, std::string target);
    static PlayerMove Drag(const lumi::ShownObject& from, const lumi::ShownObject& to);
    static PlayerMove Wait(std::string reason, bool patient = false);

    // "tap MainWindow/ToolBar/HomeButton at (584, 60)"
    std::string Describe() const;
};
