/*
 * Prints a design's current record onto one page and gives the paper it needs. Painting saves the
 * painter and maps sheet units (0.01 mm from the paper's corner) onto the device, using the
 * PrintDevice's resolution and printable origin. It then hands the record to DrawSheetStickers in
 * paper mode with the user's offsets. Paper sizes come from a label sheet's own paper when it has
 * one, otherwise from one of two fixed canvases.
 */
#include "render/print_page.h"

#include "format/label_sheet.h"
#include "format/sheet_rules.h"
#include "render/sheet_stickers.h"

namespace {

// Sheet units (0.01 mm from the paper's corner) onto the device, whose origin is the corner of
// its printable area.
void UsePaperUnits(QPainter& painter, const PrintDevice& device)
{
    painter.setRenderHint(QPainter::Antialiasing);
    // One sheet unit is 1/2540 inch: at 1200 dpi, 100 mm (10000 units) becomes about 4724 device
    // pixels.
    painter.scale(device.dotsPerInch / 2540.0, device.dotsPerInch / 2540.0);
    // Applied after the scale, so the shift is in sheet units; millimetres times 100 move the
    // paper's corner up and left of the printable origin.
    painter.translate(-device.printableLeftMm * 100.0, -device.printableTopMm * 100.0);
}

template <typename Record>
void PaintPage(QPainter& painter, const PrintDevice& device, const Record& sheet, const DesignLook& look,
               QPoint offsets, const CFontPool& pool)
{
    // Saved and restored so the mapping and the render hint do not stay on the caller's painter.
    painter.save();
    UsePaperUnits(painter, device);
    DrawSheetStickers(painter, sheet, look, PaperDrawing(offsets), pool);
    painter.restore();
}

}  // namespace

PrintDevice PrintDeviceFor(const QPageLayout& layout, int dotsPerInch)
{
    // The pixel rectangle, not the margins in millimetres: it is where the printer's painter
    // really begins (Qt keeps the margins in whole points there).
    const QPoint origin = layout.paintRectPixels(dotsPerInch).topLeft();
    // Pixels back to millimetres: an origin of 200 pixels at 1200 dpi is 200 × 25.4 / 1200 ≈ 4.23
    // mm.
    return PrintDevice{static_cast<double>(dotsPerInch), origin.x() * 25.4 / dotsPerInch,
                       origin.y() * 25.4 / dotsPerInch};
}

void PaintOrvanelPage(QPainter& painter, const PrintDevice& device, const CSealData2& sheet, const DesignLook& look,
                      QPoint offsets, const CFontPool& pool)
{
    PaintPage(painter, device, sheet, look, offsets, pool);
}

void PaintZolviPage(QPainter& painter, const PrintDevice& device, const CSealData3& sheet, const DesignLook& look,
                    QPoint offsets, const CFontPool& pool)
{
    PaintPage(painter, device, sheet, look, offsets, pool);
}

QSize PaperCanvas(bool zolviKind5) { return zolviKind5 ? QSize(527, 751) : QSize(592, 875); }

// From 150-dpi pixels to millimetres: 592 × 875 pixels give about 100.2 × 148.2 mm.
QSizeF PaperSizeMm(bool zolviKind5) { return QSizeF(PaperCanvas(zolviKind5)) * 25.4 / kCanvasDpi; }

namespace {

std::optional<PaperExtent> DesignLabelPaper(const Design& design, int kind)
{
    // Only Orvanel records can carry a label sheet's paper.
    return kind == kKindOrvanel ? LabelPaper(design.orvanel) : std::nullopt;
}

bool ZolviKind5(const Design& design, int kind) { return kind == kKindZolvi && IsSmallPaperSheet(design.zolvi); }

}  // namespace

QSize DesignPaperCanvas(const Design& design, int kind)
{
    // 0.01 mm to 150-dpi pixels, rounded: a width of 21000 gives 21000 × 150 / 2540 ≈ 1240.
    if (const std::optional<PaperExtent> paper = DesignLabelPaper(design, kind))
        return QSize(qRound(paper->width * kCanvasDpi / 2540.0), qRound(paper->height * kCanvasDpi / 2540.0));
    return PaperCanvas(ZolviKind5(design, kind));
}

QSizeF DesignPaperMm(const Design& design, int kind)
{
    if (const std::optional<PaperExtent> paper = DesignLabelPaper(design, kind))
        return QSizeF(paper->width / 100.0, paper->height / 100.0);
    return PaperSizeMm(ZolviKind5(design, kind));
}

void PaintDesignPage(QPainter& painter, const PrintDevice& device, const Design& design, int kind,
                     const CFontPool& pool)
{
    const QPoint offsets(design.offsets.dx, design.offsets.dy);
    // Any kind other than kKindZolvi paints the Orvanel record.
    if (kind == kKindZolvi)
        PaintZolviPage(painter, device, design.zolvi, LookOf(design), offsets, pool);
    else
        PaintOrvanelPage(painter, device, design.orvanel, LookOf(design), offsets, pool);
}

void DrawDesignPage(Canvas& canvas, const Design& design, int kind, const CFontPool& pool)
{
    // No mapping and no save here: the canvas is already in sheet units.
    const StickerDrawing paper = PaperDrawing(QPoint(design.offsets.dx, design.offsets.dy));
    if (kind == kKindZolvi)
        DrawSheetStickers(canvas, design.zolvi, LookOf(design), paper, pool);
    else
        DrawSheetStickers(canvas, design.orvanel, LookOf(design), paper, pool);
}
