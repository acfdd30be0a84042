#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <ostream>
#include <string>

#include "engine/clock/LocalDateTime.h"

namespace lumi {

// Sets the process time zone for one test and puts the previous one back afterwards.
class TimeZoneGuard {
public:
    explicit TimeZoneGuard(const char* zone) {
        if (const char* old = std::getenv("TZ"))
            previous_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZoneGuard() {
        if (previous_) {
            setenv("TZ", previous_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    TimeZoneGuard(const TimeZoneGuard&) = delete;
    TimeZoneGuard& operator=(const TimeZoneGuard&) = delete;

private:
    std::optional<std::string> previous_;
};

// Readable failures: the round-trip text and the kind.
inline void PrintTo(const LocalDateTime& time, std::ostream* out) {
    static const char* const kinds[] = {"Unspecified", "Utc", "Local"};
    *out << time.ToString("yyyy-MM-dd'T'HH:mm:ss.fffffff") << " (" << kinds[static_cast<int>(time.Kind())]
         << ")";
}

}  // namespace lumi
