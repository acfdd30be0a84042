/*
 * Checks the text components from the text that is set to the lines that are placed: digit forms
 * and reading order, alignment, wrapping, automatic size and the sizes reported to layouts. Shaped
 * returns a kept result and rebuilds it only when its inputs change, so several tests compare
 * addresses. The second fixture adds temporary localization tables and follows an entry from its
 * key into the text component and on to the listeners.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/text/Localization.h"
#include "engine/text/TextShaper.h"
#include "engine/ui/LocalizedString.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RtlText.h"
#include "engine/ui/Text.h"
#include "tests/engine/text/ShapedTextHelpers.h"
#include "tests/engine/text/TempLocalization.h"

namespace lumi {
namespace {

using testing::VisualClusters;

const std::string kLevel = "\u0633\u0637\u062D";  // "سطح"

class TextComponentTest : public ::testing::Test {
protected:
    // The size is set before the component exists, so the first shaping already sees the final
    // width.
    template <class T>
    T* MakeText(Vec2 size) {
        Object* object = scene_.CreateObject("Label");
        object->Rect().SetSizeDelta(size);
        return object->AddComponent<T>();
    }

    Scene scene_;
};

TEST_F(TextComponentTest, RtlTextShowsPersianDigitsInBidiOrder) {
    auto* label = MakeText<RtlText>({400, 100});
    label->SetText(kLevel + " 12!");
    const ShapedText& shaped = label->Shaped();
    ASSERT_EQ(shaped.lines.size(), 1u);
    // The letters are clusters 0 to 2, the space 3, the digits 4 and 5, and the "!" 6. Read from
    // the left, a right-to-left line starts with its end, yet the digits keep their own order: 6,
    // 4, 5, 3, 2, 1, 0.
    EXPECT_EQ(VisualClusters(shaped.lines[0]), (std::vector<uint32_t>{6, 4, 5, 3, 2, 1, 0}));
    // In a plain text's left-to-right paragraph the "!" goes to the right end, and the digits
    // stay Western.
    auto* plain = MakeText<Text>({400, 100});
    plain->SetText(kLevel + " 12!");
    EXPECT_EQ(VisualClusters(plain->Shaped().lines[0]), (std::vector<uint32_t>{4, 5, 3, 2, 1, 0, 6}));
    // Both glyphs stand for cluster 4, the "1", so different ids mean different digit forms.
    EXPECT_NE(plain->Shaped().lines[0].glyphs[0].glyph, shaped.lines[0].glyphs[1].glyph);
}

// A countdown built seconds first ("17:01" for 77 s) reads minutes then seconds from the left; a
// clock reading built larger unit first is shown as built.
TEST_F(TextComponentTest, ASmallerUnitFirstCountdownReadsLikeAClock) {
    // Makes a new label for each call, so no setting carries over from one reading to the next.
    auto glyphs = [this](const std::string& text, bool smallerFirst) {
        auto* label = MakeText<RtlText>({400, 100});
        label->SetSmallerUnitFirst(smallerFirst);
        label->SetText(text);
        std::vector<uint32_t> ids;
        for (const auto& glyph : label->Shaped().lines[0].glyphs)
            ids.push_back(glyph.glyph);
        return ids;
    };
    // The expected glyphs come from the characters of "01:17" shaped one at a time, so no order of
    // a whole text can influence them.
    std::vector<uint32_t> minutesThenSeconds;
    for (const char* digit : {"0", "1", ":", "1", "7"})
        minutesThenSeconds.push_back(glyphs(digit, false).front());
    EXPECT_EQ(glyphs("17:01", true), minutesThenSeconds);  // ۰۱:۱۷ from the left
    EXPECT_EQ(glyphs("01:17", false), minutesThenSeconds);

    auto* countdown = MakeText<RtlText>({400, 100});
    countdown->SetSmallerUnitFirst(true);
    countdown->SetText("\u062F\u0631 17:01");  // "در 17:01"
    // Only the clock part swaps its units; the word before it stays in front. The digits become
    // Persian here too.
    EXPECT_EQ(countdown->ShownText(), "\u062F\u0631 \u06F0\u06F1:\u06F1\u06F7");
    auto* plain = MakeText<Text>({400, 100});
    plain->SetText("12:30");
    EXPECT_EQ(plain->ShownText(), "12:30");
}

TEST_F(TextComponentTest, AlignmentPlacesLines) {
    auto* label = MakeText<RtlText>({400, 200});
    label->SetFontSize(30);
    label->SetText(kLevel);
    const ShapedText& shaped = label->Shaped();
    // The expected positions below are worked out from this one shaping, since alignment moves
    // lines without changing their width.
    const float width = shaped.lines[0].width;
    // The rectangle runs from (-200, -100) to (200, 100) about its centred pivot.
    EXPECT_EQ(label->Alignment(), (TextAlignment{HorizontalAlignment::Right, VerticalAlignment::Top}));
    struct Case {
        TextAlignment alignment;
        Vec2 origin;
    };
    const Case cases[] = {
        {{HorizontalAlignment::Right, VerticalAlignment::Top}, {200 - width, 100 - shaped.ascent}},
        {{HorizontalAlignment::Left, VerticalAlignment::Top}, {-200, 100 - shaped.ascent}},
        {{HorizontalAlignment::Center, VerticalAlignment::Middle},
         {-width / 2, shaped.lineHeight / 2 - shaped.ascent}},
        {{HorizontalAlignment::Right, VerticalAlignment::Bottom},
         {200 - width, -100 + shaped.lineHeight - shaped.ascent}},
    };
    for (const Case& c : cases) {
        label->SetAlignment(c.alignment);
        const auto origins = label->LineOrigins();
        ASSERT_EQ(origins.size(), 1u);
        EXPECT_FLOAT_EQ(origins[0].x, c.origin.x);
        EXPECT_FLOAT_EQ(origins[0].y, c.origin.y);
    }
}

TEST_F(TextComponentTest, ReshapesOnlyWhenTextSizeOrWidthChange) {
    auto* label = MakeText<Text>({300, 100});
    label->SetText("one two three four five six seven");
    // The address is kept to tell a reused shape from a rebuilt one.
    const ShapedText* first = &label->Shaped();
    EXPECT_EQ(&label->Shaped(), first);
    label->GetObject().Rect().SetSizeDelta({300, 50});  // height alone does not matter
    EXPECT_EQ(&label->Shaped(), first);
    label->GetObject().Rect().SetSizeDelta({120, 50});
    const ShapedText* narrow = &label->Shaped();
    EXPECT_NE(narrow, first);
    EXPECT_GT(narrow->lines.size(), first->lines.size());
    label->SetFontSize(20);
    EXPECT_NE(&label->Shaped(), narrow);
    EXPECT_EQ(label->ResolvedFontSize(), 20);
}

TEST_F(TextComponentTest, WrappingOffKeepsOneLine) {
    auto* label = MakeText<Text>({60, 100});
    label->SetText("one two three");
    // At a width of 60 each word gets its own line. Without wrapping the single line runs past the
    // rectangle instead of being cut.
    EXPECT_EQ(label->Shaped().lines.size(), 3u);
    label->SetWrapping(false);
    EXPECT_EQ(label->Shaped().lines.size(), 1u);
    EXPECT_GT(label->Shaped().size.x, 60.f);
}

TEST_F(TextComponentTest, AutoSizePicksTheLargestSizeThatFits) {
    auto* label = MakeText<RtlText>({220, 90});
    label->SetText(kLevel + " " + kLevel + " " + kLevel + " " + kLevel);
    label->SetAutoSize(true);
    label->SetAutoSizeRange(8, 60);
    const int chosen = label->ResolvedFontSize();
    // Strictly inside the range, so the size was limited by the rectangle and chosen + 1 would
    // still have been allowed.
    EXPECT_GT(chosen, 8);
    EXPECT_LT(chosen, 60);
    // Repeats the measurement independently, wrapped at the label's width of 220. The extra half
    // unit allows for rounding.
    auto fits = [&](int size) {
        const Vec2 s = TextShaper::Shared().Shape(label->GetText(), size, TextDirection::Rtl, 220)->size;
        return s.x <= 220.5f && s.y <= 90.5f;
    };
    EXPECT_TRUE(fits(chosen));
    // That the next size fails is what proves the chosen one to be the largest.
    EXPECT_FALSE(fits(chosen + 1));
    // A roomy rectangle takes the largest size; a tiny one falls back to the smallest.
    label->GetObject().Rect().SetSizeDelta({2000, 1000});
    EXPECT_EQ(label->ResolvedFontSize(), 60);
    label->GetObject().Rect().SetSizeDelta({5, 5});
    // Nothing fits into 5 x 5, so the text overflows at the lower limit and doesn't shrink
    // further.
    EXPECT_EQ(label->ResolvedFontSize(), 8);
}

TEST_F(TextComponentTest, PreferredSizeForLayouts) {
    auto* label = MakeText<Text>({80, 10});
    label->SetFontSize(24);
    label->SetText("one two three");
    auto unwrapped = TextShaper::Shared().Shape("one two three", 24);
    // The preferred width ignores the rectangle's 80 units and measures the text on one line. The
    // preferred height does use the current width, so the wrapped text comes out taller than that
    // line.
    EXPECT_FLOAT_EQ(label->PreferredWidth(), unwrapped->size.x);
    EXPECT_FLOAT_EQ(label->PreferredHeight(), label->Shaped().size.y);
    EXPECT_GT(label->PreferredHeight(), unwrapped->size.y);
}

class LocalizedStringTest : public TextComponentTest {
protected:
    // tables_ is a member, so the temporary folder is already in place when this body writes the
    // file.
    LocalizedStringTest() { tables_.Write("ItemUI.json", R"({"kitchen": "آشپزخانه", "garden": "باغ"})"); }

    testing::TempLocalization tables_;
};

TEST_F(LocalizedStringTest, WritesTheEntryIntoTheTextAndTellsListeners) {
    auto* label = MakeText<RtlText>({300, 60});
    // It goes on the label's own object, and that is how the entry's text reaches the label.
    auto* localized = label->GetObject().AddComponent<LocalizedString>();
    std::vector<std::string> heard;
    localized->AddValueChangedListener([&](const std::string& text) { heard.push_back(text); });
    EXPECT_TRUE(heard.empty());  // no reference yet
    localized->SetReference("ItemUI", "kitchen");
    EXPECT_EQ(label->GetText(), "آشپزخانه");
    localized->SetKey("garden");
    EXPECT_EQ(label->GetText(), "باغ");
    localized->SetKey("garden");  // unchanged: nothing new
    localized->SetKey("attic");   // missing: the key itself
    EXPECT_EQ(label->GetText(), "attic");
    // Three entries for four SetKey or SetReference calls: repeating "garden" told nobody, while
    // the missing key was passed on like any other text.
    EXPECT_EQ(heard, (std::vector<std::string>{"آشپزخانه", "باغ", "attic"}));
}

TEST_F(LocalizedStringTest, ALateListenerHearsTheCurrentValueAtOnce) {
    // There is no text component here, so the value has to work without one.
    Object* object = scene_.CreateObject("NoText");
    auto* localized = object->AddComponent<LocalizedString>();
    localized->SetReference("ItemUI", "garden");
    std::vector<std::string> heard;
    // The reference is already set, so the listener is called during registration, before the id
    // is returned.
    const int id =
        localized->AddValueChangedListener([&](const std::string& text) { heard.push_back(text); });
    EXPECT_EQ(heard, (std::vector<std::string>{"باغ"}));
    localized->RemoveValueChangedListener(id);
    localized->SetKey("kitchen");
    // The value moved on to the new entry, but the removed listener heard nothing of it.
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(localized->Value(), "آشپزخانه");
}

}  // namespace
}  // namespace lumi
