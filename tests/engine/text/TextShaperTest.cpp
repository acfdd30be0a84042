/*
 * Shapes short Persian, Latin and emoji strings and checks the glyphs, faces, widths and line
 * breaks that come back. Two conventions carry nearly all the expectations: glyphs are listed from
 * left to right as they appear on screen, and a glyph's cluster is the index of its character in
 * the text, counted in code points and not in UTF-8 bytes. In right-to-left text the clusters
 * therefore fall along the line. The fixture's tests share one font library, while the tests of
 * missing fonts build their own from paths that do not exist.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextShaper.h"
#include "tests/engine/text/ShapedTextHelpers.h"

namespace lumi {
namespace {

using testing::FaceNames;
using testing::GlyphIds;
using testing::VisualClusters;

// "می‌خواهم": meem, yeh, ZWNJ, khah, waw, alef, heh, meem.
const std::string kWantWithZwnj = "\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645";
// The same seven letters with no ZWNJ between yeh and khah. Meem and yeh keep indices 0 and 1 in
// both strings; from khah on, the indices are one lower here.
const std::string kWantJoined = "\u0645\u06CC\u062E\u0648\u0627\u0647\u0645";
const std::string kLevel = "\u0633\u0637\u062D";  // "سطح"

// Keeps each result of OnlyLine alive until the test ends, so a test can hold several lines at
// once and compare them.
class TextShaperTest : public ::testing::Test {
protected:
    // Returns a reference into a result owned by results_. When the vector grows it moves the
    // shared pointers, not the texts they point to, so lines returned earlier stay valid. The
    // count is checked with EXPECT because ASSERT cannot be used in a function that returns a
    // value; the text must still give at least one line for front() to have something to return.
    const ShapedLine& OnlyLine(const std::string& text, TextDirection direction = TextDirection::Rtl) {
        results_.push_back(shaper_.Shape(text, 32, direction));
        EXPECT_EQ(results_.back()->lines.size(), 1u) << text;
        return results_.back()->lines.front();
    }

    FontLibrary& fonts_ = FontLibrary::Shared();
    // Initialised from fonts_, so it has to be declared after it.
    TextShaper shaper_{fonts_};
    std::vector<std::shared_ptr<const ShapedText>> results_;
};

TEST_F(TextShaperTest, ZeroWidthNonJoinerBreaksJoiningAndTakesNoRoom) {
    const ShapedLine& word = OnlyLine(kWantWithZwnj);
    // Seven letters, seven glyphs: nothing is drawn for the ZWNJ.
    EXPECT_EQ(word.glyphs.size(), 7u);
    // It shapes exactly as its two halves do apart: "خواهم" on the left, "می" on the right.
    const ShapedLine& left = OnlyLine("\u062E\u0648\u0627\u0647\u0645");
    const ShapedLine& right = OnlyLine("\u0645\u06CC");
    // Glyphs run left to right, so the five of the later half come first and the two of "می" are
    // added behind them, the same order as in the whole word.
    std::vector<uint32_t> halves = GlyphIds(left);
    const std::vector<uint32_t> rightIds = GlyphIds(right);
    halves.insert(halves.end(), rightIds.begin(), rightIds.end());
    EXPECT_EQ(GlyphIds(word), halves);
    EXPECT_FLOAT_EQ(word.width, left.width + right.width);
    // Without the ZWNJ the yeh joins the khah and takes another form.
    const ShapedLine& joined = OnlyLine(kWantJoined);
    // Looks a glyph up by character, since its place in the line differs between the two words.
    // The result of the search is dereferenced directly, so the cluster must have a glyph in that
    // line.
    auto glyphOf = [](const ShapedLine& line, uint32_t cluster) {
        return std::find_if(line.glyphs.begin(), line.glyphs.end(),
                            [&](const ShapedGlyph& g) { return g.cluster == cluster; })
            ->glyph;
    };
    // Cluster 1 is the yeh in both strings.
    EXPECT_NE(glyphOf(word, 1), glyphOf(joined, 1));
}

TEST_F(TextShaperTest, PersianRunsRightToLeft) {
    const ShapedLine& word = OnlyLine(kWantWithZwnj);
    ASSERT_FALSE(word.glyphs.empty());
    // The first letter is the rightmost glyph, the last letter the leftmost.
    EXPECT_EQ(word.glyphs.back().cluster, 0u);
    // The last meem is the eighth code point, index 7, because the ZWNJ still uses up index 2
    // although it has no glyph.
    EXPECT_EQ(word.glyphs.front().cluster, 7u);
    for (size_t i = 1; i < word.glyphs.size(); ++i) {
        EXPECT_GT(word.glyphs[i].x, word.glyphs[i - 1].x);
        EXPECT_LT(word.glyphs[i].cluster, word.glyphs[i - 1].cluster);
    }
}

TEST_F(TextShaperTest, RightToLeftTurnsDigitsPersianAndBidiPlacesThem) {
    const ShapedLine& mixed = OnlyLine(kLevel + " 12!");
    // Logical: س ط ح space ۱ ۲ ! -> on screen from the left: ! ۱۲ space ح ط س.
    EXPECT_EQ(VisualClusters(mixed), (std::vector<uint32_t>{6, 4, 5, 3, 2, 1, 0}));
    // U+06F1 and U+06F2 typed directly give the reference glyphs. A number reads left to right
    // even in this direction, so 1 is glyph 0 here, and in the mixed line the digits follow the
    // "!" as glyphs 1 and 2.
    const ShapedLine& persianDigits = OnlyLine("\u06F1\u06F2");
    EXPECT_EQ(mixed.glyphs[1].glyph, persianDigits.glyphs[0].glyph);
    EXPECT_EQ(mixed.glyphs[2].glyph, persianDigits.glyphs[1].glyph);
    // A plain text keeps its Western digits.
    const ShapedLine& plain = OnlyLine("12", TextDirection::Ltr);
    EXPECT_NE(plain.glyphs[0].glyph, persianDigits.glyphs[0].glyph);
    EXPECT_EQ(VisualClusters(plain), (std::vector<uint32_t>{0, 1}));
}

TEST_F(TextShaperTest, FacesFollowCoverage) {
    // "سلام ABC 🔩" in a Persian text.
    const ShapedLine& line = OnlyLine("\u0633\u0644\u0627\u0645 ABC \U0001F529");
    // Indexed by cluster. The text has ten code points: the letters at 0 to 3, a space at 4, ABC
    // at 5 to 7, a space at 8 and the emoji at 9.
    std::vector<std::string> faceOf(12);
    for (const ShapedGlyph& glyph : line.glyphs)
        faceOf[glyph.cluster] = fonts_.Spec(glyph.face).name;
    EXPECT_EQ(faceOf[0], "Persian");
    EXPECT_EQ(faceOf[5], "Latin");
    EXPECT_EQ(faceOf[6], "Latin");
    EXPECT_EQ(faceOf[7], "Latin");
    EXPECT_EQ(faceOf[9], "Emoji");
    // The emoji comes from a strike far larger than 32 px and is scaled to the text's size.
    const auto emoji = std::find_if(line.glyphs.begin(), line.glyphs.end(),
                                    [](const ShapedGlyph& g) { return g.cluster == 9; });
    EXPECT_GT(emoji->advance, 28.f);
    EXPECT_LT(emoji->advance, 48.f);
    // Bidi: the Latin run reads left to right inside the right-to-left line, left of "سلام".
    EXPECT_EQ(FaceNames(fonts_, line).front(), "Emoji");
    // The first letter is rightmost and the emoji, last in the text, is leftmost.
    EXPECT_EQ(line.glyphs.back().cluster, 0u);
}

TEST_F(TextShaperTest, EmojiPresentationAndSequencesStayInTheEmojiFace) {
    // The Latin face has "©"; asked for as an emoji it comes from the emoji face.
    EXPECT_EQ(FaceNames(fonts_, OnlyLine("\u00A9", TextDirection::Ltr)), (std::vector<std::string>{"Latin"}));
    EXPECT_EQ(FaceNames(fonts_, OnlyLine("\u00A9\uFE0F", TextDirection::Ltr)),
              (std::vector<std::string>{"Emoji"}));
    // A joined sequence (woman, ZWJ, rocket) is one emoji glyph.
    const ShapedLine& astronaut = OnlyLine("\U0001F469\u200D\U0001F680", TextDirection::Ltr);
    EXPECT_EQ(FaceNames(fonts_, astronaut), (std::vector<std::string>{"Emoji"}));
}

TEST_F(TextShaperTest, LineFeedsStartLines) {
    // Code points: a 0, b 1, line feeds 2 and 3, c 4, d 5, carriage return 6, line feed 7, e 8.
    // The carriage return leaves no glyph, and the empty second line still counts towards the
    // height.
    auto shaped = shaper_.Shape("ab\n\ncd\r\ne", 20, TextDirection::Ltr);
    ASSERT_EQ(shaped->lines.size(), 4u);
    EXPECT_EQ(VisualClusters(shaped->lines[0]), (std::vector<uint32_t>{0, 1}));
    EXPECT_TRUE(shaped->lines[1].glyphs.empty());
    EXPECT_EQ(VisualClusters(shaped->lines[2]), (std::vector<uint32_t>{4, 5}));
    EXPECT_EQ(VisualClusters(shaped->lines[3]), (std::vector<uint32_t>{8}));
    EXPECT_FLOAT_EQ(shaped->size.y, 4 * shaped->lineHeight);
    EXPECT_GT(shaped->ascent, 0.f);
    EXPECT_GT(shaped->descent, 0.f);
}

TEST_F(TextShaperTest, WrapsAtSpacesWithinTheWidth) {
    const float word = shaper_.Shape("aaaa", 20)->size.x;
    // The width of one space is what remains of two words and a space once both words are taken
    // away. The limit below is then exactly two words and a space, plus one pixel so that rounding
    // cannot push the second word out.
    const float space = shaper_.Shape("aaaa aaaa", 20)->size.x - 2 * word;
    auto shaped = shaper_.Shape("aaaa aaaa aaaa", 20, TextDirection::Ltr, 2 * word + space + 1);
    ASSERT_EQ(shaped->lines.size(), 2u);
    EXPECT_EQ(shaped->lines[0].glyphs.size(), 9u);  // "aaaa aaaa"
    // The words start at 0, 5 and 10. The space at 9, where the line breaks, appears in neither
    // line and adds nothing to the width.
    EXPECT_EQ(VisualClusters(shaped->lines[1]).front(), 10u);
    EXPECT_FLOAT_EQ(shaped->lines[1].width, word);
    EXPECT_FLOAT_EQ(shaped->size.x, shaped->lines[0].width);
}

TEST_F(TextShaperTest, WrappedRightToLeftLinesStartFromTheRight) {
    const std::string text = kLevel + " " + kLevel + " " + kLevel;
    const float word = shaper_.Shape(kLevel, 24, TextDirection::Rtl)->size.x;
    // One and a half words leave room for a single word per line, as a second would need two words
    // and a space.
    auto shaped = shaper_.Shape(text, 24, TextDirection::Rtl, word * 1.5f);
    ASSERT_EQ(shaped->lines.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const uint32_t first = static_cast<uint32_t>(4 * i);
        EXPECT_EQ(VisualClusters(shaped->lines[i]), (std::vector<uint32_t>{first + 2, first + 1, first}));
        EXPECT_LE(shaped->lines[i].width, word * 1.5f);
    }
}

// Compares shared pointers, so equality means the very same result and not merely an equal one.
// Text, size, direction and wrap width each have to tell requests apart. Holding first keeps its
// address from being reused by a later result.
TEST_F(TextShaperTest, CachesEachRequest) {
    auto first = shaper_.Shape("\u0633\u0644\u0627\u0645", 30, TextDirection::Rtl);
    EXPECT_EQ(shaper_.Shape("\u0633\u0644\u0627\u0645", 30, TextDirection::Rtl), first);
    EXPECT_NE(shaper_.Shape("\u0633\u0644\u0627\u0645", 31, TextDirection::Rtl), first);
    EXPECT_NE(shaper_.Shape("\u0633\u0644\u0627\u0645", 30, TextDirection::Ltr), first);
    EXPECT_NE(shaper_.Shape("\u0633\u0644\u0627\u0645", 30, TextDirection::Rtl, 100), first);
}

TEST_F(TextShaperTest, ForgetsTheLeastRecentlyUsedPastItsCapacity) {
    TextShaper small(fonts_, 2);
    auto a = small.Shape("a", 20);
    auto b = small.Shape("b", 20);
    EXPECT_EQ(small.Shape("a", 20), a);  // "a" is now the most recent
    small.Shape("c", 20);                // so "b" goes
    EXPECT_EQ(small.CachedCount(), 2u);
    EXPECT_EQ(small.Shape("a", 20), a);
    // b still owns the dropped result, so a newly shaped one cannot land at the same address and
    // pass for it.
    EXPECT_NE(small.Shape("b", 20), b);
}

TEST(TextShaperFonts, MissingFontsShapeToNothing) {
    // Made before the font library, because the error is logged while the library is being
    // constructed.
    LogCapture log;
    const auto missing = std::filesystem::temp_directory_path() / "lumivale-no-such-font.ttf";
    FontLibrary fonts({{"Persian", missing.string()}});
    EXPECT_TRUE(log.Contains(LogLevel::Error, missing.string()));
    EXPECT_FALSE(fonts.AnyLoaded());
    TextShaper shaper(fonts);
    auto shaped = shaper.Shape("\u0633\u0644\u0627\u0645 12", 32, TextDirection::Rtl);
    EXPECT_TRUE(shaped->lines.empty());
    EXPECT_EQ(shaped->size, Vec2());
}

TEST(TextShaperFonts, AMissingFaceLeavesItsCharactersToTheNext) {
    LogCapture log;
    const auto missing = std::filesystem::temp_directory_path() / "lumivale-no-such-font.ttf";
    const auto defaults = FontLibrary::DefaultFaces();
    // The absent Persian face stays first in the list, so the Latin one is reached only if the
    // lookup passes over a face that did not load.
    FontLibrary fonts({{"Persian", missing.string()}, defaults[1]});
    TextShaper shaper(fonts);
    auto shaped = shaper.Shape("ABC", 32);
    ASSERT_EQ(shaped->lines.size(), 1u);
    EXPECT_EQ(FaceNames(fonts, shaped->lines[0]), (std::vector<std::string>{"Latin", "Latin", "Latin"}));
}

TEST(TextShaperFonts, ArrowsBetweenPersianWordsComeFromTheSymbolsFace) {
    TextShaper shaper(FontLibrary::Shared());
    auto shaped = shaper.Shape("\u0622\u0686\u0627\u0631 \u2192 \u067E\u06CC\u0686", 32, TextDirection::Rtl);
    ASSERT_EQ(shaped->lines.size(), 1u);
    const std::vector<std::string> faces = FaceNames(FontLibrary::Shared(), shaped->lines[0]);
    EXPECT_NE(std::find(faces.begin(), faces.end(), "Symbols"), faces.end());
    // Glyph 0 is the missing-glyph entry of a TrueType or OpenType font.
    for (const auto& glyph : shaped->lines[0].glyphs)
        EXPECT_NE(glyph.glyph, 0u) << "a character drawn as a missing-glyph box";
}

}  // namespace
}  // namespace lumi
