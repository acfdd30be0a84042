#pragma once

#include <string_view>
#include <vector>

namespace lumi {

// A line as a range of code points [begin, end) of its paragraph, in logical order.
struct LineRange {
    size_t begin = 0;
    size_t end = 0;
    bool operator==(const LineRange&) const = default;
};

// Greedy word wrapping of one paragraph (no line feeds in it). advances[i] is the width the
// i-th code point takes. Lines break at spaces, and the spaces at a break belong to no line;
// a word wider than the limit keeps a line of its own and overflows it.
std::vector<LineRange> BreakLines(std::u32string_view paragraph, const std::vector<float>& advances,
                                  float maxWidth);

}  // namespace lumi
