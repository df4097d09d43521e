/*
 * Checks line taking and text fitting against a fake measurer. TakeLine copies the first line of
 * the text into `line` and writes its extent. It raises the shared pitch when needed, and it
 * shrinks both fonts when a character does not fit across the box. Its result says whether text
 * follows. The parameterized cases trace where a line stops and at which size index the fonts end.
 * A randomized test feeds arbitrary bytes and boxes to FitHorizontalText and FitVerticalText and
 * checks any fit they report.
 */
#include "fake_measurer.h"

#include "platform/cp932.h"
#include "text/char_class.h"
#include "text/fit_text.h"
#include "text/take_line.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <random>

namespace {

TEST(TakeLine, SaysWhetherMoreTextFollowsAndOnlyRaisesThePitch)
{
    FakeMeasurer measurer;
    JapaneseFont japanese{0, false, false, 0, 9};
    LatinFont latin{1, false, 0, 9};
    const Rect box{0, 0, 1000, 1000};
    std::string line;
    // Starting at -1 makes sure the extent asserted below was written by the call.
    int extent = -1;
    // A pitch above this line's own must come back unchanged, since TakeLine only raises it.
    // LongLatinRun shows a Latin line's own pitch at index 9 is 110.
    int pitch = 500;
    EXPECT_EQ(TakeLine(measurer, box, "ab\ncd", line, extent, pitch, japanese, latin, WritingFamily::kHorizontal),
              LineEnd::kMoreText);
    EXPECT_EQ(line, "ab");
    // Two Latin characters at 50 each at index 9; the newline ends the line and adds nothing.
    EXPECT_EQ(extent, 100);
    EXPECT_EQ(pitch, 500);
    // The caller passes on the rest itself; with no line end left the result is kLastLine.
    EXPECT_EQ(TakeLine(measurer, box, "cd", line, extent, pitch, japanese, latin, WritingFamily::kHorizontal),
              LineEnd::kLastLine);
    EXPECT_EQ(line, "cd");
}

TEST(TakeLine, StopsAtTheSmallestSizeWhenOneCharacterNeverFits)
{
    FakeMeasurer measurer;
    JapaneseFont japanese{0, false, false, 0, 3};
    LatinFont latin{1, false, 0, 3};
    std::string line;
    int extent = 0;
    int pitch = 0;
    // Starting at index 3, 'a' fits a box 3 wide at no size. Both fonts step down to index 0, and
    // the call gives up there with kTooSmall instead of going lower.
    EXPECT_EQ(TakeLine(measurer, Rect{0, 0, 3, 1000}, "a", line, extent, pitch, japanese, latin,
                       WritingFamily::kHorizontal),
              LineEnd::kTooSmall);
    EXPECT_EQ(japanese.sizeIndex, 0);
    EXPECT_EQ(latin.sizeIndex, 0);
}

std::string Repeated(const std::string& unit, int times)
{
    // Empty when times is zero or negative.
    std::string text;
    for (int i = 0; i < times; ++i)
        text += unit;
    return text;
}

// One horizontal take: the text and box size, then the expected end, line, extent and pitch, and
// the size index both fonts must end at.
struct TakeCase {
    const char* name;
    std::string text;
    int width;
    int height;
    LineEnd end;
    std::string line;
    int extent;
    int pitch;
    int sizeIndex;
};

// Lets gtest name a failing case by its name instead of printing the struct's bytes.
void PrintTo(const TakeCase& c, std::ostream* os) { *os << c.name; }

class TakeLineCases : public ::testing::TestWithParam<TakeCase> {};

// Horizontal writing from size index 9. A run is measured prefix by prefix at the sizes in force
// when it started; the fonts shrink only at a run's first character.
TEST_P(TakeLineCases, GiveThisLine)
{
    const TakeCase& c = GetParam();
    FakeMeasurer measurer;
    JapaneseFont japanese{0, false, false, 0, 9};
    LatinFont latin{1, false, 0, 9};
    std::string line;
    int extent = -1;
    // From zero the pitch ends as the line's own, so each case states it.
    int pitch = 0;
    EXPECT_EQ(TakeLine(measurer, Rect{0, 0, c.width, c.height}, c.text, line, extent, pitch, japanese, latin,
                       WritingFamily::kHorizontal),
              c.end);
    EXPECT_EQ(line, c.line);
    // In LongLatinRun, 59 'a' at 50 make 2950. A 60th would reach the box's 3000, and the expected
    // line leaves it out, as LongDoubleByteRun does after 29 characters at 100.
    EXPECT_EQ(extent, c.extent);
    EXPECT_EQ(pitch, c.pitch);
    EXPECT_EQ(japanese.sizeIndex, c.sizeIndex);
    EXPECT_EQ(latin.sizeIndex, c.sizeIndex);
}

// "あ" is 120 high at index 9 and 108 at index 8: in a box 115 high it shrinks both fonts when its
// run starts. "a" was measured before, at index 9 (50), the Japanese run after (90 a character).
INSTANTIATE_TEST_SUITE_P(
    Cases, TakeLineCases,
    ::testing::Values(TakeCase{"RunAfterAShrinkIsMeasuredAtTheSmallerSize", cp932::FromUtf8("aあい"), 1000, 115,
                               LineEnd::kLastLine, cp932::FromUtf8("aあい"), 50 + 180, 120, 8},
                      TakeCase{"LineEndingInsideARunAfterAShrink", cp932::FromUtf8("aあい"), 200, 115,
                               LineEnd::kMoreText, cp932::FromUtf8("aあ"), 50 + 90, 120, 8},
                      TakeCase{"LongLatinRun", std::string(100, 'a'), 3000, 1000, LineEnd::kMoreText,
                               std::string(59, 'a'), 2950, 110, 9},
                      TakeCase{"LongDoubleByteRun", Repeated(cp932::FromUtf8("あ"), 40), 3000, 1000, LineEnd::kMoreText,
                               Repeated(cp932::FromUtf8("あ"), 29), 2900, 120, 9},
                      TakeCase{"LongRunThatFits", std::string(100, 'a') + "\nb", 6000, 1000, LineEnd::kMoreText,
                               std::string(100, 'a'), 5000, 110, 9}));

// Whatever bytes, whatever area and either line breaking: the layout ends, measures only with fonts
// of the pool (the fake fails the test otherwise) and, when it reports a fit, its lines hold the
// whole text without the control characters (and under the kinsoku rules without some spaces),
// each line and the stack within the area.
TEST(FitText, AnyBytesInAnyAreaEndWithAConsistentResult)
{
    // A fixed seed, so the case number traced below names a reproducible input.
    std::mt19937 random(20240611);
    // The NUL goes in through std::string(1, '\0') because building a string from a plain literal
    // stops at its first NUL.
    const std::string alphabet = std::string("\n\r\t\x7f", 4) + std::string(1, '\0') +
                                 "ab( )-~\x82\x83\x9f\xe0\xfc\x40\x7e\x80\xa0\xa1\xb1\xdf\xfd\xff";
    // Negative, zero and tiny lengths give boxes with no usable area, alongside roomy ones.
    const int lengths[] = {-100, 0, 1, 5, 11, 50, 100, 300, 1000, 5000};
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> textLength(0, 40);
    std::uniform_int_distribution<int> pickLength(0, 9);
    // Start indices reach past the range 0 to 21 checked below on both sides, so the fitting must
    // bring them into it.
    std::uniform_int_distribution<int> size(-3, 25);
    std::uniform_int_distribution<int> rotation(0, 3);
    for (int i = 0; i < 4000; ++i) {
        std::string text;
        for (int n = textLength(random); n > 0; --n)
            text += alphabet[pick(random)];
        const Rect box{0, 0, lengths[pickLength(random)], lengths[pickLength(random)]};
        const int start = size(random);
        // Odd cases lay out vertically, and only they give JapaneseFont true as its second
        // argument.
        JapaneseFont japanese{0, i % 2 == 1, false, rotation(random), start};
        LatinFont latin{1, false, rotation(random), start};
        FakeMeasurer measurer;
        std::vector<std::string> lines;
        std::vector<int> extents;
        int pitch = 0;
        // Cases 0 and 1 of every four break plainly and cases 2 and 3 under kinsoku, so each
        // direction meets each kind of breaking.
        const LineBreaks breaks = i % 4 < 2 ? LineBreaks::kPlain : LineBreaks::kKinsoku;
        const int result = i % 2 == 1
                               ? FitVerticalText(measurer, box, text, lines, extents, pitch, japanese, latin, breaks)
                               : FitHorizontalText(measurer, box, text, lines, extents, pitch, japanese, latin, breaks);
        SCOPED_TRACE(testing::Message() << "case " << i);
        // Only 0 and -1 are valid results. After -1 only the size index and the equal counts are
        // checked.
        ASSERT_TRUE(result == 0 || result == -1);
        ASSERT_TRUE(japanese.sizeIndex >= 0 && japanese.sizeIndex <= 21);
        ASSERT_EQ(lines.size(), extents.size());
        if (result != 0)
            continue;
        std::string joined;
        for (const std::string& line : lines)
            joined += line;
        std::string printable;
        // Keeps each byte at whose position LineEndLength reports zero; that is the text the lines
        // must hold.
        for (std::size_t pos = 0; pos < text.size(); ++pos)
            if (LineEndLength(text, pos) == 0)
                printable += text[pos];
        // Kinsoku breaking may drop spaces, so both sides lose all spaces before the comparison.
        if (breaks == LineBreaks::kKinsoku) {
            joined.erase(std::remove(joined.begin(), joined.end(), ' '), joined.end());
            printable.erase(std::remove(printable.begin(), printable.end(), ' '), printable.end());
        }
        EXPECT_EQ(joined, printable);
        // The Japanese font's rotation decides the axis. An even rotation runs lines along x,
        // bounded by box.right, and stacks them down box.bottom; an odd one swaps the two.
        const bool alongX = japanese.rotation % 2 == 0;
        const long long along = alongX ? box.right : box.bottom;
        const long long across = alongX ? box.bottom : box.right;
        for (int extent : extents)
            EXPECT_LE(extent, along);
        // Multiplied as long long, so a large pitch times the line count cannot overflow int.
        const long long stack = static_cast<long long>(pitch) * static_cast<long long>(lines.size());
        EXPECT_TRUE(lines.empty() || stack <= across);
    }
}

}  // namespace
