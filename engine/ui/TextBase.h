#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/text/ShapedText.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace lumi {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

struct TextAlignment {
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    constexpr bool operator==(const TextAlignment&) const = default;
};

// What Text and RtlText share: a string shaped in the object's rectangle at a font size, with
// alignment, optional word wrapping at the rectangle's width and optional auto-size (the
// largest size in a range at which the text fits the rectangle). The shaped text is made when
// first asked for and again only when the text, a size setting or the rectangle's size that
// it depends on changes; the shaper's cache keeps repeated strings from being shaped twice.
class TextBase : public Graphic, public ILayoutElement {
public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    int FontSize() const { return fontSize_; }
    void SetFontSize(int pixels);
    TextAlignment Alignment() const { return alignment_; }
    void SetAlignment(TextAlignment alignment) { alignment_ = alignment; }
    bool Wrapping() const { return wrapping_; }
    void SetWrapping(bool wrapping);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    int AutoSizeMin() const { return autoSizeMin_; }
    int AutoSizeMax() const { return autoSizeMax_; }
    void SetAutoSizeRange(int minPixels, int maxPixels);
    TextDirection Direction() const { return direction_; }
    // A countdown built with the smaller unit first ("17:01" for 77 s) has its digit groups laid
    // out in the reverse order, so that it reads as a clock does, minutes then seconds ("01:17").
    // Off by default: a text built larger unit first ("12:30") is shown as built.
    bool SmallerUnitFirst() const { return smallerUnitFirst_; }
    void SetSmallerUnitFirst(bool smallerFirst);
    // What the text shows, in reading order: its clock groups as laid out and, right to left,
    // Persian digits.
    std::string ShownText() const;

    // The text as it is drawn now: lines of glyphs in visual order at the size in use.
    const ShapedText& Shaped() const;
    // The font size in use: FontSize, or the size auto-size chose.
    int ResolvedFontSize() const { return Shaped().pixelSize; }
    // The left end of each line's baseline in the rectangle's local space (y up), placed by
    // the alignment. A glyph is drawn at origin + (glyph.x, glyph.y).
    std::vector<Vec2> LineOrigins() const;

    // For layouts: the width of the unwrapped text, and the height of the text wrapped (when
    // wrapping is on) at the rectangle's current width; at FontSize, or the largest auto size.
    float PreferredWidth() const override;
    float PreferredHeight() const override;

protected:
    TextBase(TextDirection direction, TextAlignment alignment);

private:
    int BaseSize() const { return autoSize_ ? autoSizeMax_ : fontSize_; }
    // The string given to the shaper.
    std::string LaidOutText() const;
    std::shared_ptr<const ShapedText> ShapeAt(int pixels, float wrapWidth) const;
    int FittingSize(Vec2 box) const;
    void Invalidate() { dirty_ = true; }

    std::string text_;
    TextDirection direction_;
    TextAlignment alignment_;
    int fontSize_ = 32;
    bool wrapping_ = true;
    bool autoSize_ = false;
    bool smallerUnitFirst_ = false;
    int autoSizeMin_ = 10;
    int autoSizeMax_ = 40;

    mutable std::shared_ptr<const ShapedText> shaped_;
    mutable bool dirty_ = true;
    mutable Vec2 shapedFor_;  // the parts of the rectangle's size the shaped text depends on
};

}  // namespace lumi
