#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace lumi {

// The whole text read as a number ("42", "-3", "0.25"); none when it is empty, malformed, out of
// range or followed by anything else (spaces included).
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

}  // namespace lumi
