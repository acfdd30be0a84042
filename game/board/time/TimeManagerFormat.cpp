// The time service's text formatters.
#include <cmath>
#include <string>

#include "engine/text/Format.h"
#include "game/board/time/TimeManager.h"

std::string TimeManager::FormatTimeSpan(lumi::TimeSpan duration) {
    // The totals choose the largest unit, while the parts printed are what remains within each
    // unit. 26 h 3 min has a total above one day and gives "1d 2h 3m"; the seconds are dropped.
    if (duration.TotalDays() >= 1)
        return lumi::Format("{0}d {1}h {2}m", duration.Days(), duration.Hours(), duration.Minutes());
    if (duration.TotalHours() >= 1)
        return lumi::Format("{0}h {1}m", duration.Hours(), duration.Minutes());
    if (duration.TotalMinutes() >= 1)
        return lumi::Format("{0}m {1}s", duration.Minutes(), duration.Seconds());
    return lumi::Format("{0}s", duration.Seconds());
}

std::string TimeManager::FormatSecondsToMMSS(float seconds) {
    // NaN and infinity have no integer value, and converting them in the casts below would be
    // undefined, so they are shown as zero.
    if (!std::isfinite(seconds))
        seconds = 0;
    // For 125.7 the quotient 2.095 floors to 2 and the remainder 5.7 floors to 5.
    const double minutes = std::floor(seconds / 60.0);
    const double rest = std::floor(std::fmod(static_cast<double>(seconds), 60.0));  // keeps the sign
    return lumi::Format("{0:00}:{1:00}", static_cast<int64_t>(minutes), static_cast<int64_t>(rest));
}

std::string TimeManager::FormatDate(const lumi::LocalDateTime& dateTime) {
    return dateTime.ToString("MMM dd, yyyy");
}

std::string TimeManager::FormatDateTime(const lumi::LocalDateTime& dateTime) {
    return dateTime.ToString("MMM dd, yyyy HH:mm");
}
