#pragma once

#include <cstddef>
#include <functional>
#include <string>

// A cell of the board: x is the column from the left, y the row from the top.
struct GridPos {
    int x = 0;
    int y = 0;

    bool operator==(const GridPos&) const = default;
    // "(x, y)". Built by appending: GCC 12 warns falsely (-Wrestrict) about "(" + std::string.
    std::string ToString() const {
        std::string text = "(";
        text.append(std::to_string(x)).append(", ").append(std::to_string(y)).append(")");
        return text;
    }
};

template <>
struct std::hash<GridPos> {
    size_t operator()(const GridPos& p) const noexcept {
        return std::hash<long long>()((static_cast<long long>(p.x) << 32) ^ static_cast<unsigned>(p.y));
    }
};
