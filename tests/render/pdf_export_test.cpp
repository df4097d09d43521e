// The PDF export as a reader sees it: every sticker's ink where the picture export puts it (the
// PDF with fonts from their files, the picture with Qt's, as the command line draws them), the
// fonts embedded as subsets that know their characters, and each sticker's text readable in order,
// page by page and down a column of vertical writing.
#include "command_output.h"
#include "page_measure.h"

#include "../format/label_sheet_fixture.h"
#include "design/design_file.h"
#include "design/design_sheets.h"
#include "design/design_value.h"
#include "format/label_sheet.h"
#include "format/load_formats.h"
#include "platform/cp932.h"
#include "render/export_sheets.h"

#include <QImage>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kPictureDpi = 300;          // the picture export's resolution
constexpr double kPdfUnitsPerPixel = 10;  // RasterisePdf: 254 dots per inch
constexpr int kInkTolerance = 25;         // sheet units: a little over two pixels of either picture

std::string WithoutSpaces(std::string text)
{
    text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\n' || c == '\f'; }),
               text.end());
    return text;
}

// The dark pixels of `image` within `area` (sheet units), as a rectangle in sheet units.
QRect InkIn(const QImage& image, double unitsPerPixel, const Rect& area)
{
    const int x0 = std::max(0, static_cast<int>(area.left / unitsPerPixel));
    const int y0 = std::max(0, static_cast<int>(area.top / unitsPerPixel));
    const int x1 = std::min(image.width() - 1, static_cast<int>(area.right / unitsPerPixel));
    const int y1 = std::min(image.height() - 1, static_cast<int>(area.bottom / unitsPerPixel));
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (qGray(image.pixel(x, y)) < 160) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
    if (left == INT_MAX)
        return QRect();
    const auto units = [unitsPerPixel](int pixels) { return static_cast<int>(pixels * unitsPerPixel); };
    return QRect(QPoint(units(left), units(top)), QPoint(units(right), units(bottom)));
}

const std::vector<SealPiece>& PiecesOf(const Design& design, int kind)
{
    return kind == kKindZolvi ? design.zolvi.m_pieces : design.orvanel.m_pieces;
}

// A design on the label sheet `geometry` in layout mode `layoutMode` whose stickers hold `texts`,
// in order over as many sheets as they take.
Design LabelDesign(const LabelGeometry& geometry, int layoutMode, const std::vector<std::string>& texts)
{
    Design design;
    LabelSheetResult made = MakeLabelSheet(geometry);
    EXPECT_EQ(made.error, LabelSheetError::None);
    design.orvanel = std::move(made.record);
    design.settings[2] = layoutMode;
    const std::size_t perSheet = design.orvanel.m_pieces.size();
    for (std::size_t first = 0, sheet = 0; first < texts.size(); first += perSheet, ++sheet) {
        if (sheet > 0)
            AddSheet(design, kKindOrvanel);
        std::vector<PieceDesign> pieces = SheetDesign(design, kKindOrvanel, static_cast<int>(sheet));
        for (std::size_t i = 0; i < perSheet && first + i < texts.size(); ++i)
            pieces[i].text = cp932::FromUtf8(texts[first + i]);
        StoreSheetDesign(design, kKindOrvanel, static_cast<int>(sheet), pieces);
    }
    return design;
}

class PdfExportTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_fonts.Create();
        s_fontFiles.Create();
    }
    static void TearDownTestSuite() { s_fonts.Release(); }
    void SetUp() override { ASSERT_TRUE(LoadFormats(VELMARO_SOURCE_DATA, m_catalog)); }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::string Path(const std::string& name) const
    {
        std::filesystem::create_directories(m_folder);
        return (m_folder / name).string();
    }

    // A bundled sample design and its kind.
    Design Sample(const char* file, int& kind) const
    {
        Design design;
        const OpenDesignResult opened =
            OpenDesignFile(std::filesystem::path(VELMARO_SOURCE_DATA) / "data" / file, m_catalog.sheets, design);
        EXPECT_TRUE(opened.ok) << opened.error;
        kind = opened.designKind;
        return design;
    }

    // The text of each page, as `pdftotext OPTIONS` gives it.
    static std::vector<std::string> PdfPages(const std::string& pdf, const std::string& options)
    {
        const std::string text = Output("pdftotext " + options + " '" + pdf + "' -");
        std::vector<std::string> pages;
        for (std::size_t start = 0, end; (end = text.find('\f', start)) != std::string::npos; start = end + 1)
            pages.push_back(text.substr(start, end - start));
        return pages;
    }

    const std::filesystem::path m_folder =
        std::filesystem::path(::testing::TempDir()) / ("velmaro-pdf-export-" + std::to_string(::getpid()));
    Catalog m_catalog;
    inline static CFontPool s_fonts;
    // What the command line exports a PDF with: the fonts from their files, no Qt font database.
    inline static CFontPool s_fontFiles{FontLoading::kFiles};
};

