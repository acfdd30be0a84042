#pragma once

#include <nlohmann/json.hpp>

#include "engine/data/ReadLimits.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace lumi {

// Every JSON document of the game keeps its members in the order they were written.
using JsonValue = nlohmann::ordered_json;

enum class JsonStyle { Compact, Pretty };

// A record that does not match its JSON: names the member path and what was wrong.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Text to JSON and back for values and for records declared with LUMI_JSON_RECORD. Errors
// never escape: Parse answers false and fills `error` with the library's message. Parse refuses
// text larger or deeper than ReadLimits allows, so whatever it accepts can be written and read
// back without running out of stack.
class Json {
public:
    static bool Parse(std::string_view text, JsonValue& out, std::string& error);

    // Reads a record; members missing from the text (or null) keep the record's defaults,
    // unknown ones are ignored. On failure `out` is left as it was.
    template <class T>
    static bool Parse(std::string_view text, T& out, std::string& error) {
        JsonValue value;
        return Parse(text, value, error) && FromValue(value, out, error);
    }

    template <class T>
    static bool FromValue(const JsonValue& value, T& out, std::string& error) {
        try {
            T parsed = value.template get<T>();
            out = std::move(parsed);
            return true;
        } catch (const std::exception& e) {
            error = e.what();
            return false;
        }
    }

    // Compact text is one line with no spaces, the form used for a record kept as a string
    // inside another record; pretty text has one member a line, indented by four spaces.
    template <class T>
    static std::string Dump(const T& value, JsonStyle style = JsonStyle::Compact) {
        if constexpr (std::is_same_v<T, JsonValue>) {
            return DumpValue(value, style);
        } else {
            return DumpValue(JsonValue(value), style);
        }
    }

    // The JSON number for a float: its shortest decimal form when that reads back as exactly
    // the same float (0.1f is written 0.1), else its exact double value.
    static double FloatNumber(float value);

private:
    static std::string DumpValue(const JsonValue& value, JsonStyle style);
};

namespace json_detail {

void RequireObject(const JsonValue& json, const char* type);

// A JSON number as T, brought into T's range: a number beyond it reads as the nearest value of T
// (a fraction is dropped for a whole-number T), so no number from a file overflows what reads it.
template <class T>
T NumberWithin(const JsonValue& json) {
    using Limits = std::numeric_limits<T>;
    if constexpr (std::is_integral_v<T>) {
        if (json.is_number_unsigned()) {
            const uint64_t n = json.template get<uint64_t>();
            return std::cmp_greater(n, Limits::max()) ? Limits::max() : static_cast<T>(n);
        }
        if (json.is_number_integer()) {
            const int64_t n = json.template get<int64_t>();
            if (std::cmp_greater(n, Limits::max()))
                return Limits::max();
            return std::cmp_less(n, Limits::lowest()) ? Limits::lowest() : static_cast<T>(n);
        }
    }
    const double n = json.template get<double>();
    if (std::isnan(n))
        return T{};
    if (n <= static_cast<double>(Limits::lowest()))
        return Limits::lowest();
    return n >= static_cast<double>(Limits::max()) ? Limits::max() : static_cast<T>(n);
}

// After a record's members are read: its numbers into the ranges the game uses and its check
// that it can be used at all, when it declares them (ReadLimits).
template <class T>
void AfterRead(T& record) {
    if constexpr (requires { record.HoldWithinRanges(); })
        record.HoldWithinRanges();
    if constexpr (requires { record.UnusableBecause(); }) {
        if (std::string problem = record.UnusableBecause(); !problem.empty())
            throw JsonError(problem);
    }
}

template <class T>
void WriteMember(JsonValue& json, const char* name, const T& value) {
    if constexpr (std::is_same_v<T, float>) {
        json[name] = Json::FloatNumber(value);
    } else {
        json[name] = value;
    }
}

template <class T>
void ReadMember(const JsonValue& json, const char* name, T& value) {
    auto it = json.find(name);
    if (it == json.end() || it->is_null())
        return;
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        if (it->is_number()) {
            value = NumberWithin<T>(*it);
            return;
        }
    } else if constexpr (std::is_enum_v<T>) {
        // Enumerations are written as their numbers; a number beyond the underlying type reads
        // as its nearest value, and the record holds it to the members it knows.
        if (it->is_number()) {
            value = static_cast<T>(NumberWithin<std::underlying_type_t<T>>(*it));
            return;
        }
    }
    try {
        it->get_to(value);
    } catch (const std::exception& e) {
        throw JsonError(std::string("member \"") + name + "\": " + e.what());
    }
}

}  // namespace json_detail
}  // namespace lumi

// Declares a record's JSON form once, next to the record and in its namespace:
//   struct PrizeItemSaveData { std::string itemId; int quantity = 1; };
//   LUMI_JSON_RECORD(PrizeItemSaveData, itemId, quantity)
// Members are written in the order listed; records and lists of records nest. Reading keeps
// the defaults of missing members and ignores unknown ones (see Json::Parse); a number member
// beyond its type's range reads as the nearest value of the type (NumberWithin), then the
// record holds its numbers to its own ranges and may refuse itself (ReadLimits).
#define LUMI_JSON_RECORD(Type, ...)                                                                \
    inline void to_json(::lumi::JsonValue& lumiJson, [[maybe_unused]] const Type& lumiRecord) {    \
        lumiJson = ::lumi::JsonValue::object();                                                    \
        __VA_OPT__(NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(LUMI_JSON_WRITE_MEMBER, __VA_ARGS__))) \
    }                                                                                              \
    inline void from_json(const ::lumi::JsonValue& lumiJson, [[maybe_unused]] Type& lumiRecord) {  \
        ::lumi::json_detail::RequireObject(lumiJson, #Type);                                       \
        __VA_OPT__(NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(LUMI_JSON_READ_MEMBER, __VA_ARGS__)))  \
        ::lumi::json_detail::AfterRead(lumiRecord);                                                \
    }

#define LUMI_JSON_WRITE_MEMBER(member) ::lumi::json_detail::WriteMember(lumiJson, #member, lumiRecord.member);
#define LUMI_JSON_READ_MEMBER(member) ::lumi::json_detail::ReadMember(lumiJson, #member, lumiRecord.member);
