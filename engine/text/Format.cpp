/*
 * Expands a pattern in one pass from left to right, copying literal bytes and replacing each
 * placeholder with its argument's text, padded to the alignment. Braces are ASCII and never occur
 * inside a multi-byte UTF-8 character, so scanning by byte is enough. Mistakes in the pattern are
 * logged and copied through instead of stopping the caller.
 */
#include "engine/text/Format.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/ParseNumber.h"
#include "engine/text/NumberFormat.h"

namespace lumi {
namespace {

// The format is a view into the pattern and must not outlive it.
struct Placeholder {
    size_t index = 0;
    int alignment = 0;  // width; negative pads on the right
    std::string_view format;
};

// Reads the whole text into `out`; false, leaving it alone, when the text is not a number.
template <class T>
bool ReadNumber(std::string_view text, T& out) {
    const std::optional<T> number = ParseNumber<T>(text);
    if (number)
        out = *number;
    return number.has_value();
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// The inside of "{...}": index, then ",alignment", then ":format".
bool ParsePlaceholder(std::string_view item, Placeholder& out) {
    // The colon is split off before the comma is sought, so a comma inside the format, as in
    // "{0:#,0}", is not read as an alignment. For "{0,-8:F1}" this gives index 0, alignment -8 and
    // format "F1".
    const size_t colon = item.find(':');
    if (colon != std::string_view::npos)
        out.format = item.substr(colon + 1);
    const std::string_view head = item.substr(0, colon);
    const size_t comma = head.find(',');
    if (comma != std::string_view::npos && !ReadNumber(Trim(head.substr(comma + 1)), out.alignment))
        return false;
    return ReadNumber(Trim(head.substr(0, comma)), out.index);
}

// Skips UTF-8 continuation bytes (10xxxxxx), so a two-byte letter counts as one. A combining mark
// still counts on its own.
size_t CodePoints(std::string_view text) {
    return static_cast<size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

void AppendAligned(std::string& out, const std::string& text, int alignment) {
    const size_t width = static_cast<size_t>(std::abs(alignment));
    const size_t length = CodePoints(text);
    // "42.6" at alignment 6 gets two spaces in front, at -6 two behind. Longer text is never cut.
    const std::string padding(width > length ? width - length : 0, ' ');
    out += alignment < 0 ? text + padding : padding + text;
}

}  // namespace

std::string FormatArg::ToString(std::string_view format) const {
    struct Visitor {
        std::string_view format;
        std::string operator()(const std::string& text) const { return text; }
        std::string operator()(int64_t value) const { return FormatNumber(value, format); }
        std::string operator()(double value) const { return FormatNumber(value, format); }
        std::string operator()(bool value) const { return value ? "True" : "False"; }
    };
    return std::visit(Visitor{format}, value_);
}

std::string FormatArgs(std::string_view pattern, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        const bool doubled = i + 1 < pattern.size() && pattern[i + 1] == c;
        // Doubled braces are tested before single ones, so "{{0}}" comes out as "{0}" and is not
        // taken for a placeholder.
        if ((c == '{' || c == '}') && doubled) {
            out += c;
            i += 2;
            continue;
        }
        if (c == '}') {
            Log::Warning("[Format] Unmatched \"}\" in \"" + std::string(pattern) + "\"");
            out += c;
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        // The nearest closing brace ends the placeholder, so a format cannot contain one.
        const size_t close = pattern.find('}', i);
        if (close == std::string_view::npos) {
            Log::Warning("[Format] Unclosed \"{\" in \"" + std::string(pattern) + "\"");
            out += pattern.substr(i);
            break;
        }
        const std::string_view whole = pattern.substr(i, close + 1 - i);
        // Made anew for each item, so an alignment or format does not carry over to the next.
        Placeholder placeholder;
        // The index is checked before it is used: with two arguments, "{2}" is logged and kept as
        // written.
        if (!ParsePlaceholder(whole.substr(1, whole.size() - 2), placeholder) ||
            placeholder.index >= args.size()) {
            Log::Error("[Format] Placeholder " + std::string(whole) + " does not fit the " +
                       std::to_string(args.size()) + " arguments of \"" + std::string(pattern) + "\"");
            out += whole;
        } else {
            AppendAligned(out, args[placeholder.index].ToString(placeholder.format), placeholder.alignment);
        }
        // Scanning resumes in the pattern after the brace, so braces inside an argument's text are
        // never expanded.
        i = close + 1;
    }
    return out;
}

}  // namespace lumi
