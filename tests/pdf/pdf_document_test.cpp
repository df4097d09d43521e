// Whole documents as PDF readers see them: poppler's pdfinfo, pdffonts and pdftotext read the
// pages, the embedded font subsets and the text in the order it was written.
#include "command_output.h"
#include "font_file.h"

#include "pdf/pdf_document.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; start < text.size(); start = end + 1) {
        end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

// Writes `text` at (x, y) in points with font `font` of `face`, each glyph at its own width.
void WriteText(ContentStream& content, PdfDocument& document, int font, hb_face_t* face, const std::u32string& text,
               double x, double y)
{
    content.Font(font, 20);
    content.TextMatrix(PdfMatrix{1, 0, 0, 1, x, y});
    std::vector<PdfGlyph> run;
    for (char32_t character : text) {
        run.push_back(PdfGlyph{GlyphOf(face, character), 0});
        document.UseGlyph(font, run.back().glyph, character);
    }
    content.ShowGlyphs(run);
}

class PdfDocumentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_latin = OpenFace(kLiberationSans);
        m_cjk = OpenFace(kNotoSansCjk);
        if (!m_latin || !m_cjk)
            GTEST_SKIP() << "needs " << kLiberationSans << " and " << kNotoSansCjk;
        if (Output("pdfinfo -v").find("pdfinfo") == std::string::npos)
            GTEST_SKIP() << "needs poppler-utils";
    }
    void TearDown() override { std::remove(m_path.c_str()); }

    // Three pages of 200 by 100 points, each with a framed line of text "Page N 漢字" in a
    // TrueType font and a CFF one.
    bool WriteThreePages()
    {
        PdfDocument document;
        if (!document.Open(m_path))
            return false;
        const int latin = document.AddFont(FontSource{"", 0, ReaderOf(m_latin.get())});
        const int cjk = document.AddFont(FontSource{kNotoSansCjk, 0, {}});
        ContentStream content;
        for (int page = 1; page <= 3; ++page) {
            content.Clear();
            content.StrokeColour(PdfColour{0, 0, 255});
            content.LineWidth(2);
            content.Rectangle(10, 10, 180, 80);
            content.Paint(true, false, false);
            content.FillColour(PdfColour{200, 0, 0});
            content.BeginText();
            WriteText(content, document, latin, m_latin.get(), U"Page " + std::u32string(1, U'0' + page), 20, 40);
            WriteText(content, document, cjk, m_cjk.get(), U"\u6F22\u5B57", 110, 40);
            content.EndText();
            document.AddPage(200, 100, content);
        }
        return document.Finish();
    }

    const std::string m_path = ::testing::TempDir() + "velmaro-pdf-" + std::to_string(::getpid()) + ".pdf";
    Face m_latin;
    Face m_cjk;
};

TEST_F(PdfDocumentTest, PagesOfTheirSizeWithoutErrors)
{
    ASSERT_TRUE(WriteThreePages());
    const std::string info = Output("pdfinfo '" + m_path + "'");
    EXPECT_NE(info.find("Pages:           3"), std::string::npos) << info;
    EXPECT_NE(info.find("Page size:       200 x 100 pts"), std::string::npos) << info;
    EXPECT_EQ(info.find("rror"), std::string::npos) << info;
}

TEST_F(PdfDocumentTest, BothKindsOfOutlinesAreEmbeddedAsSubsetsThatKnowTheirCharacters)
{
    ASSERT_TRUE(WriteThreePages());
    const std::vector<std::string> fonts = Lines(Output("pdffonts '" + m_path + "'"));
    ASSERT_GE(fonts.size(), 4u);
    const struct {
        const char* name;
        const char* type;
    } expected[] = {{"+LiberationSans ", "CID TrueType"}, {"+NotoSansCJKjp-Regular ", "CID Type 0C (OT)"}};
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string& line = fonts[2 + i];
        SCOPED_TRACE(line);
        EXPECT_EQ(line.find('+'), 6u);  // a tag of six capitals names the subset
        EXPECT_NE(line.find(expected[i].name), std::string::npos);
        EXPECT_NE(line.find(expected[i].type), std::string::npos);
        EXPECT_NE(line.find("Identity-H       yes yes yes"), std::string::npos);
    }
}

TEST_F(PdfDocumentTest, TextReadsBackPageByPage)
{
    ASSERT_TRUE(WriteThreePages());
    const std::string text = Output("pdftotext -layout '" + m_path + "' -");
    std::vector<std::string> pages;
    for (std::size_t start = 0, end; (end = text.find('\f', start)) != std::string::npos; start = end + 1)
        pages.push_back(text.substr(start, end - start));
    ASSERT_EQ(pages.size(), 3u) << text;
    for (int page = 1; page <= 3; ++page) {
        const std::string& shown = pages[static_cast<std::size_t>(page - 1)];
        const std::size_t latin = shown.find("Page " + std::to_string(page));
        const std::size_t cjk = shown.find("漢字");
        EXPECT_NE(latin, std::string::npos) << shown;
        EXPECT_NE(cjk, std::string::npos) << shown;
        EXPECT_LT(latin, cjk) << shown;
    }
}

// Dark pixels of page 1 at 72 dots per inch (a pixel a point, y down) within x0..x1, y0..y1.
int InkOfFirstPage(const std::string& pdf, int x0, int x1, int y0, int y1)
{
    const std::string picture = Output("pdftoppm -r 72 -gray -f 1 -l 1 '" + pdf + "'");
    int width = 0, height = 0, depth = 0, header = 0;
    if (std::sscanf(picture.c_str(), "P5 %d %d %d%n", &width, &height, &depth, &header) != 3)
        return -1;
    const std::size_t pixels = static_cast<std::size_t>(header) + 1;
    int ink = 0;
    for (int y = y0; y < y1 && y < height; ++y)
        for (int x = x0; x < x1 && x < width; ++x)
            ink += static_cast<unsigned char>(picture[pixels + static_cast<std::size_t>(y * width + x)]) < 128;
    return ink;
}

// Glyphs a reader can read but not draw would pass every other test: both fonts' glyphs show.
TEST_F(PdfDocumentTest, BothFontsDrawTheirGlyphs)
{
    ASSERT_TRUE(WriteThreePages());
    EXPECT_GT(InkOfFirstPage(m_path, 20, 100, 40, 62), 40);   // "Page 1", baseline at 60 points from the top
    EXPECT_GT(InkOfFirstPage(m_path, 110, 150, 40, 62), 40);  // "漢字"
    EXPECT_EQ(InkOfFirstPage(m_path, 160, 185, 40, 62), 0);   // nothing after them, inside the frame
}

TEST_F(PdfDocumentTest, AFileThatCannotBeMadeOrAFontThatCannotBeCutFails)
{
    PdfDocument unwritable;
    EXPECT_FALSE(unwritable.Open("/nonexistent-folder/out.pdf"));

    PdfDocument broken;
    ASSERT_TRUE(broken.Open(m_path));
    const int font = broken.AddFont(FontSource{"", 0, [](std::uint32_t) { return std::string("not a table"); }});
    ContentStream content;
    content.BeginText();
    content.Font(font, 10);
    content.ShowGlyphs({PdfGlyph{1, 0}});
    content.EndText();
    broken.UseGlyph(font, 1, U'x');
    broken.AddPage(100, 100, content);
    EXPECT_FALSE(broken.Finish());
}

}  // namespace
