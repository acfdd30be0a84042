// LocalDateTime::TryParse*: the round-trip ("o") form and the default en-US text form.
#include <cctype>

#include "engine/clock/EnUsCulture.h"
#include "engine/clock/LocalDateTime.h"

namespace lumi {
namespace {

// Reads a text from the front; every step answers false and leaves the rest untouched when it does
// not match.
class TextCursor {
public:
    explicit TextCursor(std::string_view text) : rest_(text) {}

    bool AtEnd() const { return rest_.empty(); }
    bool Take(char c) {
        if (rest_.empty() || rest_.front() != c)
            return false;
        rest_.remove_prefix(1);
        return true;
    }
    // minCount to maxCount decimal digits; `count` says how many were read.
    bool Number(int minCount, int maxCount, int64_t& value, int& count) {
        value = 0;
        count = 0;
        // Stops at maxCount even if more digits follow; the next step then fails on the surplus
        // digit. "20245-" read as a four-digit year leaves "5-", where a '-' is expected.
        while (count < maxCount && count < static_cast<int>(rest_.size()) &&
               std::isdigit(static_cast<unsigned char>(rest_[count]))) {
            value = value * 10 + (rest_[count] - '0');
            ++count;
        }
        // Checked before anything is removed, so a failed read leaves the cursor in place, though
        // value and count may hold a partial result.
        if (count < minCount)
            return false;
        rest_.remove_prefix(count);
        return true;
    }
    // Writes the value only on success. The callers ask for four digits at most, so the narrowing
    // loses nothing.
    bool Number(int minCount, int maxCount, int& value) {
        int64_t wide = 0;
        int count = 0;
        if (!Number(minCount, maxCount, wide, count))
            return false;
        value = static_cast<int>(wide);
        return true;
    }
    // A word, whatever its letters' case.
    bool TakeWord(std::string_view word) {
        if (rest_.size() < word.size())
            return false;
        for (size_t i = 0; i < word.size(); ++i) {
            // The casts matter: toupper is undefined for negative char values, which bytes outside
            // ASCII can be.
            if (std::toupper(static_cast<unsigned char>(rest_[i])) !=
                std::toupper(static_cast<unsigned char>(word[i])))
                return false;
        }
        rest_.remove_prefix(word.size());
        return true;
    }

private:
    // A view of the caller's text, not a copy, so that text must outlive the cursor.
    std::string_view rest_;
};

struct CivilFields {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;

    // Month and year are tested before DaysInMonth uses them. Call this before ToDateTime, whose
    // constructor would pull bad fields into range and log a warning instead of refusing them.
    bool Valid() const {
        return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
               day <= LocalDateTime::DaysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 &&
               minute <= 59 && second >= 0 && second <= 59;
    }
    LocalDateTime ToDateTime(DateTimeKind kind) const {
        return LocalDateTime(year, month, day, hour, minute, second, 0, kind);
    }
};

// "Z", "+hh:mm", "-hh:mm" or nothing; false on a malformed offset.
bool ReadZone(TextCursor& in, DateTimeKind& kind, TimeSpan& offset) {
    kind = DateTimeKind::Unspecified;
    offset = TimeSpan::Zero();
    // Having no zone is a success with kind Unspecified. Any other character is left unread, and
    // the caller's AtEnd test then rejects the text.
    if (in.Take('Z')) {
        kind = DateTimeKind::Utc;
        return true;
    }
    const bool ahead = in.Take('+');
    if (!ahead && !in.Take('-'))
        return true;
    int hours = 0, minutes = 0;
    // Both parts need exactly two digits and the colon, so "+3" and "+0330" fail.
    if (!(in.Number(2, 2, hours) && in.Take(':') && in.Number(2, 2, minutes)) || hours > 14 || minutes > 59)
        return false;
    kind = DateTimeKind::Local;
    offset = TimeSpan(0, hours, minutes, 0);
    if (!ahead)
        offset = -offset;
    return true;
}

// Up to seven digits after a '.', as ticks; no point, no fraction.
bool ReadFraction(TextCursor& in, int64_t& ticks) {
    ticks = 0;
    if (!in.Take('.'))
        return true;
    int count = 0;
    if (!in.Number(1, 7, ticks, count))
        return false;
    // Scales the digits read to ticks: ".5" reads 5 with count 1, and six multiplications make
    // 5000000 ticks, half a second.
    for (; count < 7; ++count)
        ticks *= 10;
    return true;
}

}  // namespace

bool LocalDateTime::TryParseRoundTrip(std::string_view text, LocalDateTime& out) {
    TextCursor in(text);
    CivilFields f;
    int64_t fraction = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
    TimeSpan offset;
    // The chain stops at the first step that does not match, and out is not written until every
    // check has passed.
    const bool read = in.Number(4, 4, f.year) && in.Take('-') && in.Number(2, 2, f.month) && in.Take('-') &&
                      in.Number(2, 2, f.day) && in.Take('T') && in.Number(2, 2, f.hour) && in.Take(':') &&
                      in.Number(2, 2, f.minute) && in.Take(':') && in.Number(2, 2, f.second) &&
                      ReadFraction(in, fraction) && ReadZone(in, kind, offset) && in.AtEnd();
    if (!read || !f.Valid())
        return false;
    const LocalDateTime civil = f.ToDateTime(kind).AddTicks(fraction);
    if (kind != DateTimeKind::Local) {
        out = civil;
        return true;
    }
    // An offset names an instant, which comes back as the local time here.
    const int64_t utcTicks = civil.Ticks() - offset.Ticks();
    // The constructor would clamp an instant out of range to a different time, so it is refused
    // here. "2024-01-01T00:30:00+03:00" is 21:30 UTC on the day before; the same clock time on the
    // first day of year 1 would go below zero and fail.
    if (utcTicks < 0 || utcTicks > MaxTicks)
        return false;
    out = LocalDateTime(utcTicks, DateTimeKind::Utc).ToLocal();
    return true;
}

// Reads the form that the "G" format writes, such as "1/2/2024 3:04:05 PM", month first. The
// result has no zone and no fraction.
bool LocalDateTime::TryParseDefault(std::string_view text, LocalDateTime& out) {
    TextCursor in(text);
    CivilFields f;
    const bool read = in.Number(1, 2, f.month) && in.Take('/') && in.Number(1, 2, f.day) && in.Take('/') &&
                      in.Number(4, 4, f.year) && in.Take(' ') && in.Number(1, 2, f.hour) && in.Take(':') &&
                      in.Number(2, 2, f.minute) && in.Take(':') && in.Number(2, 2, f.second) && in.Take(' ');
    // Must come before the conversion to 24 hours, which would quietly turn 0 or 13 into a valid
    // hour.
    if (!read || f.hour < 1 || f.hour > 12)
        return false;
    const bool pm = in.TakeWord(EnUsCulture::PmDesignator);
    if (!pm && !in.TakeWord(EnUsCulture::AmDesignator))
        return false;
    if (!in.AtEnd())
        return false;
    // The remainder makes 12 count as 0: 12 AM becomes 0, 12 PM becomes 12 and 3 PM becomes 15.
    f.hour = f.hour % 12 + (pm ? 12 : 0);
    if (!f.Valid())
        return false;
    out = f.ToDateTime(DateTimeKind::Unspecified);
    return true;
}

}  // namespace lumi
