// The text a PDF is made of: numbers and glyph runs as content streams write them, and the
// ToUnicode map.
#include "pdf/content_stream.h"
#include "pdf/pdf_number.h"
#include "pdf/to_unicode.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

// Each case appends to a string that already holds "x ", so the test also checks that AppendNumber
// appends rather than overwrites.
TEST(PdfNumber, PlainDecimalsWithoutTrailingZerosOrExponents)
{
    // Rounding comes before trimming: -0.004 to two places is -0.00, written 0, and 99.999 becomes
    // 100.00, whose zeros and point go, leaving 100.
    const struct {
        double value;
        int decimals;
        const char* written;
    } cases[] = {
        {0, 2, "0"},
        {1.5, 2, "1.5"},
        {1.05, 2, "1.05"},  // a fraction's leading zero stays
        {-2.25, 2, "-2.25"},
        {-0.004, 2, "0"},  // no negative zero
        {-0.006, 2, "-0.01"},
        {0.1 + 0.2, 2, "0.3"},
        {1234567.891, 2, "1234567.89"},
        {1e12, 0, "1000000000000"},  // never an exponent
        {0.0283464567, 6, "0.028346"},
        {705.5555, 3, "705.556"},
        {99.999, 2, "100"},
        {7, 0, "7"},
        {2.5, 9, "2.5"},  // places beyond six are six
        {std::numeric_limits<double>::quiet_NaN(), 2, "0"},
        {std::numeric_limits<double>::infinity(), 2, "0"},
    };
    for (const auto& c : cases) {
        std::string out = "x ";
        AppendNumber(out, c.value, c.decimals);
        EXPECT_EQ(out, std::string("x ") + c.written) << c.value << " to " << c.decimals;
    }
}

// Codes are written in uppercase, four digits each with no separator, so 0x3A becomes 003A and
// four codes give sixteen digits.
TEST(PdfNumber, GlyphCodesAreFourHexDigits)
{
    std::string out;
    for (unsigned code : {0u, 0x3Au, 0xBEEFu, 0xFFFFu})
        AppendHex4(out, code);
    EXPECT_EQ(out, "0000003ABEEFFFFF");
}

TEST(ContentStream, GlyphsAtTheirOwnWidthShareAStringAndAnAdjustmentSplitsIt)
{
    ContentStream content;
    // Each glyph's adjustment is written before it, to one decimal: 0.04 and -0.04 round to zero
    // and leave their glyphs in the current string, while -12.34 becomes -12.3 and opens a new
    // string for glyph 3.
    content.ShowGlyphs({{0x0001, 0}, {0x0002, 0.04}, {0x0003, -12.34}, {0x0004, 250}, {0x0005, -0.04}});
    EXPECT_EQ(content.Text(), "[<00010002> -12.3 <0003> 250 <00040005>] TJ\n");
}

// The 151 mappings make a block of 100 for glyphs 0x0001 to 0x0064, then one of 51 that starts at
// 0x0065, glyph 101.
TEST(ToUnicode, MapsEachGlyphToItsCharacterInBlocksOfAHundred)
{
    std::vector<std::pair<std::uint16_t, char32_t>> glyphs;
    for (std::uint16_t glyph = 1; glyph <= 150; ++glyph)
        glyphs.emplace_back(glyph, U'\u3042');
    // U+20B9F minus 0x10000 is 0x10B9F; its high ten bits 0x42 give D842 and its low ten bits
    // 0x39F give DF9F.
    glyphs.emplace_back(0x0200, U'\U00020B9F');  // beyond the BMP: a surrogate pair
    const std::string cmap = ToUnicodeCMap(glyphs);
    EXPECT_NE(cmap.find("100 beginbfchar\n<0001> <3042>\n"), std::string::npos) << cmap.substr(0, 400);
    EXPECT_NE(cmap.find("51 beginbfchar\n<0065> <3042>\n"), std::string::npos);
    EXPECT_NE(cmap.find("<0200> <D842DF9F>\n"), std::string::npos);
    // The codespace range from 0000 to FFFF makes every code two bytes.
    EXPECT_NE(cmap.find("<0000> <FFFF>"), std::string::npos);  // two-byte codes
    EXPECT_NE(cmap.find("endcmap"), std::string::npos);
}

}  // namespace
