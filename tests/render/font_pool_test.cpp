#include "platform/cp932.h"
#include "render/font_pool.h"
#include "render/pool_font.h"
#include "render/pool_measurer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

namespace {

class FontPoolTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_fonts.Create(); }
    // The fonts go while the application object that owns Qt's font database still lives.
    static void TearDownTestSuite() { s_fonts.Release(); }
    inline static CFontPool s_fonts;
};

TEST_F(FontPoolTest, EveryFixedSlotHasItsStandInFamily)
{
    struct Case {
        bool japanese;
        int face;
        const char* family;
    };
    const Case cases[] = {{true, 0, "IPAGothic"},         {true, 1, "IPAMincho"},
                          {false, 0, "Liberation Serif"}, {false, 1, "Liberation Sans"},
                          {false, 2, "Liberation Mono"},  {false, 3, "DejaVu Sans"}};
    for (const Case& c : cases) {
        for (bool bold : {false, true}) {
            const PoolFont* font = c.japanese ? s_fonts.Japanese(c.face, bold) : s_fonts.Latin(c.face, bold);
            ASSERT_NE(font, nullptr) << c.family;
            EXPECT_EQ(font->Family(), QString(c.family));
        }
    }
    EXPECT_EQ(s_fonts.Japanese(2, false), nullptr);  // no other typeface chosen yet
    EXPECT_EQ(s_fonts.Japanese(3, false), nullptr);
    EXPECT_TRUE(s_fonts.Japanese(0, true)->SyntheticBold());  // IPA has no bold face
    EXPECT_FALSE(s_fonts.Latin(1, true)->SyntheticBold());
}

TEST_F(FontPoolTest, MeasuresInHundredthsOfAMillimetreIndependentOfTheScreen)
{
    const PoolFont* gothic = s_fonts.Japanese(0, false);
    const PoolFont* sans = s_fonts.Latin(1, false);
    // A full-width character advances one em: 10 pt = 352.8 units.
    EXPECT_EQ(gothic->Extent(cp932::FromUtf8("漢"), false, 10), 353);
    EXPECT_EQ(gothic->Extent(cp932::FromUtf8("漢字"), false, 10), 706);
    // Arial metrics: 'A' advances 1366/2048 em, the cell is (1854 + 434)/2048 em.
    EXPECT_EQ(sans->Extent("A", false, 10), 235);
    EXPECT_EQ(sans->CellHeight(10), 394);
    EXPECT_EQ(sans->Extent("", false, 10), 0);
}

TEST_F(FontPoolTest, VerticalFormsReplaceBracketsAndMarks)
{
    const PoolFont* gothic = s_fonts.Japanese(0, false);
    for (const char* text : {"「", "、", "ー", "（"}) {
        const std::string run = cp932::FromUtf8(text);
        const ShapedRun horizontal = gothic->Shape(run, false);
        const ShapedRun vertical = gothic->Shape(run, true);
        ASSERT_EQ(horizontal.glyphs.size(), 1u) << text;
        ASSERT_EQ(vertical.glyphs.size(), 1u) << text;
        EXPECT_NE(horizontal.glyphs[0], vertical.glyphs[0]) << text;
    }
}

// Drawing keeps shaped runs and sized fonts between repaints; neither may stand in for another.
TEST_F(FontPoolTest, RememberedRunsAndSizesStayApart)
{
    const PoolFont* gothic = s_fonts.Japanese(0, false);
    const std::string run = cp932::FromUtf8("「ー」");
    const std::vector<quint32> horizontal = gothic->Shape(run, false).glyphs;
    const std::vector<quint32> vertical = gothic->Shape(run, true).glyphs;
    EXPECT_EQ(gothic->ShapeRemembered(run, false).glyphs, horizontal);
    EXPECT_EQ(gothic->ShapeRemembered(run, true).glyphs, vertical);
    EXPECT_EQ(gothic->ShapeRemembered(run, false).glyphs, horizontal);
    for (double size : {100.0, 250.0, 100.0})
        EXPECT_EQ(gothic->RawAt(size).pixelSize(), size);
}

TEST_F(FontPoolTest, OtherTypefaceIsRememberedAndLoadedAsFaceTwo)
{
    s_fonts.CreateOther(cp932::FromUtf8("Noto Sans CJK JP"));
    EXPECT_EQ(s_fonts.OtherFace(), cp932::FromUtf8("Noto Sans CJK JP"));
    ASSERT_NE(s_fonts.Japanese(2, true), nullptr);
    EXPECT_FALSE(s_fonts.Japanese(2, true)->SyntheticBold());  // Noto CJK has a real bold

    s_fonts.CreateOther("NoSuchFamilyAnywhere");
    EXPECT_EQ(s_fonts.Japanese(2, false), nullptr);
    s_fonts.ReleaseOther();
}

