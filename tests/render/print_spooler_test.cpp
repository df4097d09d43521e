// The printed sheet on paper: bundled designs exported to PDF, and printed through a CUPS queue
// whose printer has hardware margins, each page rasterised at 0.1 mm per pixel and measured.
#include "cups_pdf_queue.h"
#include "page_measure.h"

#include "design/design_file.h"
#include "design/design_value.h"
#include "format/load_formats.h"
#include "render/design_layout.h"
#include "render/export_sheets.h"
#include "render/print_page.h"

#include <QDateTime>
#include <QPrinter>

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <unistd.h>
#include <vector>

namespace {

// Sheet units are 0.01 mm, so 10 units is 0.1 mm: one pixel of a page rasterised at 0.1 mm per
// pixel.
constexpr double kTolerance = 10;  // 0.1 mm
// The same name is used to open the CUPS queue and as the printer name that QPrinter prints to.
const char* const kQueue = "VelmaroPDF";

// Each bundled sample is paired with the design kind that opening it must report;
// OpenWithBlackFrames asserts the match.
struct BundledDesign {
    const char* file;
    int kind;
};
// The CUPS round trip uses only the first entry; the export tests run over both.
const BundledDesign kDesigns[] = {{"名札サンプル.zvd", kKindOrvanel}, {"折りシールサンプル.zvd", kKindZolvi}};

class PrintedPlacementTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_fonts.Create(); }
    // The fonts go while the application object that owns Qt's font database still lives.
    static void TearDownTestSuite() { s_fonts.Release(); }
    inline static CFontPool s_fonts;

    // OpenDesignFile needs the catalog's sheets, so the formats are loaded before each test.
    void SetUp() override { ASSERT_TRUE(LoadFormats(VELMARO_SOURCE_DATA, m_catalog)); }

    const std::vector<SealPiece>& Pieces(int kind) const
    {
        return kind == kKindZolvi ? m_design.zolvi.m_pieces : m_design.orvanel.m_pieces;
    }

    // Opens a bundled design with frames on in black, so that every frame prints and shows.
    void OpenWithBlackFrames(const BundledDesign& design)
    {
        const OpenDesignResult opened = OpenDesignFile(
            std::filesystem::path(VELMARO_SOURCE_DATA) / "data" / design.file, m_catalog.sheets, m_design);
        // These asserts only leave this helper, so every caller wraps it in
        // ASSERT_NO_FATAL_FAILURE to stop the test too.
        ASSERT_TRUE(opened.ok) << opened.error;
        ASSERT_EQ(opened.designKind, design.kind);
        // Frames are switched on in black on the record of the design's own kind, so MeasureFrame
        // can find a dark outline for every sticker.
        if (design.kind == kKindZolvi) {
            m_design.zolvi.m_bFrame = 1;
            m_design.zolvi.m_crFrame = 0x000000;
        } else {
            m_design.orvanel.m_bFrame = 1;
            m_design.orvanel.m_crFrame = 0x000000;
        }
    }

    // The exported PDF of the design, rasterised.
    QImage ExportedPage(int kind, QPoint offsets) const
    {
        // The process id keeps parallel runs apart; every call reuses this one path, and the file
        // is removed once it has been rasterised.
        const std::string pdf = ::testing::TempDir() + "velmaro-placement-" + std::to_string(::getpid()) + ".pdf";
        // The design is copied so the offsets stay off m_design and the method can remain const.
        Design design = m_design;
        design.offsets = PrintOffsets{offsets.x(), offsets.y()};
        // Failures here are EXPECTs because the helper returns a value; a failed export shows up
        // as a null image, which the callers assert against.
        EXPECT_EQ(ExportSheet(pdf, design, kind, LineBreaks::kPlain, s_fonts), "");
        std::string error;
        const QImage page = RasterisePdf(pdf, error);
        EXPECT_FALSE(page.isNull()) << error;
        std::filesystem::remove(pdf);
        return page;
    }

    // Every frame measured on `page` where the sheet puts it, moved by (dx, dy) sheet units; the
    // largest error goes to `largest`.
    std::vector<MeasuredFrame> MeasureFrames(const QImage& page, int kind, int dx, int dy, double& largest) const
    {
        std::vector<MeasuredFrame> frames;
        for (const SealPiece& piece : Pieces(kind)) {
            // Where the frame should be is the sticker's frame moved by the offset under test;
            // MeasureFrame searches the page near that spot.
            const Rect expected = Moved(piece.m_rcFrame, dx, dy);
            const std::optional<MeasuredFrame> frame = MeasureFrame(page, expected);
            // A frame that is not found counts as a failure but is left out of the result, so the
            // returned list can be shorter than the sheet's pieces.
            EXPECT_TRUE(frame.has_value()) << "no frame near " << expected.left << ", " << expected.top;
            if (!frame)
                continue;
            // Only the worst error over all frames is kept, and the caller must start `largest` at
            // zero.
            largest = std::max(largest, LargestError(*frame, expected));
            frames.push_back(*frame);
        }
        return frames;
    }

    Catalog m_catalog;
    Design m_design;
};

