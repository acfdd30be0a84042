/*
 * Formats numbers by working on strings of decimal digits, so scaling by 100 and rounding add no
 * binary error. Each FormatNumber tries a standard format first and a custom picture second.
 * FromInteger or FromDouble makes the Decimal, and FixedPoint or Custom then scales, rounds and
 * writes it. Shortest takes a separate path, from the shortest digits of std::to_chars. A format
 * that fits neither kind ends in WarnOnce, whose set of reported formats is shared by both
 * overloads.
 */
#include "engine/text/NumberFormat.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <set>

#include "engine/core/Log.h"

namespace lumi {
namespace {

// A number as exact decimal digits: no leading zeros in `integer` (but at least "0").
struct Decimal {
    // Held apart from the digits, so a value such as -0.04 still has its sign after its digits
    // round to zero.
    bool negative = false;
    std::string integer = "0";
    std::string fraction;
};

Decimal FromInteger(int64_t value) {
    Decimal d;
    d.negative = value < 0;
    // Negating as unsigned covers the lowest int64_t, whose magnitude 9223372036854775808 does not
    // fit in the signed type.
    const uint64_t magnitude = d.negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    d.integer = std::to_string(magnitude);
    return d;
}

// Every digit of the double's binary value (a double has at most 1074 fraction digits).
Decimal FromDouble(double value) {
    Decimal d;
    // signbit is also true for -0.0, which a comparison with zero would miss.
    d.negative = std::signbit(value);
    // Room for the largest case: 309 integer digits, the point and 1074 fraction digits make 1384
    // characters.
    char buffer[1500];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::abs(value), std::chars_format::fixed, 1074);
    const std::string_view text(buffer, result.ptr - buffer);
    const size_t point = text.find('.');
    d.integer = std::string(text.substr(0, point));
    d.fraction = point == std::string_view::npos ? "" : std::string(text.substr(point + 1));
    while (!d.fraction.empty() && d.fraction.back() == '0')
        d.fraction.pop_back();
    return d;
}

void StripLeadingZeros(std::string& digits) {
    const size_t first = digits.find_first_not_of('0');
    digits = first == std::string::npos ? "0" : digits.substr(first);
}

// Keeps `decimals` fraction digits (padding with zeros), rounding half away from zero.
void Round(Decimal& d, int decimals) {
    const size_t keep = static_cast<size_t>(decimals);
    // The first dropped digit decides alone, because the digits are exact: 1.375 to two places
    // sees '5' and goes up to 1.38. It must be read before the resize below cuts it off.
    const bool up = d.fraction.size() > keep && d.fraction[keep] >= '5';
    d.fraction.resize(keep, '0');
    if (!up)
        return;
    std::string digits = d.integer + d.fraction;
    // Carries through the nines from the right. For 9.96 to one place the digits "99" become "00",
    // i ends at -1, and the inserted '1' gives "100".
    int i = static_cast<int>(digits.size()) - 1;
    while (i >= 0 && digits[i] == '9')
        digits[i--] = '0';
    if (i < 0) {
        digits.insert(digits.begin(), '1');
    } else {
        ++digits[i];
    }
    // Cutting from the right puts a digit gained by the carry into the integer part: "100" with
    // one kept place splits into "10" and "0".
    d.integer = digits.substr(0, digits.size() - keep);
    d.fraction = digits.substr(digits.size() - keep);
}

// Moves the point two places by moving digits: "0" and "0725" become "007" and "25", then "7" and
// "25". The padding makes sure there are two digits to move, so 0.5 gives "50".
void TimesHundred(Decimal& d) {
    d.fraction.resize(std::max<size_t>(d.fraction.size(), 2), '0');
    d.integer += d.fraction.substr(0, 2);
    d.fraction.erase(0, 2);
    StripLeadingZeros(d.integer);
}

bool IsZero(const Decimal& d) {
    return d.integer.find_first_not_of('0') == std::string::npos &&
           d.fraction.find_first_not_of('0') == std::string::npos;
}

std::string Grouped(const std::string& integer) {
    std::string out;
    const size_t n = integer.size();
    for (size_t i = 0; i < n; ++i) {
        // A comma goes where the digits still to come are a multiple of three: with seven digits
        // that is before i = 1 and i = 4, as in "1,234,567".
        if (i > 0 && (n - i) % 3 == 0)
            out += ',';
        out += integer[i];
    }
    return out;
}

std::string Compose(const Decimal& d, bool group) {
    std::string out = d.negative ? "-" : "";
    out += group ? Grouped(d.integer) : d.integer;
    if (!d.fraction.empty())
        out += "." + d.fraction;
    return out;
}

void WarnOnce(std::string_view format, std::string_view why) {
    static std::set<std::string, std::less<>> warned;
    if (warned.emplace(format).second) {
        Log::Warning("[Format] \"" + std::string(format) + "\" " + std::string(why) + "; using plain text");
    }
}

// The shortest round-trip text, in .NET's choice of fixed or scientific notation.
std::string Shortest(double value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::abs(value), std::chars_format::scientific);
    const std::string_view text(buffer, result.ptr - buffer);
    const size_t e = text.find('e');
    std::string digits(text.substr(0, e));
    // With the point gone, digits and exponent describe the value: 1250 arrives as "1.25e+03" and
    // leaves "125" and 3.
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    int exponent = 0;
    // from_chars takes a minus sign but no plus, so a plus is stepped over.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), exponent);
    std::string out = std::signbit(value) ? "-" : "";
    if (value == 0)
        return out + "0";
    if (exponent >= 15 || exponent <= -5) {
        out += digits.substr(0, 1);
        if (digits.size() > 1) {
            out += '.';
            out += digits.substr(1);
        }
        const int magnitude = std::abs(exponent);
        // The exponent gets at least two digits: 1.5e-7 gives "1.5E-07".
        return out + (exponent < 0 ? "E-" : "E+") + (magnitude < 10 ? "0" : "") + std::to_string(magnitude);
    }
    // 0.00125 has digits "125" and exponent -3, so two zeros follow the point.
    if (exponent < 0)
        return out + "0." + std::string(-exponent - 1, '0') + digits;
    const size_t integerDigits = static_cast<size_t>(exponent) + 1;
    // Digits that end before the units place are filled up with zeros: "12" with exponent 3 needs
    // four places and gives "1200".
    if (digits.size() <= integerDigits)
        return out + digits + std::string(integerDigits - digits.size(), '0');
    return out + digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
}

