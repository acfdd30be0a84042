#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/clock/TimeSpan.h"
#include "engine/text/Format.h"

namespace Lumivale::Events {

// A countdown as event windows show it: "HH:MM:SS", or "MM:SS" under an hour; never negative.
inline std::string ClockText(lumi::TimeSpan left) {
    const int64_t total = std::max<int64_t>(left.Ticks() / lumi::TimeSpan::TicksPerSecond, 0);
    const int64_t hours = total / 3600, minutes = total / 60 % 60, seconds = total % 60;
    return hours > 0 ? lumi::Format("{0:D2}:{1:D2}:{2:D2}", hours, minutes, seconds)
                     : lumi::Format("{0:D2}:{1:D2}", minutes, seconds);
}

}  // namespace Lumivale::Events
