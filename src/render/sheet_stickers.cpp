/*
 * Draws a sheet's stickers onto a Canvas; the QPainter overloads only wrap the painter in a
 * PainterCanvas. Each piece gets either a grey overflow box or its lines followed by its frame.
 * The StickerDrawing chooses outlines, pen floors and the print offsets: the offsets move frames
 * and boxes, reach the lines through DeviceOffsets and leave outlines in place. On Zolvi sheets,
 * in same-text layouts a back part takes its style, text colour and frame colour from the piece
 * before it, and frame shapes come from the look's corner figures.
 */
#include "render/sheet_stickers.h"

#include "format/sheet_rules.h"
#include "render/painter_canvas.h"
#include "render/sheet_views.h"
#include "render/sticker_style.h"
#include "text/layout_mode.h"

namespace {

Rect Shifted(const Rect& r, QPoint offsets)
{
    // dy counts upwards, so it is subtracted: offsets (50, 30) move a rectangle 0.5 mm right and
    // 0.3 mm up.
    return Rect{r.left + offsets.x(), r.top - offsets.y(), r.right + offsets.x(), r.bottom - offsets.y()};
}

void UseFramePen(Canvas& canvas, const QPen& pen, const StickerDrawing& drawing)
{
    // With a pen floor, SetPen widens a frame pen thinner than one device pixel; otherwise the pen
    // is used exactly as given.
    if (drawing.penFloor)
        SetPen(canvas, pen);
    else
        canvas.SetPen(pen);
}

// The stored lines of one sticker, in its style; `owner` holds the size, alignments and colour.
void DrawStickerLines(Canvas& canvas, const SealPiece& piece, const SealPiece& owner, int partParity, int defaultSize,
                      const DesignLook& look, const StickerDrawing& drawing, const CFontPool& pool)
{
    const std::optional<StickerStyle> style = StyleFor(owner, defaultSize, partParity, look);
    // Without a style the text is left undrawn; the caller still draws the frame.
    if (!style)
        return;
    canvas.SetPen(StickerTextColour(owner, look));
    // The text and its rectangle come from `piece`, the styling from `owner`.
    DrawTextBlock(canvas, style->family, piece.m_rcText, piece.m_lines, piece.m_lineExtents, piece.m_nPitch,
                  style->fonts, style->type, style->align,
                  DeviceOffsets{true, drawing.offsets.x(), drawing.offsets.y()}, pool);
}

}  // namespace

StickerDrawing ScreenDrawing() { return StickerDrawing{true, true, false, QPoint()}; }

StickerDrawing PaperDrawing(QPoint offsets) { return StickerDrawing{false, false, true, offsets}; }

void DrawSheetStickers(Canvas& canvas, const CSealData2& sheet, const DesignLook& look, const StickerDrawing& drawing,
                       const CFontPool& pool)
{
    for (const SealPiece& piece : sheet.m_pieces) {
        const QPen framePen = SolidPen(StickerFrameColour(piece, sheet.m_crFrame), sheet.m_nFramePen);
        const Rect frame = Shifted(piece.m_rcFrame, drawing.offsets);
        if (piece.Overflows()) {
            // The box is outlined only when frames are on; the piece's lines are not drawn.
            DrawOverflowBox(canvas, frame, sheet.m_nFrameRound, sheet.m_bFrame ? framePen : QPen(Qt::NoPen));
        } else {
            DrawStickerLines(canvas, piece, piece, 0, sheet.m_nDefaultSize, look, drawing, pool);
            if (sheet.m_bFrame) {
                UseFramePen(canvas, framePen, drawing);
                DrawRoundRect(canvas, frame, sheet.m_nFrameRound);
            }
        }
        if (drawing.outlines) {
            // Width 0 becomes a one-pixel cosmetic pen in SetPen; outlines are not moved by the
            // offsets.
            SetPen(canvas, SolidPen(Qt::black, 0));
            DrawRoundRect(canvas, piece.m_rcPiece, sheet.m_nOutlineRound);
        }
    }
}

