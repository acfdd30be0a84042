/*
 * Holds the fixed English texts that date formatting and parsing share, as constants looked up by
 * position.
 */
#pragma once

#include <array>

namespace lumi {

// Names and patterns of the en-US culture, the one the game formats and parses dates in.
struct EnUsCulture {
    // The order is part of the contract: a month numbered 1 to 12 is looked up at month - 1.
    static constexpr std::array<const char*, 12> MonthNames = {
        "January", "February", "March",     "April",   "May",      "June",
        "July",    "August",   "September", "October", "November", "December"};
    static constexpr std::array<const char*, 12> MonthAbbreviations = {
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Starts with Sunday because the weekday's number is used as the index directly, with Sunday
    // as 0.
    static constexpr std::array<const char*, 7> DayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                            "Thursday", "Friday", "Saturday"};
    static constexpr std::array<const char*, 7> DayAbbreviations = {"Sun", "Mon", "Tue", "Wed",
                                                                    "Thu", "Fri", "Sat"};
    // Parsing matches this in any letter case, and a single "t" prints its first letter.
    static constexpr const char* AmDesignator = "AM";
    static constexpr const char* PmDesignator = "PM";
    static constexpr const char* Era = "A.D.";
};

}  // namespace lumi
