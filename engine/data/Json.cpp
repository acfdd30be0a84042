#include "engine/data/Json.h"

#include <charconv>

#include "engine/data/ReadLimits.h"

namespace lumi {
namespace {

// Thrown from the parser's callback when an array or object opens one level too deep.
struct TooDeep {};

}  // namespace

bool Json::Parse(std::string_view text, JsonValue& out, std::string& error) {
    if (std::string problem = ReadLimits::SizeProblem(text.size()); !problem.empty()) {
        error = "the text is " + problem;
        return false;
    }
    const auto limitDepth = [](int depth, JsonValue::parse_event_t event, JsonValue&) {
        const bool opens = event == JsonValue::parse_event_t::object_start ||
                           event == JsonValue::parse_event_t::array_start;
        if (opens && depth >= ReadLimits::kMaxJsonDepth)
            throw TooDeep{};
        return true;
    };
    try {
        out = JsonValue::parse(text, limitDepth);
        return true;
    } catch (const JsonValue::exception& e) {
        error = e.what();
    } catch (const TooDeep&) {
        error = "the text nests arrays and objects deeper than " + std::to_string(ReadLimits::kMaxJsonDepth) +
                " levels";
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
