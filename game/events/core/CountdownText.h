#pragma once

#include <string>

#include "engine/clock/TimeSpan.h"

namespace Lumivale::Events {

// A remaining time for the player, in Persian, the two largest units: "۲ روز و ۳ ساعت",
// "۳ ساعت و ۵ دقیقه", "۴ دقیقه و ۹ ثانیه", "۹ ثانیه" (digits become Persian when the
// right-to-left text draws them). Nothing left reads "۰ ثانیه".
std::string CountdownText(lumi::TimeSpan remaining);

}  // namespace Lumivale::Events
