#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace lumi {

// One argument of Format: text, a whole number, a fractional number or a truth value.
class FormatArg {
public:
    using Value = std::variant<std::string, int64_t, double, bool>;

    FormatArg(std::string text) : value_(std::move(text)) {}
    FormatArg(std::string_view text) : value_(std::string(text)) {}
    FormatArg(const char* text) : value_(std::string(text ? text : "")) {}
    FormatArg(bool value) : value_(value) {}
    FormatArg(double value) : value_(value) {}
    FormatArg(float value) : value_(static_cast<double>(value)) {}
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) FormatArg(T value)
        : value_(static_cast<int64_t>(value)) {}

    const Value& Get() const { return value_; }
    // The argument as text under a format such as "F1" or "00" (ignored for text and bools).
    std::string ToString(std::string_view format = {}) const;

private:
    Value value_;
};

// .NET composite formatting: "{index[,alignment][:format]}" with "{{" and "}}" for braces,
// e.g. Format("{0} - {1:F0}%", text, 42.6) gives "text - 43%". Numbers follow FormatNumber.
// A bad placeholder (no such argument, unbalanced braces) is logged and left in the text.
std::string FormatArgs(std::string_view pattern, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const std::initializer_list<FormatArg> list{FormatArg(args)...};
    return FormatArgs(pattern, std::span(list.begin(), list.size()));
}

}  // namespace lumi
