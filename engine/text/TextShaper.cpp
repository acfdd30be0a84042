/*
 * Shapes a whole string into lines and caches the result by request. On a cache miss Build decodes
 * the text, picks a face for each code point and shapes every paragraph in one piece. A paragraph
 * that is too wide is measured from that first shaping, broken by BreakLines, and each of its
 * lines is shaped anew. Positions refer to the decoded text throughout, so ranges local to a
 * paragraph get its begin added.
 */
#include "engine/text/TextShaper.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <span>

#include "engine/text/FontLibrary.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/LineShaping.h"
#include "engine/text/Unicode.h"

namespace lumi {
namespace {

struct Paragraph {
    size_t begin = 0;
    size_t end = 0;
};

// Paragraphs split at "\n"; a "\r" before the line feed belongs to the break.
std::vector<Paragraph> SplitParagraphs(std::u32string_view text) {
    std::vector<Paragraph> paragraphs;
    size_t begin = 0;
    // Includes i == size so that the last paragraph is closed without a line feed. Empty text
    // gives one empty paragraph, and "a\n" gives [0, 1) and [2, 2).
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != U'\n')
            continue;
        size_t end = i;
        // A "\r" at the very end of the text stays, as no line feed follows it. The end > begin
        // test keeps the look back inside this paragraph.
        if (end > begin && i < text.size() && text[end - 1] == U'\r')
            --end;
        paragraphs.push_back({begin, end});
        begin = i + 1;
    }
    return paragraphs;
}

std::vector<int> ChooseFaces(const FontLibrary& fonts, std::u32string_view text) {
    std::vector<int> faces(text.size());
    int previous = -1;
    for (size_t i = 0; i < text.size(); ++i) {
        // After a line feed the choice no longer leans on the face of the paragraph before.
        if (text[i] == U'\n')
            previous = -1;
        faces[i] = previous = fonts.ChooseFace(text, i, previous);
    }
    return faces;
}

}  // namespace

size_t ShapeRequestHash::operator()(const ShapeRequest& request) const {
    size_t hash = std::hash<std::string>{}(request.text);
    // Each step depends on the hash so far, so the order of the fields counts.
    auto mix = [&hash](size_t value) { hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2); };
    mix(static_cast<size_t>(request.pixelSize));
    mix(static_cast<size_t>(request.direction));
    mix(std::bit_cast<uint32_t>(request.wrapWidth));
    return hash;
}

TextShaper& TextShaper::Shared() {
    static TextShaper shaper(FontLibrary::Shared());
    return shaper;
}

TextShaper::TextShaper(const FontLibrary& fonts, size_t cacheSize) : fonts_(fonts), cache_(cacheSize) {}

std::shared_ptr<const ShapedText> TextShaper::Shape(const ShapeRequest& request) {
    // The caller shares ownership, so a result lives on after the cache drops its entry.
    if (auto* cached = cache_.Find(request))
        return *cached;
    return cache_.Insert(request, std::make_shared<const ShapedText>(Build(request)));
}

ShapedText TextShaper::Build(const ShapeRequest& request) const {
    ShapedText out;
    out.pixelSize = request.pixelSize;
    // The result then has no lines and zero metrics.
    if (!fonts_.AnyLoaded() || request.pixelSize <= 0)
        return out;
    const FaceMetrics metrics = fonts_.LineMetrics(request.pixelSize);
    out.ascent = metrics.ascent;
    out.descent = metrics.descent;
    out.lineHeight = metrics.lineHeight;

    std::u32string text = unicode::Decode(request.text);
    // Must come before ChooseFaces, so that faces are picked for the digits that are drawn.
    if (request.direction == TextDirection::Rtl)
        unicode::ToPersianDigits(text);
    const std::vector<int> faces = ChooseFaces(fonts_, text);
    // Cuts text and faces by the same range, and passes begin as the cluster base so that clusters
    // index the whole decoded text.
    auto shape = [&](size_t begin, size_t end) {
        return ShapeLine(fonts_, std::u32string_view(text).substr(begin, end - begin),
                         std::span(faces).subspan(begin, end - begin), request.direction, request.pixelSize,
                         static_cast<uint32_t>(begin));
    };

    for (const Paragraph& paragraph : SplitParagraphs(text)) {
        ShapedLine whole = shape(paragraph.begin, paragraph.end);
        const size_t length = paragraph.end - paragraph.begin;
        // A wrap width of zero or less turns wrapping off. An empty paragraph has width 0 and
        // passes here too, leaving an empty line that keeps its height.
        if (request.wrapWidth <= 0 || whole.width <= request.wrapWidth) {
            out.lines.push_back(std::move(whole));
            continue;
        }
        const auto advances = AdvancesByCodePoint(whole, length, static_cast<uint32_t>(paragraph.begin));
        const auto view = std::u32string_view(text).substr(paragraph.begin, length);
        // The glyphs of the whole paragraph cannot just be cut up: their x positions run from its
        // left end, and in mixed-direction text their visual order depends on where the line ends.
        for (const LineRange& range : BreakLines(view, advances, request.wrapWidth)) {
            out.lines.push_back(shape(paragraph.begin + range.begin, paragraph.begin + range.end));
        }
    }

    for (const ShapedLine& line : out.lines)
        out.size.x = std::max(out.size.x, line.width);
    out.size.y = static_cast<float>(out.lines.size()) * out.lineHeight;
    return out;
}

}  // namespace lumi