// A standard format: one letter and an optional precision of up to two digits.
struct Standard {
    char letter = 0;
    // -1 stands for no precision given, which keeps "F" apart from "F0".
    int precision = -1;
};

bool ParseStandard(std::string_view format, Standard& out) {
    // The size limit means "N12" can be a standard format while "N123" cannot.
    if (format.empty() || format.size() > 3 || !std::isalpha(static_cast<unsigned char>(format[0])))
        return false;
    for (char c : format.substr(1)) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    }
    out.letter = static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
    if (format.size() > 1)
        std::from_chars(format.data() + 1, format.data() + format.size(), out.precision);
    return true;
}

// F, N and P, shared by integers and doubles.
std::string FixedPoint(Decimal d, char letter, int precision) {
    // Percent scaling comes before rounding, so the decimals count in the percentage: 0.12345 with
    // P1 gives "12.3%".
    const int decimals = precision >= 0 ? precision : 2;
    if (letter == 'P')
        TimesHundred(d);
    Round(d, decimals);
    std::string text = Compose(d, letter != 'F');
    return letter == 'P' ? text + "%" : text;
}

// A custom picture such as "00", "0.0#" or "#,##0".
std::string Custom(Decimal d, std::string_view format) {
    // Splits the format around its digit places: "~#,##0.00 kg" gives the prefix "~", the picture
    // "#,##0.00" and the suffix " kg". The format must hold a '0' or '#', which IsCustom checks;
    // otherwise first is npos and substr throws.
    const size_t first = format.find_first_of("0#");
    const size_t last = format.find_last_of("0#.,");
    const std::string_view prefix = format.substr(0, first);
    const std::string_view picture = format.substr(first, last + 1 - first);
    const std::string_view suffix = format.substr(last + 1);
    const size_t point = picture.find('.');
    const std::string_view integerPart = picture.substr(0, point);
    const std::string_view fractionPart = point == std::string_view::npos ? "" : picture.substr(point + 1);
    // A '0' is a place that must be written; a '#' after the point is written only if needed.
    // "0.0#" asks for one to two decimals, so 1.5 rounds to "1.50" and is trimmed to "1.5".
    const auto minInteger = static_cast<size_t>(std::count(integerPart.begin(), integerPart.end(), '0'));
    const auto minFraction = static_cast<size_t>(std::count(fractionPart.begin(), fractionPart.end(), '0'));
    const auto maxFraction = minFraction + std::count(fractionPart.begin(), fractionPart.end(), '#');
    const bool group = integerPart.find(',') != std::string_view::npos;

    if (prefix.find('%') != std::string_view::npos || suffix.find('%') != std::string_view::npos)
        TimesHundred(d);
    Round(d, static_cast<int>(maxFraction));
    while (d.fraction.size() > minFraction && d.fraction.back() == '0')
        d.fraction.pop_back();
    // Tested after rounding, so -0.04 with "0.0" gives "0.0". FixedPoint keeps the sign in that
    // case.
    if (IsZero(d))
        d.negative = false;
    // A lone zero is dropped and comes back only through the '0' places: 0.5 gives ".5" with "#.0"
    // and "0.5" with "0.0".
    if (d.integer == "0")
        d.integer.clear();
    if (d.integer.size() < minInteger)
        d.integer.insert(0, minInteger - d.integer.size(), '0');
    std::string out = d.negative ? "-" : "";
    out += prefix;
    out += group ? Grouped(d.integer) : d.integer;
    if (!d.fraction.empty())
        out += "." + d.fraction;
    return out + std::string(suffix);
}

