/*
 * Checks that a laid-out sticker prints where the sheet puts it, whatever printable area the
 * device reports, and that print offsets move it right and up. It also checks that a page with no
 * text and frames off stays blank, that an overflowing sticker prints as a grey box, and what
 * sizes of page the export writes. SetUp builds a one-sticker sheet and lays it out once. Each
 * test may change the sheet, then paints it through PrintedInk or calls PaintOrvanelPage directly
 * and measures the ink.
 */
#include "ink.h"

#include "design/design_value.h"
#include "platform/cp932.h"
#include "render/export_sheets.h"
#include "render/pool_measurer.h"
#include "render/print_page.h"
#include "text/layout_sheet.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

class PrintPageTest : public ::testing::Test {
protected:
    // The font pool is created once for the whole suite and shared by every test and by the layout
    // in SetUp.
    static void SetUpTestSuite() { s_fonts.Create(); }
    // The fonts go while the application object that owns Qt's font database still lives.
    static void TearDownTestSuite() { s_fonts.Release(); }
    inline static CFontPool s_fonts;

    // The sheet must be laid out before it is painted, so SetUp ends with LayoutSheet; a test that
    // changes the text must lay the sheet out again, as the overflow test does.
    void SetUp() override
    {
        // The design's layout mode is taken from Look() so that it agrees with the look passed to
        // layout and painting.
        m_design.settings[2] = Look().layoutMode;
        CSealData2& sheet = m_design.orvanel;
        sheet.m_nDefaultSize = 140;
        sheet.m_nFramePen = 30;
        SealPiece piece;
        piece.m_rcPiece = Rect{1000, 2000, 5000, 4000};
        piece.m_rcFrame = Rect{1000, 2000, 5000, 4000};
        // The text area sits 200 units, that is 2 mm, inside the frame on every side, and the
        // frame fills the whole piece.
        piece.m_rcText = Rect{1200, 2200, 4800, 3800};
        piece.m_strText = cp932::FromUtf8("見本");
        sheet.m_pieces = {piece};
        FontPoolMeasurer measurer(s_fonts);
        LayoutSheet(measurer, sheet, Look(), LineBreaks::kPlain);
    }

    // A fresh look with layout mode 187 is built on each call, so SetUp, the layout and the
    // painting all use the same settings.
    static DesignLook Look()
    {
        DesignLook look;
        look.layoutMode = 187;
        return look;
    }

    Design m_design;

    // The page at 254 dots per inch (0.1 mm per pixel) on a device whose printable area starts
    // at (leftMm, topMm); ink in paper units (0.01 mm), measured from the paper's corner.
    QRect PrintedInk(double leftMm, double topMm, QPoint offsets) const
    {
        QImage device = WhiteSheet(10000, 14800);
        QPainter painter(&device);
        // At 254 dpi there are 10 pixels to the millimetre, so a 4 mm margin shifts the painter by
        // 40 pixels; PaintOrvanelPage is given the same margins and must take them back off for
        // the ink to land at its sheet position.
        painter.translate(leftMm * 10, topMm * 10);  // where the printable area begins on the paper
        PaintOrvanelPage(painter, PrintDevice{254, leftMm, topMm}, m_design.orvanel, Look(), offsets, s_fonts);
        painter.end();
        return InkBounds(device);
    }
};

TEST_F(PrintPageTest, TextLandsAtItsSheetPositionWhateverThePrintableArea)
{
    const QRect plain = PrintedInk(0, 0, QPoint());
    ASSERT_FALSE(plain.isNull());
    // Equality with the margin-free print shows the printable area is cancelled exactly, to the
    // pixel.
    EXPECT_EQ(PrintedInk(4, 5, QPoint()), plain);
    // The ink stays strictly inside the text area, 1200 to 4800 across.
    EXPECT_GT(plain.left(), 1200);
    EXPECT_LT(plain.right(), 4800);
}

TEST_F(PrintPageTest, OffsetsMoveTextAndFramesRightAndUp)
{
    m_design.orvanel.m_bFrame = 1;
    m_design.orvanel.m_crFrame = 0x000000;
    const QRect plain = PrintedInk(0, 0, QPoint());
    const QRect moved = PrintedInk(0, 0, QPoint(100, 50));
    // A positive y offset moves the print up the paper, so the top edge falls by 50 units while a
    // positive x offset moves it right by 100.
    EXPECT_EQ(moved.left() - plain.left(), 100);
    EXPECT_EQ(moved.top() - plain.top(), -50);
    // With frames on, the leftmost ink is the frame, drawn at 1000 with a 30-unit pen.
    EXPECT_NEAR(plain.left(), 1000, 30);  // the frame
}

TEST_F(PrintPageTest, PrintsNoOutlinesAndAGreyBoxForOverflow)
{
    m_design.orvanel.m_pieces[0].m_strText.clear();
    FontPoolMeasurer measurer(s_fonts);
    LayoutSheet(measurer, m_design.orvanel, Look(), LineBreaks::kPlain);
    EXPECT_TRUE(PrintedInk(0, 0, QPoint()).isNull());  // frames off, no text: a blank page

    // The flag is set by hand and the page is painted without laying it out again, so it is this
    // flag that gets painted.
    m_design.orvanel.m_pieces[0].m_bOverflow = -1;
    QImage device = WhiteSheet(10000, 14800);
    QPainter painter(&device);
    PaintOrvanelPage(painter, PrintDevice{254, 0, 0}, m_design.orvanel, Look(), QPoint(), s_fonts);
    painter.end();
    // Pixel (300, 300) is sheet point (3000, 3000) at 10 units per pixel, which lies inside the
    // piece from (1000, 2000) to (5000, 4000); the grey box must cover it.
    EXPECT_EQ(device.pixelColor(300, 300), QColor(192, 192, 192));
}

TEST_F(PrintPageTest, ExportWritesAPageOfThePaperSize)
{
    const std::string dir = ::testing::TempDir();
    // The paper canvas at 300 dpi: 592 x 875 pixels at 150 dpi, or 527 x 751 for kind-5 fold-over sheets.
    const struct {
        int kind;
        int zolviKind;
        QSize png;
    } cases[] = {{kKindOrvanel, 0, QSize(1184, 1750)},
                 {kKindZolvi, 4, QSize(1184, 1750)},
                 {kKindZolvi, 2, QSize(1184, 1750)},
                 {kKindZolvi, 5, QSize(1054, 1502)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << ", Zolvi kind " << c.zolviKind);
        // The Zolvi kind is changed on the same design each time, and only the Zolvi cases read
        // it.
        m_design.zolvi.m_nKind = c.zolviKind;
        EXPECT_EQ(ExportSheet(dir + "/velmaro-export.png", m_design, c.kind, LineBreaks::kPlain, s_fonts), "");
        EXPECT_EQ(QImage(QString::fromStdString(dir + "/velmaro-export.png")).size(), c.png);
    }
    EXPECT_EQ(ExportSheet(dir + "/velmaro-export.pdf", m_design, kKindOrvanel, LineBreaks::kPlain, s_fonts), "");
    // An extension other than .png or .pdf is expected to give an error.
    EXPECT_NE(ExportSheet(dir + "/velmaro-export.bmp", m_design, kKindOrvanel, LineBreaks::kPlain, s_fonts), "");
    // A design kind of none has nothing to export, so an error is expected even for a PDF path.
    EXPECT_NE(ExportSheet(dir + "/velmaro-export.pdf", m_design, kKindNone, LineBreaks::kPlain, s_fonts), "");
}

}  // namespace