// A one-off command loads the look's faces at its weight, and the faces drawing falls back on
// when one is missing (Japanese 0, Latin 1); a face number out of range loads only those.
TEST_F(FontPoolTest, ALookLoadsItsFacesAndTheirStandInsOnly)
{
    struct Case {
        int japaneseFace;
        int latinFace;
        bool bold;
        std::vector<int> japanese;  // the faces loaded, at `bold`
        std::vector<int> latin;
    };
    const Case cases[] = {{1, 3, true, {0, 1}, {1, 3}}, {0, 1, false, {0}, {1}}, {7, -1, false, {0}, {1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.japaneseFace * 10 + c.latinFace);
        s_fonts.CreateFaces(c.japaneseFace, c.latinFace, c.bold);
        for (bool bold : {false, true}) {
            for (int face = 0; face < 2; ++face) {
                const bool wanted = bold == c.bold && std::count(c.japanese.begin(), c.japanese.end(), face) > 0;
                EXPECT_EQ(s_fonts.Japanese(face, bold) != nullptr, wanted) << "Japanese " << face << bold;
            }
            for (int face = 0; face < 4; ++face) {
                const bool wanted = bold == c.bold && std::count(c.latin.begin(), c.latin.end(), face) > 0;
                EXPECT_EQ(s_fonts.Latin(face, bold) != nullptr, wanted) << "Latin " << face << bold;
            }
        }
    }
    s_fonts.Create();
}

// A command with no Qt application loads the fonts from the files fontconfig names. It must end up
// with the very faces Qt loads, or the exported PDF would differ from the printout and the screen.
TEST_F(FontPoolTest, FontFilesAreTheFacesQtLoads)
{
    CFontPool files(FontLoading::kFiles);
    files.Create();
    files.CreateOther(cp932::FromUtf8("Noto Sans CJK JP"));
    s_fonts.CreateOther(cp932::FromUtf8("Noto Sans CJK JP"));
    const std::string sample = cp932::FromUtf8("Wa 漢字「ー」AV");
    const auto compare = [&](const PoolFont* qt, const PoolFont* file, const std::string& slot) {
        ASSERT_EQ(qt != nullptr, file != nullptr) << slot;
        if (!qt)
            return;
        EXPECT_EQ(file->Table(HB_TAG('h', 'e', 'a', 'd')), qt->Table(HB_TAG('h', 'e', 'a', 'd'))) << slot;
        EXPECT_EQ(std::filesystem::canonical(file->File()->path), std::filesystem::canonical(qt->File()->path)) << slot;
        EXPECT_EQ(file->SyntheticBold(), qt->SyntheticBold()) << slot;
        EXPECT_EQ(file->Family(), qt->Family()) << slot;
        for (bool vertical : {false, true})
            EXPECT_EQ(file->Extent(sample, vertical, 12), qt->Extent(sample, vertical, 12)) << slot;
        EXPECT_EQ(file->CellHeight(12), qt->CellHeight(12)) << slot;
    };
    for (bool bold : {false, true}) {
        for (int face = 0; face < 3; ++face)
            compare(s_fonts.Japanese(face, bold), files.Japanese(face, bold), "Japanese " + std::to_string(face));
        for (int face = 0; face < 4; ++face)
            compare(s_fonts.Latin(face, bold), files.Latin(face, bold), "Latin " + std::to_string(face));
    }
    s_fonts.ReleaseOther();
}

// Families without a bold face are thickened by stroking their outlines, which a font loaded from
// its file takes from HarfBuzz rather than from Qt.
TEST_F(FontPoolTest, OutlinesFromTheFileMatchQtsOutlines)
{
    CFontPool files(FontLoading::kFiles);
    files.Create();
    const std::string text = cp932::FromUtf8("漢A");
    for (bool japanese : {true, false}) {
        const PoolFont* qt = japanese ? s_fonts.Japanese(0, true) : s_fonts.Latin(1, false);
        const PoolFont* file = japanese ? files.Japanese(0, true) : files.Latin(1, false);
        const std::string run = japanese ? cp932::FromUtf8("漢") : std::string("A");
        const quint32 glyph = qt->Shape(run, false).glyphs.at(0);
        const QRectF expected = qt->GlyphOutline(glyph, 200).boundingRect();
        const QRectF actual = file->GlyphOutline(glyph, 200).boundingRect();
        ASSERT_FALSE(expected.isEmpty()) << run;
        EXPECT_NEAR(actual.left(), expected.left(), 0.5) << run;
        EXPECT_NEAR(actual.top(), expected.top(), 0.5) << run;
        EXPECT_NEAR(actual.right(), expected.right(), 0.5) << run;
        EXPECT_NEAR(actual.bottom(), expected.bottom(), 0.5) << run;
    }
}

// Asked for the first prefix of a run, the pool measures every prefix of it, from one shaping of the
// whole run where HarfBuzz says that is safe. Each must measure exactly as if shaped alone: across
// kerning pairs ("AV", "To", "Wa"), ligatures ("fi", "ffl"), vertical forms, half-width katakana
// with sound marks, bytes that are no code page 932 character, and runs whose first characters
// belong to no script: alone they are shaped under another script than the run ("０…" is wider
// under Latin in Noto Sans CJK).
TEST_F(FontPoolTest, EveryPrefixOfARunMeasuresAsShapedAlone)
{
    const std::string latinRuns[] = {"AVATAR To.", "office fi",   "No.000123", "Wavy AWAY, Ltd.",
                                     "ffi ffl fl", "T.V. Lj 1/2", "12.5 AV",   std::string("A\x81 B\xFD")};
    const std::string japaneseRuns[] = {cp932::FromUtf8("山田花子"),     cp932::FromUtf8("「音楽」ー、。"),
                                        cp932::FromUtf8("０…Ａｂ"),      cp932::FromUtf8("１２３号"),
                                        cp932::FromUtf8("Ｎｏ．１２３"), cp932::FromUtf8("（株）ヤマダ"),
                                        cp932::FromUtf8("ﾃﾆｽﾌﾞﾊﾟｰ"),     cp932::FromUtf8("ｱｲｳｴｵ")};
    s_fonts.CreateOther(cp932::FromUtf8("Noto Sans CJK JP"));
    FontPoolMeasurer measurer(s_fonts);
    // The extent of a prefix shaped on its own, as measuring a single run has always taken it.
    const auto alone = [](const PoolFont* font, const std::string& prefix, bool vertical, int points) {
        double sum = 0;
        for (double advance : font->Shape(prefix, vertical).advances)
            sum += advance;
        return TextExtent{static_cast<int>(std::lround(sum * font->Scale(points))), font->CellHeight(points)};
    };
    const auto expectSame = [](const std::vector<TextExtent>& prefixes, const std::vector<TextExtent>& expected,
                               const std::string& what) {
        ASSERT_EQ(prefixes.size(), expected.size()) << what;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(prefixes[i].cx, expected[i].cx) << what << ", prefix " << i + 1;
            EXPECT_EQ(prefixes[i].cy, expected[i].cy) << what << ", prefix " << i + 1;
        }
    };
    std::vector<TextExtent> prefixes;
    for (int sizeIndex : {0, 6, 9, 21}) {
        const int points = s_fonts.PointsAt(sizeIndex);
        for (int face = 0; face < 4; ++face) {
            const PoolFont* font = s_fonts.Latin(face, false);
            for (const std::string& run : latinRuns) {
                std::vector<TextExtent> expected;
                for (std::size_t end = 1; end <= run.size(); ++end)
                    expected.push_back(alone(font, run.substr(0, end), false, points));
                prefixes.clear();
                measurer.MeasureLatinPrefixes(LatinFont{face, false, 0, sizeIndex}, run, 1, prefixes);
                expectSame(prefixes, expected, "Latin " + std::to_string(face) + " " + cp932::ToUtf8(run));
            }
        }
        for (int face = 0; face < 3; ++face) {
            const PoolFont* font = s_fonts.Japanese(face, false);
            ASSERT_NE(font, nullptr) << face;
            for (bool vertical : {false, true}) {
                for (const std::string& run : japaneseRuns) {
                    const std::size_t step = JapaneseCharBytes(run);
                    std::vector<TextExtent> expected;
                    for (std::size_t end = step; end <= run.size(); end += step)
                        expected.push_back(alone(font, run.substr(0, end), vertical, points));
                    prefixes.clear();
                    measurer.MeasureJapanesePrefixes(JapaneseFont{face, vertical, false, 0, sizeIndex}, run, 1,
                                                     prefixes);
                    const std::string what =
                        "Japanese " + std::to_string(face) + (vertical ? " vertical " : " ") + cp932::ToUtf8(run);
                    expectSame(prefixes, expected, what);
                    EXPECT_EQ(font->Extent(run, vertical, points), expected.back().cx) << what;
                }
            }
        }
    }
    s_fonts.ReleaseOther();
}

