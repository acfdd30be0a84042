/*
 * Shapes text lazily and places its lines inside the rectangle. Setters store a value and call
 * Invalidate; the work waits until Shaped is asked for the result, which it reuses until the text
 * is dirty or a box dimension it depends on changes. LineOrigins builds on that result, while the
 * preferred sizes are shaped separately.
 */
#include "engine/ui/TextBase.h"

#include <algorithm>

#include "engine/text/TextShaper.h"
#include "engine/text/Unicode.h"
#include "engine/ui/RectTransform.h"

namespace lumi {
namespace {

// Shaped sizes may exceed the rectangle by rounding alone.
constexpr float kFitTolerance = 0.5f;

}  // namespace

TextBase::TextBase(TextDirection direction, TextAlignment alignment)
    : direction_(direction), alignment_(alignment) {}

void TextBase::SetText(std::string text) {
    if (text == text_)
        return;
    text_ = std::move(text);
    Invalidate();
}

void TextBase::SetFontSize(int pixels) {
    if (pixels == fontSize_)
        return;
    fontSize_ = pixels;
    Invalidate();
}

void TextBase::SetWrapping(bool wrapping) {
    if (wrapping == wrapping_)
        return;
    wrapping_ = wrapping;
    Invalidate();
}

void TextBase::SetAutoSize(bool autoSize) {
    if (autoSize == autoSize_)
        return;
    autoSize_ = autoSize;
    Invalidate();
}

void TextBase::SetAutoSizeRange(int minPixels, int maxPixels) {
    // Keeps 1 <= minimum <= maximum, which the bisection in FittingSize relies on. A minimum above
    // the maximum is lowered to it: 40 and 20 give 20 and 20.
    autoSizeMin_ = std::max(1, std::min(minPixels, maxPixels));
    autoSizeMax_ = std::max(autoSizeMin_, maxPixels);
    Invalidate();
}

void TextBase::SetSmallerUnitFirst(bool smallerFirst) {
    if (smallerFirst == smallerUnitFirst_)
        return;
    smallerUnitFirst_ = smallerFirst;
    Invalidate();
}

std::string TextBase::LaidOutText() const {
    if (!smallerUnitFirst_)
        return text_;
    // Decoded to UTF-32 so that the regrouping handles whole code points, not single bytes.
    std::u32string text = unicode::Decode(text_);
    unicode::ReverseClockGroups(text);
    return unicode::Encode(text);
}

// Only right-to-left text gets its digits replaced. The shaper is handed LaidOutText instead,
// along with the direction.
std::string TextBase::ShownText() const {
    if (direction_ != TextDirection::Rtl)
        return LaidOutText();
    std::u32string text = unicode::Decode(LaidOutText());
    unicode::ToPersianDigits(text);
    return unicode::Encode(text);
}

// A wrap width of 0 is what callers pass for text that does not wrap.
std::shared_ptr<const ShapedText> TextBase::ShapeAt(int pixels, float wrapWidth) const {
    return TextShaper::Shared().Shape(ShapeRequest{LaidOutText(), pixels, direction_, wrapWidth});
}

int TextBase::FittingSize(Vec2 box) const {
    auto fits = [&](int pixels) {
        const Vec2 size = ShapeAt(pixels, wrapping_ ? box.x : 0)->size;
        return size.x <= box.x + kFitTolerance && size.y <= box.y + kFitTolerance;
    };
    // Trying the maximum first establishes that `high` does not fit. With a range of 10 to 40 and
    // 22 the largest fit, the search tries 25, 17, 21, 23 and 22. If nothing fits, the minimum is
    // returned, so the text may then overflow.
    if (fits(autoSizeMax_))
        return autoSizeMax_;
    // Largest fitting size by bisection: `low` fits (or is the minimum), `high` does not.
    int low = autoSizeMin_;
    int high = autoSizeMax_;
    while (high - low > 1) {
        const int middle = low + (high - low) / 2;
        if (fits(middle)) {
            low = middle;
        } else {
            high = middle;
        }
    }
    return low;
}

const ShapedText& TextBase::Shaped() const {
    const Vec2 box = Rect().Size();
    // Holds just the dimensions that affect shaping, with 0 for the others, so resizing the box of
    // an unwrapped, fixed-size text costs no reshaping. Wrapping needs the width, auto size needs
    // both.
    const Vec2 dependsOn{wrapping_ || autoSize_ ? box.x : 0, autoSize_ ? box.y : 0};
    if (dirty_ || !shaped_ || !(dependsOn == shapedFor_)) {
        const int pixels = autoSize_ ? FittingSize(box) : fontSize_;
        shaped_ = ShapeAt(pixels, wrapping_ ? box.x : 0);
        shapedFor_ = dependsOn;
        dirty_ = false;
    }
    // The reference points into shaped_, which a later call may replace, so it should not be kept
    // across changes.
    return *shaped_;
}

std::vector<Vec2> TextBase::LineOrigins() const {
    const ShapedText& shaped = Shaped();
    const lumi::Rect box = Rect().GetRect();
    const float blockHeight = shaped.size.y;
    // Local space is y-up, so the block hangs down from `top`. For a box from -50 to 50 and a
    // block 40 high, middle alignment gives 20.
    float top = box.y + box.height;
    if (alignment_.vertical == VerticalAlignment::Middle)
        top = box.y + (box.height + blockHeight) / 2;
    if (alignment_.vertical == VerticalAlignment::Bottom)
        top = box.y + blockHeight;
    std::vector<Vec2> origins;
    origins.reserve(shaped.lines.size());
    for (size_t i = 0; i < shaped.lines.size(); ++i) {
        // Negative when a line is wider than the box: centred text then sticks out equally on both
        // sides, right-aligned text on the left.
        const float slack = box.width - shaped.lines[i].width;
        float x = box.x;
        if (alignment_.horizontal == HorizontalAlignment::Center)
            x += slack / 2;
        if (alignment_.horizontal == HorizontalAlignment::Right)
            x += slack;
        // The origin lies on the baseline: with top 20, ascent 15 and line height 20, the lines
        // sit at 5, -15 and so on.
        origins.push_back({x, top - shaped.ascent - static_cast<float>(i) * shaped.lineHeight});
    }
    return origins;
}

// Measured without wrapping, so the current box has no influence on it.
float TextBase::PreferredWidth() const {
    return ShapeAt(BaseSize(), 0)->size.x;
}

// Wrapped text depends on the current width, so the width has to be settled before this is asked.
float TextBase::PreferredHeight() const {
    return ShapeAt(BaseSize(), wrapping_ ? Rect().Size().x : 0)->size.y;
}

}  // namespace lumi
