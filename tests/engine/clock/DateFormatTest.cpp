/*
 * Checks how a LocalDateTime is written as text and read back from it. Most cases format the
 * shared kAfternoon, whose single-digit month and day and seven fraction digits make padding and
 * trimming visible. Tests whose result depends on an offset hold a TimeZoneGuard for their whole
 * body, since the time zone belongs to the process. The parsing tests look at both the returned
 * bool and the out value, for good and for bad text.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/clock/LocalDateTime.h"
#include "engine/core/Log.h"
#include "tests/engine/clock/TimeZoneGuard.h"

namespace lumi {
namespace {

// Saturday 2025-03-01 14:05:09.1234567.
const LocalDateTime kAfternoon = LocalDateTime(2025, 3, 1, 14, 5, 9).AddTicks(1'234'567);

struct FormatCase {
    const char* format;
    const char* expected;
};

// Repeating a letter pads or lengthens the field: %d gives 1, dd 01, ddd Sat and dddd Saturday.
// The % marks a single letter as a custom pattern, because "d" alone is the standard short date
// 3/1/2025. Quoted or backslashed letters are copied as they stand.
TEST(DateFormatTest, CustomPatterns) {
    const FormatCase cases[] = {
        {"yyyy-MM-dd", "2025-03-01"},
        {"HH:mm", "14:05"},
        {"HH:mm:ss", "14:05:09"},
        {"yyyy-MM-dd HH:mm:ss", "2025-03-01 14:05:09"},
        {"yyyy-MM-dd HH:mm", "2025-03-01 14:05"},
        {"MMM dd yyyy", "Mar 01 2025"},
        {"MMM dd, yyyy HH:mm", "Mar 01, 2025 14:05"},
        {"MMM dd HH:mm", "Mar 01 14:05"},
        {"ddd MMM dd", "Sat Mar 01"},
        {"dddd, MMMM d", "Saturday, March 1"},
        {"yyyyMMdd", "20250301"},
        {"yyyyMM", "202503"},
        {"dd", "01"},
        {"MM", "03"},
        {"%d", "1"},
        {"%M", "3"},
        {"%h", "2"},
        {"hh", "02"},
        {"%H", "14"},
        {"tt", "PM"},
        {"%t", "P"},
        {"M/d/yyyy h:mm:ss tt", "3/1/2025 2:05:09 PM"},
        {"yy", "25"},
        {"fff", "123"},
        {"fffffff", "1234567"},
        {"%f", "1"},
        {"ss.FFFFFFF", "09.1234567"},
        {"'Day' d", "Day 1"},
        {"\"at\" HH'h'mm", "at 14h05"},
        {"\\d\\a\\y d", "day 1"},
        {"yyyy-MM-dd'T'HH:mm", "2025-03-01T14:05"},
        {"%g", "A.D."},
    };
    // All the cases share one assertion, so the streamed pattern tells which of them failed.
    for (const auto& c : cases)
        EXPECT_EQ(kAfternoon.ToString(c.format), c.expected) << c.format;
}

// Hours 0 and 12 both show as 12, where hour % 12 alone would print 0. The suffix turns at noon:
// hour 0 is 12 AM, 11 is 11 AM, 12 is 12 PM and 23 is 11 PM.
TEST(DateFormatTest, TwelveHourClockAtMidnightAndNoon) {
    const std::pair<LocalDateTime, const char*> cases[] = {
        {LocalDateTime(2025, 3, 1, 0, 5, 9), "3/1/2025 12:05:09 AM"},
        {LocalDateTime(2025, 3, 1, 11, 59, 59), "3/1/2025 11:59:59 AM"},
        {LocalDateTime(2025, 3, 1, 12), "3/1/2025 12:00:00 PM"},
        {LocalDateTime(2025, 12, 31, 23), "12/31/2025 11:00:00 PM"},
    };
    for (const auto& [time, expected] : cases)
        EXPECT_EQ(time.ToString(), expected);
}

// One letter selects a whole layout, and its case matters: t leaves out the seconds, T keeps them.
// The u and R forms append Z and GMT without converting, so the reading stays 14:05:09. No zone is
// set here, so these outputs must not depend on the process zone.
TEST(DateFormatTest, StandardFormats) {
    const FormatCase cases[] = {
        {"G", "3/1/2025 2:05:09 PM"},
        {"", "3/1/2025 2:05:09 PM"},
        {"d", "3/1/2025"},
        {"D", "Saturday, March 1, 2025"},
        {"t", "2:05 PM"},
        {"T", "2:05:09 PM"},
        {"g", "3/1/2025 2:05 PM"},
        {"f", "Saturday, March 1, 2025 2:05 PM"},
        {"M", "March 1"},
        {"Y", "March 2025"},
        {"s", "2025-03-01T14:05:09"},
        {"u", "2025-03-01 14:05:09Z"},
        {"R", "Sat, 01 Mar 2025 14:05:09 GMT"},
        {"o", "2025-03-01T14:05:09.1234567"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kAfternoon.ToString(c.format), c.expected) << c.format;
    EXPECT_EQ(kAfternoon.ToString(), "3/1/2025 2:05:09 PM");
}

// No standard layout is called h, so the letter falls back to the custom twelve-hour field and 14
// becomes 2. The capture must exist before the call, as the warning is logged while formatting.
TEST(DateFormatTest, UnknownOneLetterFormatIsReadAsCustomWithAWarning) {
    LogCapture capture;
    EXPECT_EQ(kAfternoon.ToString("h"), "2");
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "\"h\""));
}

// F drops trailing zeros, so 500 ms leaves .5. With no fraction at all the point has to go too, or
// the text would end in "09.".
TEST(DateFormatTest, BareFractionPointGoesWithAnEmptyTrimmedFraction) {
    EXPECT_EQ(LocalDateTime(2025, 3, 1, 14, 5, 9).ToString("HH:mm:ss.FFF"), "14:05:09");
    EXPECT_EQ(LocalDateTime(2025, 3, 1, 14, 5, 9, 500).ToString("HH:mm:ss.FFF"), "14:05:09.5");
}

// z and zz write only the hours of the offset, zzz adds the minutes. K follows the kind instead:
// the offset for Local, Z for Utc and nothing for Unspecified. SpecifyKind changes the label and
// leaves the clock reading alone.
TEST(DateFormatTest, OffsetSpecifiers) {
    TimeZoneGuard zone("Asia/Tehran");
    const LocalDateTime local = kAfternoon.SpecifyKind(DateTimeKind::Local);
    EXPECT_EQ(local.ToString("zzz"), "+03:30");
    EXPECT_EQ(local.ToString("zz"), "+03");
    EXPECT_EQ(local.ToString("%z"), "+3");
    EXPECT_EQ(local.ToString("%K"), "+03:30");
    EXPECT_EQ(kAfternoon.ToString("zzz"), "+03:30");  // unspecified reads as local
    EXPECT_EQ(kAfternoon.ToString("%K"), "");
    EXPECT_EQ(kAfternoon.SpecifyKind(DateTimeKind::Utc).ToString("zzz"), "+00:00");
    EXPECT_EQ(kAfternoon.SpecifyKind(DateTimeKind::Utc).ToString("%K"), "Z");
}

// The sign is written once and applies to hours and minutes together. Flooring -3.5 hours to whole
// hours would give -04:30 instead of -03:30.
TEST(DateFormatTest, NegativeOffset) {
    TimeZoneGuard zone("America/St_Johns");
    EXPECT_EQ(LocalDateTime(2025, 1, 15, 0, 0, 0, 0, DateTimeKind::Local).ToString("o"),
              "2025-01-15T00:00:00.0000000-03:30");
}

// The text serves twice: as the expected output for this kind and as the input that must parse
// back to it.
struct RoundTripCase {
    DateTimeKind kind;
    const char* text;
};

// The suffix is what carries the kind: an offset means Local, Z means Utc, none means Unspecified.
// The zone is fixed because the Local case writes the offset in force.
TEST(DateFormatTest, RoundTripFormKeepsTicksAndKind) {
    TimeZoneGuard zone("Asia/Tehran");
    const RoundTripCase cases[] = {
        {DateTimeKind::Local, "2025-03-01T14:05:09.1234567+03:30"},
        {DateTimeKind::Utc, "2025-03-01T14:05:09.1234567Z"},
        {DateTimeKind::Unspecified, "2025-03-01T14:05:09.1234567"},
    };
    for (const auto& c : cases) {
        const LocalDateTime time = kAfternoon.SpecifyKind(c.kind);
        EXPECT_EQ(time.ToString("o"), c.text);
        LocalDateTime back;
        ASSERT_TRUE(LocalDateTime::TryParseRoundTrip(c.text, back)) << c.text;
        EXPECT_EQ(back, time);
        // Equality compares ticks only, so a lost kind would slip past the check above.
        EXPECT_EQ(back.Kind(), c.kind);
    }
    EXPECT_EQ(LocalDateTime::MinValue().ToString("o"), "0001-01-01T00:00:00.0000000");
    // Starting from another time shows that the parse really wrote the minimum.
    LocalDateTime earliest = kAfternoon;
    ASSERT_TRUE(LocalDateTime::TryParseRoundTrip("0001-01-01T00:00:00.0000000", earliest));
    EXPECT_EQ(earliest, LocalDateTime::MinValue());
}

// The fraction may be missing or shorter than seven digits; .5 means 500 ms, not five ticks.
TEST(DateFormatTest, RoundTripParseAcceptsShortFractionsAndOtherOffsets) {
    TimeZoneGuard zone("Asia/Tehran");
    LocalDateTime time;
    ASSERT_TRUE(LocalDateTime::TryParseRoundTrip("2025-03-01T14:05:09", time));
    EXPECT_EQ(time, LocalDateTime(2025, 3, 1, 14, 5, 9));
    EXPECT_EQ(time.Kind(), DateTimeKind::Unspecified);

    ASSERT_TRUE(LocalDateTime::TryParseRoundTrip("2025-03-01T14:05:09.5Z", time));
    EXPECT_EQ(time, LocalDateTime(2025, 3, 1, 14, 5, 9, 500));

    // An instant written in another zone comes back as local time here.
    ASSERT_TRUE(LocalDateTime::TryParseRoundTrip("2025-03-01T12:00:00.000-01:00", time));
    // 12:00 at -01:00 is 13:00 UTC, which Tehran's +03:30 turns into 16:30.
    EXPECT_EQ(time, LocalDateTime(2025, 3, 1, 16, 30));
    EXPECT_EQ(time.Kind(), DateTimeKind::Local);
}

// Widths are fixed, the calendar is checked, and nothing may precede or follow the text. The year
// 1 case is well formed, but its offset puts the instant an hour before the earliest time.
TEST(DateFormatTest, RoundTripParseRefusesBadText) {
    const char* bad[] = {
        "",
        "2025-03-01",
        "2025-3-01T14:05:09",
        "2025-03-01 14:05:09",
        " 2025-03-01T14:05:09",
        "2025-03-01T14:05:09 ",
        "2025-02-29T00:00:00",
        "2025-04-31T00:00:00",
        "0000-01-01T00:00:00",
        "2025-13-01T00:00:00",
        "2025-03-01T24:00:00",
        "2025-03-01T14:60:00",
        "2025-03-01T14:05:60",
        "2025-03-01T14:05:09.",
        "2025-03-01T14:05:09.12345678",
        "2025-03-01T14:05:09+3:30",
        "2025-03-01T14:05:09+03",
        "2025-03-01T14:05:09+15:00",
        "2025-03-01T14:05:09Zjunk",
        "2025-03-01T14:05:09z",
        "0001-01-01T00:00:00+01:00",
        "abcd-ef-ghTij:kl:mn",
    };
    for (const char* text : bad) {
        LocalDateTime out = kAfternoon;
        EXPECT_FALSE(LocalDateTime::TryParseRoundTrip(text, out)) << '"' << text << '"';
        EXPECT_EQ(out, kAfternoon) << "a failed parse leaves the target alone";
    }
}

// Month and day may have one or two digits, and PM may be in lower case. 12 AM becomes hour 0, 12
// PM stays 12, and 11 PM becomes 23.
TEST(DateFormatTest, DefaultFormParses) {
    const std::pair<const char*, LocalDateTime> cases[] = {
        {"3/1/2025 2:05:09 PM", LocalDateTime(2025, 3, 1, 14, 5, 9)},
        {"12/31/2025 12:00:00 AM", LocalDateTime(2025, 12, 31)},
        {"01/01/2025 12:30:00 pm", LocalDateTime(2025, 1, 1, 12, 30)},
        {"2/29/2024 11:59:59 PM", LocalDateTime(2024, 2, 29, 23, 59, 59)},
    };
    for (const auto& [text, expected] : cases) {
        LocalDateTime time;
        ASSERT_TRUE(LocalDateTime::TryParseDefault(text, time)) << text;
        EXPECT_EQ(time, expected) << text;
        EXPECT_EQ(time.Kind(), DateTimeKind::Unspecified);
    }
    LocalDateTime back;
    // The default form has no fraction, so the 1234567 ticks are lost and only the whole second
    // comes back.
    ASSERT_TRUE(LocalDateTime::TryParseDefault(kAfternoon.ToString(), back));
    EXPECT_EQ(back, LocalDateTime(2025, 3, 1, 14, 5, 9));
}

// The hour must be 1 to 12, so neither 13:05:09 PM nor 0:05:09 AM is reinterpreted. The year needs
// four digits, the minutes two.
TEST(DateFormatTest, DefaultFormRefusesBadText) {
    const char* bad[] = {
        "",
        "3/1/2025",
        "3/1/2025 2:05:09",
        "3/1/2025 2:05:09 XM",
        "3/1/2025 2:05:09 PM extra",
        "3/1/25 2:05:09 PM",
        "13/1/2025 1:00:00 PM",
        "2/29/2025 1:00:00 AM",
        "3/1/2025 13:05:09 PM",
        "3/1/2025 0:05:09 AM",
        "3/1/2025 2:5:09 PM",
        "2025-03-01T14:05:09",
    };
    for (const char* text : bad) {
        LocalDateTime out = kAfternoon;
        EXPECT_FALSE(LocalDateTime::TryParseDefault(text, out)) << '"' << text << '"';
        EXPECT_EQ(out, kAfternoon);
    }
}

}  // namespace
}  // namespace lumi
