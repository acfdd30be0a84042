// LocalDateTime::ToString: .NET standard and custom date-time formats in the en-US culture.
#include <cstdlib>

#include "engine/clock/EnUsCulture.h"
#include "engine/clock/LocalDateTime.h"
#include "engine/core/Log.h"

namespace lumi {
namespace {

// Turns a one-letter standard format into the custom pattern FormatCustom reads; nullptr means
// there is no such letter. The quoted Z and GMT are plain text: the time is printed as it stands,
// without conversion to UTC. GMT needs its quotes, since a bare M would print the month.
const char* StandardPattern(char letter) {
    switch (letter) {
        case 'o':
        case 'O':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
        case 's':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 'u':
            return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'R':
        case 'r':
            return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        case 'd':
            return "M/d/yyyy";
        case 'D':
            return "dddd, MMMM d, yyyy";
        case 't':
            return "h:mm tt";
        case 'T':
            return "h:mm:ss tt";
        case 'f':
            return "dddd, MMMM d, yyyy h:mm tt";
        case 'F':
            return "dddd, MMMM d, yyyy h:mm:ss tt";
        case 'g':
            return "M/d/yyyy h:mm tt";
        case 'G':
            return "M/d/yyyy h:mm:ss tt";
        case 'M':
        case 'm':
            return "MMMM d";
        case 'Y':
        case 'y':
            return "MMMM yyyy";
        default:
            return nullptr;
    }
}

// The width is a minimum: 7 at width 3 gives "007", while 2024 at width 2 stays "2024".
void AppendPadded(std::string& out, int64_t value, size_t width) {
    const std::string digits = std::to_string(value);
    if (digits.size() < width)
        out.append(width - digits.size(), '0');
    out += digits;
}

// "+hh:mm" with as many parts as the pattern asks: 1 "+3", 2 "+03", 3 or more "+03:30".
void AppendOffset(std::string& out, TimeSpan offset, size_t letters) {
    // The sign is written first and the size taken from the absolute value, so minus three and a
    // half hours is 210 minutes and prints "-03:30". A zero offset gets a plus.
    out += offset < TimeSpan::Zero() ? '-' : '+';
    const int64_t minutes = std::llabs(offset.Ticks()) / TimeSpan::TicksPerMinute;
    AppendPadded(out, minutes / 60, letters == 1 ? 1 : 2);
    if (letters >= 3) {
        out += ':';
        AppendPadded(out, minutes % 60, 2);
    }
}

// The first `letters` fraction digits (at most 7); with trimming, trailing zeros go, and a point left
// bare before an empty fraction goes with them.
void AppendFraction(std::string& out, int64_t fractionTicks, size_t letters, bool trim) {
    // A tick is a ten-millionth of a second, hence seven digits. Digits are cut, not rounded:
    // 1239999 ticks with three letters give "123".
    letters = std::min<size_t>(letters, 7);
    int64_t value = fractionTicks;
    for (size_t i = letters; i < 7; ++i)
        value /= 10;
    std::string digits;
    AppendPadded(digits, value, letters);
    if (trim) {
        // If the digits are all zeros, find_last_not_of answers npos, and npos + 1 wraps to 0, so
        // the whole text is erased.
        digits.erase(digits.find_last_not_of('0') + 1);
        if (digits.empty() && !out.empty() && out.back() == '.')
            out.pop_back();
    }
    out += digits;
}

// A quoted literal starting at format[i]; returns the index after the closing quote.
size_t AppendQuoted(std::string& out, std::string_view format, size_t i) {
    // A backslash takes the next character literally, even the closing quote. Without a closing
    // quote the rest of the format is copied and the result lies past its end, which ends the
    // caller's loop.
    const char quote = format[i++];
    while (i < format.size() && format[i] != quote) {
        if (format[i] == '\\' && i + 1 < format.size())
            ++i;
        out += format[i++];
    }
    return i + 1;
}

// Needs i inside the format; the answer is then at least 1, so FormatCustom always moves forward.
size_t RunLength(std::string_view format, size_t i) {
    size_t end = i;
    while (end < format.size() && format[end] == format[i])
        ++end;
    return end - i;
}

// Walks the format one run of equal letters at a time. n is the run's length and chooses the form
// of the output; used is how much of the format the case consumed, and cases that don't take the
// whole run must set it.
std::string FormatCustom(const LocalDateTime& time, std::string_view format) {
    std::string out;
    size_t i = 0;
    while (i < format.size()) {
        const char letter = format[i];
        const size_t n = RunLength(format, i);
        size_t used = n;
        switch (letter) {
            case 'y':
                // One or two letters keep the last two digits of the year: 2005 gives "5" for y
                // and "05" for yy. Longer runs print the full year.
                AppendPadded(out, n <= 2 ? time.Year() % 100 : time.Year(), n);
                break;
            case 'M':
                if (n <= 2) {
                    AppendPadded(out, time.Month(), n);
                } else {
                    out += (n == 3 ? EnUsCulture::MonthAbbreviations
                                   : EnUsCulture::MonthNames)[time.Month() - 1];
                }
                break;
            case 'd':
                if (n <= 2) {
                    AppendPadded(out, time.Day(), n);
                } else {
                    out += (n == 3 ? EnUsCulture::DayAbbreviations
                                   : EnUsCulture::DayNames)[static_cast<int>(time.DayOfWeek())];
                }
                break;
            case 'h':
                // Maps 0..23 to the 12-hour dial without a zero: 0 gives 12, 12 gives 12 and 13
                // gives 1. Longer runs are consumed whole but still pad to two digits.
                AppendPadded(out, (time.Hour() + 11) % 12 + 1, std::min<size_t>(n, 2));
                break;
            case 'H':
                AppendPadded(out, time.Hour(), std::min<size_t>(n, 2));
                break;
            case 'm':
                AppendPadded(out, time.Minute(), std::min<size_t>(n, 2));
                break;
            case 's':
                AppendPadded(out, time.Second(), std::min<size_t>(n, 2));
                break;
            case 'f':
            case 'F':
                AppendFraction(out, time.Ticks() % TimeSpan::TicksPerSecond, n, letter == 'F');
                break;
            case 't': {
                const char* designator =
                    time.Hour() < 12 ? EnUsCulture::AmDesignator : EnUsCulture::PmDesignator;
                // A single t writes just the first letter, "A" or "P".
                out += n == 1 ? std::string(1, designator[0]) : std::string(designator);
                break;
            }
            case 'z':
                AppendOffset(out, time.OffsetFromUtc(), n);
                break;
            case 'g':
                out += EnUsCulture::Era;
                break;
            case 'K':
                // Each K stands on its own rather than as a run. An unspecified time writes
                // nothing here.
                used = 1;
                if (time.Kind() == DateTimeKind::Utc)
                    out += 'Z';
                if (time.Kind() == DateTimeKind::Local)
                    AppendOffset(out, time.OffsetFromUtc(), 3);
                break;
            case '\'':
            case '"':
                // Replaces the run length, because two quotes side by side are an empty literal
                // and not a longer specifier.
                used = AppendQuoted(out, format, i) - i;
                break;
            case '\\':
                // The backslash and the character after it go together. A backslash at the very
                // end writes nothing and steps past the end.
                used = 2;
                if (i + 1 < format.size())
                    out += format[i + 1];
                break;
            case '%':  // marks a single letter as a custom specifier: "%d"
                used = 1;
                break;
            default:
                used = 1;
                out += letter;
                break;
        }
        i += used;
    }
    return out;
}

}  // namespace

std::string LocalDateTime::ToString(std::string_view format) const {
    if (format.empty())
        format = "G";
    // Length decides the reading: "d" is the standard short date, while "%d" has two characters
    // and so gives the day number alone. An unknown single letter is logged and then still
    // formatted as a custom pattern.
    if (format.size() == 1) {
        if (const char* pattern = StandardPattern(format[0]))
            return FormatCustom(*this, pattern);
        Log::Warning("LocalDateTime: \"" + std::string(format) +
                     "\" is no standard date format; reading it as a custom one (write \"%" +
                     std::string(format) + "\" for that)");
    }
    return FormatCustom(*this, format);
}

}  // namespace lumi