bool IsCustom(std::string_view format) {
    return format.find_first_of("0#") != std::string_view::npos;
}

}  // namespace

std::string FormatNumber(int64_t value, std::string_view format) {
    Standard standard;
    if (format.empty())
        return std::to_string(value);
    // Standard formats must be tried first, since "F0" also contains a '0' and would pass
    // IsCustom.
    if (ParseStandard(format, standard)) {
        switch (standard.letter) {
            case 'G':
                return std::to_string(value);
            case 'D': {
                Decimal d = FromInteger(value);
                // max turns the -1 of a missing precision into no padding; cast directly it would
                // become a huge size. The sign is not counted: -42 with "D5" gives "-00042".
                if (d.integer.size() < static_cast<size_t>(std::max(standard.precision, 0))) {
                    d.integer.insert(0, standard.precision - d.integer.size(), '0');
                }
                return Compose(d, false);
            }
            case 'F':
            case 'N':
            case 'P':
                return FixedPoint(FromInteger(value), standard.letter, standard.precision);
            default:
                break;
        }
    } else if (IsCustom(format)) {
        return Custom(FromInteger(value), format);
    }
    WarnOnce(format, "is not a format for an integer");
    return std::to_string(value);
}

std::string FormatNumber(double value, std::string_view format) {
    Standard standard;
    // NaN and the infinities have no decimal digits for FromDouble, so they leave here whatever
    // the format is.
    if (format.empty() || !std::isfinite(value))
        return Shortest(value);
    if (ParseStandard(format, standard)) {
        switch (standard.letter) {
            case 'G':
                // G with a precision is not handled for doubles and goes on to the warning.
                if (standard.precision < 0)
                    return Shortest(value);
                break;
            case 'F':
            case 'N':
            case 'P':
                return FixedPoint(FromDouble(value), standard.letter, standard.precision);
            default:
                break;
        }
    } else if (IsCustom(format)) {
        return Custom(FromDouble(value), format);
    }
    WarnOnce(format, "is not a format for a fractional number");
    return Shortest(value);
}

}  // namespace lumi