TEST_F(PdfExportTest, EveryStickerPrintsWhereThePictureExportDrawsIt)
{
    const struct {
        const char* file;
        bool bold;  // IPAGothic has no bold face: its outlines are stroked
        PrintOffsets offsets;
    } cases[] = {{"名札サンプル.zvd", false, {}},
                 {"名札サンプル.zvd", true, {120, -80}},
                 {"たて書きサンプル.zvd", false, {}},
                 {"折りシールサンプル.zvd", false, {-60, 40}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.file << (c.bold ? " bold" : "") << " offsets " << c.offsets.dx << "," << c.offsets.dy);
        int kind = 0;
        Design design = Sample(c.file, kind);
        design.settings[4] = c.bold ? 1 : 0;
        design.offsets = c.offsets;
        ASSERT_EQ(ExportSheet(Path("sheet.pdf"), design, kind, LineBreaks::kKinsoku, s_fontFiles), "");
        ASSERT_EQ(ExportSheet(Path("sheet.png"), design, kind, LineBreaks::kKinsoku, s_fonts), "");
        std::string error;
        const QImage printed = RasterisePdf(Path("sheet.pdf"), error);
        ASSERT_FALSE(printed.isNull()) << error;
        const QImage picture(QString::fromStdString(Path("sheet.png")));
        ASSERT_FALSE(picture.isNull());
        int inked = 0;
        for (const SealPiece& piece : PiecesOf(design, kind)) {
            const Rect area = Moved(piece.m_rcPiece, c.offsets.dx - 100, -c.offsets.dy - 100);
            const Rect around{area.left, area.top, area.right + 200, area.bottom + 200};
            const QRect expected = InkIn(picture, 2540.0 / kPictureDpi, around);
            const QRect found = InkIn(printed, kPdfUnitsPerPixel, around);
            SCOPED_TRACE(::testing::Message() << "sticker at " << piece.m_rcPiece.left << "," << piece.m_rcPiece.top);
            ASSERT_EQ(found.isNull(), expected.isNull());
            if (expected.isNull())
                continue;
            ++inked;
            EXPECT_NEAR(found.left(), expected.left(), kInkTolerance);
            EXPECT_NEAR(found.top(), expected.top(), kInkTolerance);
            EXPECT_NEAR(found.right(), expected.right(), kInkTolerance);
            EXPECT_NEAR(found.bottom(), expected.bottom(), kInkTolerance);
        }
        EXPECT_GT(inked, 1);
    }
}

TEST_F(PdfExportTest, FontsAreEmbeddedAsSubsetsThatKnowTheirCharacters)
{
    int kind = 0;
    Design design = Sample("名札サンプル.zvd", kind);
    design.settings[4] = 1;  // bold: Liberation Sans has a bold face of its own
    ASSERT_EQ(ExportSheet(Path("fonts.pdf"), design, kind, LineBreaks::kKinsoku, s_fonts), "");
    const std::string fonts = Output("pdffonts '" + Path("fonts.pdf") + "'");
    EXPECT_NE(fonts.find("+IPAGothic "), std::string::npos) << fonts;
    EXPECT_NE(fonts.find("+LiberationSans-Bold "), std::string::npos) << fonts;
    const std::string embedded = "Identity-H       yes yes yes";  // embedded, a subset, with a ToUnicode map
    std::size_t rows = 0;
    for (std::size_t at = fonts.find("Identity-H"); at != std::string::npos; at = fonts.find("Identity-H", at + 1)) {
        ++rows;
        EXPECT_EQ(fonts.compare(at, embedded.size(), embedded), 0) << fonts;
    }
    EXPECT_EQ(rows, 2u) << fonts;
}

TEST_F(PdfExportTest, StickerTextsReadInTheirOrderPageByPage)
{
    std::vector<std::string> texts;
    for (int i = 1; i <= 20; ++i)
        texts.push_back("No." + std::string(i < 10 ? "0" : "") + std::to_string(i) + "号");
    const Design design = LabelDesign(A4AddressLabels(), 187, texts);  // 14 stickers a sheet
    std::vector<StickerPlace> overflowing;
    ASSERT_EQ(ExportSheets(Path("labels.pdf"), design, kKindOrvanel, LineBreaks::kKinsoku, overflowing, s_fonts), "");
    EXPECT_TRUE(overflowing.empty());
    const std::string info = Output("pdfinfo '" + Path("labels.pdf") + "'");
    EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
    EXPECT_NE(info.find("Page size:       595 x 842 pts (A4)"), std::string::npos) << info;

    const std::vector<std::string> pages = PdfPages(Path("labels.pdf"), "-layout");
    ASSERT_EQ(pages.size(), 2u);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string& page = pages[i / 14];
        const std::size_t at = page.find(texts[i]);
        EXPECT_NE(at, std::string::npos) << texts[i] << " not on page " << i / 14 + 1 << ":\n" << page;
        if (i % 14 != 0) {
            EXPECT_LT(page.find(texts[i - 1]), at) << texts[i - 1] << " after " << texts[i];
        }
    }
}

// A column of vertical writing reads top to bottom, vertical forms (the long sound mark "ー") as
// the characters they stand for.
TEST_F(PdfExportTest, AColumnOfVerticalWritingReadsDownwards)
{
    const Design design = LabelDesign(A4RoundLabels(), 188, {"シール", "見本です"});
    ASSERT_EQ(ExportSheet(Path("vertical.pdf"), design, kKindOrvanel, LineBreaks::kKinsoku, s_fonts), "");
    const std::vector<std::string> pages = PdfPages(Path("vertical.pdf"), "-raw");
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(WithoutSpaces(pages[0]), "シール見本です");
}

TEST_F(PdfExportTest, AFileThatCannotBeWrittenIsNamedInTheError)
{
    int kind = 0;
    const Design design = Sample("名札サンプル.zvd", kind);
    const std::string path = Path("no-such-folder") + "/sheet.pdf";
    EXPECT_NE(ExportSheet(path, design, kind, LineBreaks::kKinsoku, s_fonts).find(path), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
