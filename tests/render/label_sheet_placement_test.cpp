// Label sheets on their own paper: an A4 sheet of rectangles and one of round labels exported to
// PDF at four print offsets, each frame measured on the rasterised page.
#include "ink.h"
#include "page_measure.h"

#include "../format/label_sheet_fixture.h"
#include "design/design_value.h"
#include "format/label_sheet.h"
#include "platform/cp932.h"
#include "render/export_sheets.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Lengths here are in the sheet's unit of a hundredth of a millimetre, so 10 is 0.1 mm.
constexpr double kTolerance = 10;  // 0.1 mm
constexpr int kHalfPen = 10;       // frames are drawn 0.2 mm wide about their line

// Both shapes use the label sheet fixture's A4 geometries.
LabelGeometry A4Sheet(LabelShape shape)
{
    return shape == LabelShape::Round ? A4RoundLabels() : A4AddressLabels();
}

class LabelSheetPlacementTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_fonts.Create(); }
    // The fonts go while the application object that owns Qt's font database still lives.
    static void TearDownTestSuite() { s_fonts.Release(); }
    inline static CFontPool s_fonts;

    // Its ASSERT ends only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the
    // test as well.
    void UseSheet(LabelShape shape)
    {
        LabelSheetResult made = MakeLabelSheet(A4Sheet(shape));
        ASSERT_EQ(made.error, LabelSheetError::None);
        m_design.orvanel = std::move(made.record);
        m_design.orvanel.m_bFrame = 1;
        m_design.orvanel.m_crFrame = 0x000000;
        // Only the first sticker gets text; the rectangle test checks where that text's ink lands.
        m_design.orvanel.m_pieces[0].m_strText = cp932::FromUtf8("山田");
    }

    QImage Exported(QPoint offsets)
    {
        // The name includes the process id so parallel runs do not overwrite each other's PDF. The
        // file is removed once it has been rasterised.
        const std::string pdf = ::testing::TempDir() + "velmaro-label-" + std::to_string(::getpid()) + ".pdf";
        m_design.offsets = PrintOffsets{offsets.x(), offsets.y()};
        EXPECT_EQ(ExportSheet(pdf, m_design, kKindOrvanel, LineBreaks::kPlain, s_fonts), "");
        std::string error;
        const QImage page = RasterisePdf(pdf, error);
        EXPECT_FALSE(page.isNull()) << error;
        std::filesystem::remove(pdf);
        return page;
    }

    Design m_design;
};

// These cover no offset, x alone, y alone and both negative.
const QPoint kOffsets[] = {QPoint(0, 0), QPoint(100, 0), QPoint(0, 50), QPoint(-70, -35)};

TEST_F(LabelSheetPlacementTest, RectangleFramesLandWithinATenthOfAMillimetreOnA4)
{
    ASSERT_NO_FATAL_FAILURE(UseSheet(LabelShape::Rectangle));
    for (const QPoint offset : kOffsets) {
        SCOPED_TRACE(::testing::Message() << "offsets " << offset.x() << ", " << offset.y());
        const QImage page = Exported(offset);
        ASSERT_FALSE(page.isNull());
        // A4 is 210 by 297 mm, so these sizes mean ten pixels per millimetre, with two pixels of
        // slack.
        EXPECT_NEAR(page.width(), 2100, 2);
        EXPECT_NEAR(page.height(), 2970, 2);
        double largest = 0;
        for (const SealPiece& piece : m_design.orvanel.m_pieces) {
            // The y offset is negated because a positive dy moves the print up the page. For
            // example, offset (0, 50) expects every frame 50 units higher.
            const Rect expected = Moved(piece.m_rcFrame, offset.x(), -offset.y());
            const std::optional<MeasuredFrame> frame = MeasureFrame(page, expected);
            ASSERT_TRUE(frame) << "no frame near " << expected.left << ", " << expected.top;
            // Only the worst error across all stickers is kept, so the single check below covers
            // every frame.
            largest = std::max(largest, LargestError(*frame, expected));
        }
        EXPECT_LE(largest, kTolerance);
        // The text stays in its area: the ink between it and the frame is the frame's alone.
        const Rect text = Moved(m_design.orvanel.m_pieces[0].m_rcText, offset.x(), -offset.y());
        // The margin adds 1 mm on each side of the text area, and the region is converted to
        // pixels for InkBounds.
        const int margin = 100;
        const QRect around((text.left - margin) / kUnitsPerPixel, (text.top - margin) / kUnitsPerPixel,
                           (text.right - text.left + 2 * margin) / kUnitsPerPixel,
                           (text.bottom - text.top + 2 * margin) / kUnitsPerPixel);
        const QRect ink = InkBounds(page, around);
        ASSERT_FALSE(ink.isNull());
        EXPECT_GE(ink.left(), text.left - kTolerance);
        EXPECT_LE(ink.right(), text.right + kTolerance);
        EXPECT_GE(ink.top(), text.top - kTolerance);
        EXPECT_LE(ink.bottom(), text.bottom + kTolerance);
    }
}

TEST_F(LabelSheetPlacementTest, RoundFramesAreCirclesWhereTheLabelsAre)
{
    ASSERT_NO_FATAL_FAILURE(UseSheet(LabelShape::Round));
    for (const QPoint offset : kOffsets) {
        SCOPED_TRACE(::testing::Message() << "offsets " << offset.x() << ", " << offset.y());
        const QImage page = Exported(offset);
        ASSERT_FALSE(page.isNull());
        for (const SealPiece& piece : m_design.orvanel.m_pieces) {
            // The frame is where the circle is drawn, and the piece outline bounds the area
            // searched for its ink.
            const Rect frame = Moved(piece.m_rcFrame, offset.x(), -offset.y());
            const Rect outline = Moved(piece.m_rcPiece, offset.x(), -offset.y());
            const QRect area(outline.left / kUnitsPerPixel, outline.top / kUnitsPerPixel,
                             (outline.right - outline.left) / kUnitsPerPixel,
                             (outline.bottom - outline.top) / kUnitsPerPixel);
            const QRect ink = InkBounds(page, area);
            ASSERT_FALSE(ink.isNull());
            // Ink reaches half the pen width beyond the frame line on each side. The right and
            // bottom edges get one pixel's worth more slack than the left and top.
            EXPECT_NEAR(ink.left(), frame.left - kHalfPen, kTolerance);
            EXPECT_NEAR(ink.top(), frame.top - kHalfPen, kTolerance);
            EXPECT_NEAR(ink.right(), frame.right + kHalfPen, kTolerance + kUnitsPerPixel);
            EXPECT_NEAR(ink.bottom(), frame.bottom + kHalfPen, kTolerance + kUnitsPerPixel);
            // A circle leaves the corners of its square blank.
            const int inset = (frame.right - frame.left) / 10;
            EXPECT_TRUE(InkBounds(page, QRect(frame.left / kUnitsPerPixel + 1, frame.top / kUnitsPerPixel + 1,
                                              inset / kUnitsPerPixel, inset / kUnitsPerPixel))
                            .isNull());
        }
    }
}

}  // namespace