TEST(FontPoolSizes, IndexOfSizeAndPoints)
{
    EXPECT_EQ(CFontPool::IndexOfSize(10), 6);
    EXPECT_EQ(CFontPool::IndexOfSize(72), 21);
    EXPECT_EQ(CFontPool::IndexOfSize(9), -1);
    const CFontPool fonts;
    EXPECT_EQ(fonts.PointsAt(0), 3);
    EXPECT_EQ(fonts.PointsAt(99), 72);
}

}  // namespace

namespace {

// A font is found by any of its names: in a Japanese locale fontconfig reports IPA Gothic as
// "IPAゴシック", and the pool must still take it for "IPAGothic" rather than fall back.
TEST(FamilyNamesTest, EveryLanguagesNameOfTheFontIsRead)
{
    QFont font;
    font.setFamilies({QStringLiteral("IPAGothic")});
    font.setStyleStrategy(QFont::NoFontMerging);
    font.setPixelSize(100);
    const QRawFont raw = QRawFont::fromFont(font);
    ASSERT_TRUE(raw.isValid());
    const QStringList names = FamilyNames(raw);
    EXPECT_TRUE(names.contains(QStringLiteral("IPAGothic"))) << names.join(u'|').toStdString();
    EXPECT_TRUE(names.contains(QStringLiteral("IPAゴシック"))) << names.join(u'|').toStdString();
    EXPECT_TRUE(FamilyNames(QRawFont()).isEmpty());
}

}  // namespace