TEST_F(PrintedPlacementTest, ExportedFramesAndTextLandWhereTheSheetPutsThem)
{
    for (const BundledDesign& design : kDesigns) {
        SCOPED_TRACE(design.file);
        ASSERT_NO_FATAL_FAILURE(OpenWithBlackFrames(design));
        const QImage page = ExportedPage(design.kind, QPoint());
        ASSERT_FALSE(page.isNull());
        // The page is the paper's canvas, to the whole point a PDF page size keeps.
        const QSizeF paper = PaperSizeMm(design.kind == kKindZolvi && m_design.zolvi.m_nKind == 5) * 10;
        EXPECT_NEAR(page.width(), paper.width(), 2);
        EXPECT_NEAR(page.height(), paper.height(), 2);

        double largest = 0;
        MeasureFrames(page, design.kind, 0, 0, largest);
        EXPECT_LE(largest, kTolerance);
        // Dividing by 100 turns sheet units into millimetres for the recorded property.
        RecordProperty(std::string("largest_error_mm_") + (design.kind == kKindZolvi ? "zolvi" : "orvanel"),
                       std::to_string(largest / 100));
        for (const SealPiece& piece : Pieces(design.kind)) {
            ASSERT_FALSE(piece.m_bOverflow);  // a grey box would hide the text and the frame's inside
            const QRect ink = InkInside(page, piece.m_rcFrame);
            // Frames are on in black, yet the test expects ink inside the frame only where the
            // sticker has text, so an empty sticker must read as empty.
            ASSERT_EQ(ink.isNull(), piece.m_strText.empty()) << "the sticker at " << piece.m_rcText.left << ", "
                                                             << piece.m_rcText.top;
            if (ink.isNull())
                continue;
            // Right and bottom are taken as left plus width and top plus height because
            // QRect::right() and bottom() lie one pixel inside the rectangle.
            EXPECT_GE(ink.left(), piece.m_rcText.left - kTolerance);
            EXPECT_GE(ink.top(), piece.m_rcText.top - kTolerance);
            EXPECT_LE(ink.left() + ink.width(), piece.m_rcText.right + kTolerance);
            EXPECT_LE(ink.top() + ink.height(), piece.m_rcText.bottom + kTolerance);
        }
        // The design is reset so the next sample opens fresh and this one's frames and layout
        // carry nothing over.
        m_design = Design{};
    }
}

TEST_F(PrintedPlacementTest, OffsetsMoveFramesAndTextByExactlyTheirAmount)
{
    // One offset is purely horizontal and one purely vertical, so each axis is checked without the
    // other.
    const QPoint offsets[] = {QPoint(100, 0), QPoint(0, 50)};
    for (const BundledDesign& design : kDesigns) {
        SCOPED_TRACE(design.file);
        ASSERT_NO_FATAL_FAILURE(OpenWithBlackFrames(design));
        const QImage plain = ExportedPage(design.kind, QPoint());
        ASSERT_FALSE(plain.isNull());
        double unused = 0;
        const std::vector<MeasuredFrame> plainFrames = MeasureFrames(plain, design.kind, 0, 0, unused);
        for (const QPoint offset : offsets) {
            SCOPED_TRACE(::testing::Message() << "offsets " << offset.x() << ", " << offset.y());
            const int dx = offset.x();
            // Sheet y grows down the paper while a positive y offset moves the print up: an offset
            // of (0, 50) expects every frame 50 units higher, dy = -50.
            const int dy = -offset.y();  // dy moves up the paper
            const QImage moved = ExportedPage(design.kind, offset);
            ASSERT_FALSE(moved.isNull());
            const std::vector<MeasuredFrame> movedFrames = MeasureFrames(moved, design.kind, dx, dy, unused);
            // Frames are paired by index below, so both lists must have the same length; a missing
            // frame fails here rather than mismatching the pairs.
            ASSERT_EQ(movedFrames.size(), plainFrames.size());
            for (std::size_t i = 0; i < plainFrames.size(); ++i) {
                // The tolerance of one unit is far below a pixel, so the offset must move the
                // frames by exactly its amount.
                EXPECT_NEAR(movedFrames[i].left - plainFrames[i].left, dx, 1);
                EXPECT_NEAR(movedFrames[i].right - plainFrames[i].right, dx, 1);
                EXPECT_NEAR(movedFrames[i].top - plainFrames[i].top, dy, 1);
                EXPECT_NEAR(movedFrames[i].bottom - plainFrames[i].bottom, dy, 1);
            }
            for (const SealPiece& piece : Pieces(design.kind)) {
                const QRect before = InkInside(plain, piece.m_rcFrame);
                const QRect after = InkInside(moved, Moved(piece.m_rcFrame, dx, dy));
                // Text ink must move by the same amount as the frames, and a sticker that was
                // empty must stay empty.
                EXPECT_EQ(after, before.isNull() ? QRect() : before.translated(dx, dy));
            }
        }
        m_design = Design{};
    }
}