void DrawSheetStickers(Canvas& canvas, const CSealData3& sheet, const DesignLook& look, const StickerDrawing& drawing,
                       const CFontPool& pool)
{
    const std::optional<ZolviCorners> corners = CornersFor(look.sheetType);
    if (drawing.outlines) {
        if (!corners)
            return;
        DrawZolviOutlines(canvas, sheet, *corners);
    }
    const bool sameText = SameTextPairs(look.layoutMode);
    for (std::size_t i = 0; i < sheet.m_pieces.size(); ++i) {
        const SealPiece& piece = sheet.m_pieces[i];
        const bool second = IsBackPart(static_cast<int>(i));
        // The owner is the piece just before a back part; otherwise it is the piece itself.
        const SealPiece& owner = sameText && second ? sheet.m_pieces[i - 1] : piece;
        const QPen framePen = GeometricPen(StickerFrameColour(owner, sheet.m_crFrame), sheet.m_nFramePen);
        const Rect frame = Shifted(piece.m_rcFrame, drawing.offsets);
        if (piece.Overflows()) {
            const QPen boxPen = drawing.overflowInFramePen
                                    ? framePen
                                    : SolidPen(StickerFrameColour(piece, sheet.m_crFrame), sheet.m_nFramePen);
            DrawOverflowBox(canvas, frame, sheet.m_nFrameRound, sheet.m_bFrame ? boxPen : QPen(Qt::NoPen));
            // Skips the lines and the frame of an overflowing piece.
            continue;
        }
        // Back parts are styled with parity 1, front parts with 0.
        DrawStickerLines(canvas, piece, owner, second ? 1 : 0, sheet.m_nDefaultSize, look, drawing, pool);
        // Without corner figures no frame is drawn, even when frames are on.
        if (sheet.m_bFrame && corners) {
            UseFramePen(canvas, framePen, drawing);
            canvas.SetBrush(Qt::NoBrush);
            // The second argument is true for front parts.
            canvas.DrawPath(PartFrame(frame, !second, corners->partFrame));
        }
    }
}

void DrawZolviOutlines(Canvas& canvas, const CSealData3& sheet, const ZolviCorners& corners)
{
    SetPen(canvas, GeometricPen(Qt::black, sheet.m_nOutlinePen));
    canvas.SetBrush(Qt::NoBrush);
    // Pieces are taken in pairs (0, 1), (2, 3) and so on; an odd last piece gets no outline.
    for (std::size_t i = 0; i + 1 < sheet.m_pieces.size(); i += 2)
        canvas.DrawPath(FoldedOutline(sheet.m_pieces[i].m_rcPiece, sheet.m_pieces[i + 1].m_rcPiece, corners.outline,
                                      corners.foldDashes));
    // Grey bands only on small-paper sheets.
    if (!IsSmallPaperSheet(sheet))
        return;
    SetPen(canvas, GeometricPen(QColor(0x7F, 0x7F, 0x7F), corners.greyBand));
    for (std::size_t i = 0; i < sheet.m_pieces.size(); ++i)
        canvas.DrawPath(PartFrame(sheet.m_pieces[i].m_rcFrame, !IsBackPart(static_cast<int>(i)), corners.partFrame));
}

void DrawSheetStickers(QPainter& painter, const CSealData2& sheet, const DesignLook& look,
                       const StickerDrawing& drawing, const CFontPool& pool)
{
    PainterCanvas canvas(painter);
    DrawSheetStickers(canvas, sheet, look, drawing, pool);
}

void DrawSheetStickers(QPainter& painter, const CSealData3& sheet, const DesignLook& look,
                       const StickerDrawing& drawing, const CFontPool& pool)
{
    PainterCanvas canvas(painter);
    DrawSheetStickers(canvas, sheet, look, drawing, pool);
}

void DrawZolviOutlines(QPainter& painter, const CSealData3& sheet, const ZolviCorners& corners)
{
    PainterCanvas canvas(painter);
    DrawZolviOutlines(canvas, sheet, corners);
}
