#pragma once

#include <string>

#include "engine/clock/LocalDateTime.h"

namespace Lumivale::Events {

// A date-time kept as round-trip text ("o", the local offset included) inside a kind's record,
// read back through a cache: an unset cache is filled from a non-empty text that parses (an
// offset makes it local time); a text that does not parse reads as unset (the minimum date).
class DateText {
public:
    static lumi::LocalDateTime Read(const std::string& text, lumi::LocalDateTime& cache) {
        lumi::LocalDateTime parsed;
        if (cache == lumi::LocalDateTime::MinValue() && !text.empty() &&
            lumi::LocalDateTime::TryParseRoundTrip(text, parsed))
            cache = parsed;
        return cache;
    }
    static void Write(const lumi::LocalDateTime& time, std::string& text, lumi::LocalDateTime& cache) {
        cache = time;
        text = time.ToString("o");
    }
};

}  // namespace Lumivale::Events
