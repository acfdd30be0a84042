#include "engine/text/LineBreaker.h"

namespace lumi {
namespace {

bool IsBreakSpace(char32_t cp) {
    return cp == U' ' || cp == U'\t';
}

}  // namespace

std::vector<LineRange> BreakLines(std::u32string_view paragraph, const std::vector<float>& advances,
                                  float maxWidth) {
    std::vector<LineRange> lines;
    const size_t n = paragraph.size();
    LineRange line;
    float lineWidth = 0;   // width of the line up to line.end
    float pendingGap = 0;  // spaces after line.end, counted only when another word follows
    size_t i = 0;
    // Leading spaces of the paragraph stay with its first word, as the author wrote them.
    while (i < n && IsBreakSpace(paragraph[i]))
        lineWidth += advances[i++];
    line.end = i;
    bool lineHasWord = false;
    while (i < n) {
        const size_t wordBegin = i;
        float wordWidth = 0;
        while (i < n && !IsBreakSpace(paragraph[i]))
            wordWidth += advances[i++];
        if (lineHasWord && lineWidth + pendingGap + wordWidth > maxWidth) {
            lines.push_back(line);
            line.begin = wordBegin;
            lineWidth = wordWidth;
        } else {
            lineWidth += pendingGap + wordWidth;
        }
        line.end = i;
        lineHasWord = true;
        pendingGap = 0;
        while (i < n && IsBreakSpace(paragraph[i]))
            pendingGap += advances[i++];
    }
    lines.push_back(line);
    return lines;
}

}  // namespace lumi
