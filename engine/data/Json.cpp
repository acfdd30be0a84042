#include "engine/data/Json.h"

#include <algorithm>
#include <charconv>

#include "engine/data/ReadLimits.h"

namespace lumi {
namespace {

// How deep the text nests arrays and objects, read in one pass outside its strings; the scan
// stops as soon as the depth goes beyond `limit`. (The parser's own callback could count it,
// but with it every closed object searches its whole parent, which makes long lists of records
// take quadratic time.)
int NestingDepth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size() && deepest <= limit; ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

bool Json::Parse(std::string_view text, JsonValue& out, std::string& error) {
    if (std::string problem = ReadLimits::SizeProblem(text.size()); !problem.empty()) {
        error = "the text is " + problem;
        return false;
    }
    if (NestingDepth(text, ReadLimits::kMaxJsonDepth) > ReadLimits::kMaxJsonDepth) {
        error = "the text nests arrays and objects deeper than " + std::to_string(ReadLimits::kMaxJsonDepth) +
                " levels";
        return false;
    }
    try {
        out = JsonValue::parse(text);
        return true;
    } catch (const JsonValue::exception& e) {
        error = e.what();
    }
    return false;
}

double Json::FloatNumber(float value) {
    char text[32];
    auto written = std::to_chars(text, text + sizeof text, value);
    double shortest = 0;
    auto read = std::from_chars(text, written.ptr, shortest);
    bool exact = written.ec == std::errc() && read.ec == std::errc() && static_cast<float>(shortest) == value;
    return exact ? shortest : static_cast<double>(value);
}

std::string Json::DumpValue(const JsonValue& value, JsonStyle style) {
    const int indent = style == JsonStyle::Pretty ? 4 : -1;
    // Text that is not UTF-8 is written with replacement characters rather than failing.
    return value.dump(indent, ' ', false, JsonValue::error_handler_t::replace);
}

namespace json_detail {

void RequireObject(const JsonValue& json, const char* type) {
    if (!json.is_object()) {
        throw JsonError(std::string(type) + " expects a JSON object, not " + json.type_name());
    }
}

}  // namespace json_detail
}  // namespace lumi