TEST_F(PrintedPlacementTest, PrintedThroughCupsOnAPrinterWithMarginsLandsOnThePaperAsExported)
{
    CupsPdfQueue queue;
    // Without a working spooler the round trip is skipped rather than failed; the two margin
    // figures passed here are checked against the printable area below.
    if (const std::string why = queue.Open(kQueue, 4, 5); !why.empty())
        GTEST_SKIP() << "no CUPS spooler for the print round trip: " << why;
    const BundledDesign& design = kDesigns[0];
    ASSERT_NO_FATAL_FAILURE(OpenWithBlackFrames(design));
    const QImage exported = ExportedPage(design.kind, QPoint());
    ASSERT_FALSE(exported.isNull());
    // Laid out as the print page lays the sheet out before it prints.
    Design laidOut = m_design;
    // The offsets are cleared to match the exported page, which is also made with no offsets, and
    // the design is laid out as the print page does before printing.
    laidOut.offsets = PrintOffsets{};
    LayOutDesign(laidOut, design.kind, LineBreaks::kPlain, s_fonts);

    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(kQueue);
    ASSERT_TRUE(printer.isValid());
    printer.setPageSize(QPageSize(QPageSize::A4));
    // The process id and the millisecond time make the title unique, so WaitForPdf picks up this
    // job's PDF and not one left by an earlier run.
    const std::string title = "velmaro_spooler_" + std::to_string(::getpid()) + "_" +
                              std::to_string(QDateTime::currentMSecsSinceEpoch());
    printer.setDocName(QString::fromStdString(title));
    // The resolution and printable area come from the printer's own page layout, as they would for
    // a real print.
    const PrintDevice device = PrintDeviceFor(printer.pageLayout(), printer.resolution());
    // The printable area must not begin at the corner, or the margins would go untested.
    ASSERT_GT(device.printableLeftMm, 3.5);
    ASSERT_GT(device.printableTopMm, 4.5);
    QPainter painter;
    ASSERT_TRUE(painter.begin(&printer));
    // The painter draws from the printable area's corner; PaintDesignPage must use the device's
    // margins to put the sheet back at the paper's corner.
    PaintDesignPage(painter, device, laidOut, design.kind, s_fonts);
    ASSERT_TRUE(painter.end());

    // An empty path means no PDF with this title appeared within the allowed time.
    const std::filesystem::path pdf = queue.WaitForPdf(title, kSpoolerPatienceMs);
    ASSERT_FALSE(pdf.empty()) << "the queue made no PDF titled " << title << " in time";
    std::string error;
    const QImage printed = RasterisePdf(pdf.string(), error);
    // The spooled PDF is removed before the result is checked, so a failed rasterisation leaves no
    // file behind.
    std::filesystem::remove(pdf);
    ASSERT_FALSE(printed.isNull()) << error;

    double largest = 0;
    MeasureFrames(printed, design.kind, 0, 0, largest);
    EXPECT_LE(largest, kTolerance);
    RecordProperty("largest_error_mm_cups", std::to_string(largest / 100));
    // Every sticker of the first sample must show ink both on paper and in the export, and both
    // edges are compared within 0.1 mm, so the margins must leave no shift.
    for (const SealPiece& piece : Pieces(design.kind)) {
        const QRect onPaper = InkInside(printed, piece.m_rcFrame);
        const QRect onExport = InkInside(exported, piece.m_rcFrame);
        ASSERT_FALSE(onExport.isNull());
        ASSERT_FALSE(onPaper.isNull());
        EXPECT_NEAR(onPaper.left(), onExport.left(), kTolerance);
        EXPECT_NEAR(onPaper.top(), onExport.top(), kTolerance);
        EXPECT_NEAR(onPaper.right(), onExport.right(), kTolerance);
        EXPECT_NEAR(onPaper.bottom(), onExport.bottom(), kTolerance);
    }
}

}  // namespace
