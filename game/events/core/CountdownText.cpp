/*
 * Tests the units from days downwards and words the first one that fits, so 90 seconds read as 1
 * minute and 30 seconds.
 */
#include "game/events/core/CountdownText.h"

#include "engine/text/Format.h"

namespace Lumivale::Events {

std::string CountdownText(lumi::TimeSpan remaining) {
    // A time already past counts as zero, so no negative number appears.
    if (remaining < lumi::TimeSpan())
        remaining = lumi::TimeSpan();
    if (remaining.TotalDays() >= 1)
        return lumi::Format("{0} روز و {1} ساعت", remaining.Days(), remaining.Hours());
    if (remaining.TotalHours() >= 1)
        return lumi::Format("{0} ساعت و {1} دقیقه", remaining.Hours(), remaining.Minutes());
    if (remaining.TotalMinutes() >= 1)
        return lumi::Format("{0} دقیقه و {1} ثانیه", remaining.Minutes(), remaining.Seconds());
    return lumi::Format("{0} ثانیه", remaining.Seconds());
}

}  // namespace Lumivale::Events
