#include "engine/data/Json.h"

#include <charconv>

namespace lumi {

bool Json::Parse(std::string_view text, JsonValue& out, std::string& error) {
    try {
        out = JsonValue::parse(text);
        return true;
    } catch (const JsonValue::exception& e) {
        error = e.what();
        return false;
    }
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
