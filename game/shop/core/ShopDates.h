#pragma once

#include <string>

// The local date the shop's daily picks are stored under, "yyyy-MM-dd", from the time service's
// clock (the wall clock when there is none).
std::string ShopTodayText();
