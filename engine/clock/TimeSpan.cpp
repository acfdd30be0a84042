/*
 * Converts fractional units to ticks, sorting out NaN and out-of-range values first because
 * casting them to int64_t would be undefined.
 */
#include "engine/clock/TimeSpan.h"

#include <cmath>
#include <limits>

namespace lumi {

int64_t TicksFromUnits(double value, int64_t ticksPerUnit) {
    if (std::isnan(value))
        return 0;
    const double limit =
        static_cast<double>(std::numeric_limits<int64_t>::max()) / static_cast<double>(ticksPerUnit);
    if (value >= limit)
        return std::numeric_limits<int64_t>::max();
    if (value <= -limit)
        return std::numeric_limits<int64_t>::min();
    // Splitting keeps large whole parts exact: 1.5 seconds becomes 10,000,000 plus a rounded
    // 5,000,000.
    const double whole = std::trunc(value);
    return static_cast<int64_t>(whole) * ticksPerUnit +
           std::llround((value - whole) * static_cast<double>(ticksPerUnit));
}

}  // namespace lumi
