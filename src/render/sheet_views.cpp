/*
 * Draws the whole-sheet pictures and holds the pens and shapes that the sticker drawing shares.
 * Each view first sets the painter's mapping from its picture frame and a window extent, then
 * draws in sheet units. The sheet views take a scale by paper; the sheet map always uses
 * kScaleMap. SetPen keeps pens at least one device pixel wide by reading the canvas's device
 * transform. HitTest turns client pixels into sheet units through the same kScaleMap extent that
 * the sheet map is drawn at.
 */
#include "render/sheet_views.h"

#include "format/label_sheet.h"
#include "format/sheet_rules.h"
#include "render/painter_canvas.h"
#include "render/sheet_stickers.h"
#include "render/sticker_style.h"
#include "render/zolvi_figures.h"

#include <cmath>
#include <utility>

namespace {

constexpr long long kPostcardWidth = 10000;  // 0.01 mm: the paper the whole-sheet views are made for
constexpr long long kPostcardHeight = 14800;

constexpr int kMarkColour = 0xFF0000;  // blue, as stored
const QColor kOverflowGrey(192, 192, 192);

QRectF ToQRect(const Rect& r) { return QRectF(r.left, r.top, r.right - r.left, r.bottom - r.top); }

}  // namespace

QPen SolidPen(const QColor& colour, int width)
{
    QPen pen(colour, width);
    // Round caps and joins, against the flat caps and mitred joins of GeometricPen below.
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

QPen GeometricPen(const QColor& colour, int width)
{
    QPen pen(colour, width);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

void SetPen(Canvas& canvas, QPen pen)
{
    const QTransform t = canvas.DeviceTransform();
    // The square root of the determinant is the linear scale: a uniform scale s has determinant
    // s², so 0.05 pixels per unit gives 0.05.
    const double scale = std::sqrt(std::abs(t.determinant()));
    // A 10-unit pen at that scale is 0.5 pixel wide and becomes a cosmetic 1-pixel pen; no-pen and
    // cosmetic pens are left alone.
    if (pen.style() != Qt::NoPen && !pen.isCosmetic() && pen.widthF() * scale < 1.0) {
        pen.setCosmetic(true);
        pen.setWidthF(1.0);
    }
    canvas.SetPen(pen);
}

void SetPen(QPainter& painter, QPen pen)
{
    PainterCanvas canvas(painter);
    SetPen(canvas, std::move(pen));
}

void DrawRoundRect(Canvas& canvas, const Rect& r, int corner)
{
    canvas.SetBrush(Qt::NoBrush);
    // Qt takes corner radii, so the ellipse width is halved: corner 300 gives radii of 150.
    if (corner > 0)
        canvas.DrawRoundedRect(ToQRect(r), corner / 2.0, corner / 2.0);
    else
        canvas.DrawRect(ToQRect(r));
}

void DrawRoundRect(QPainter& painter, const Rect& r, int corner)
{
    PainterCanvas canvas(painter);
    DrawRoundRect(canvas, r, corner);
}

void DrawOverflowBox(Canvas& canvas, const Rect& r, int corner, const QPen& outline)
{
    SetPen(canvas, outline);
    canvas.SetBrush(kOverflowGrey);
    if (corner > 0)
        canvas.DrawRoundedRect(ToQRect(r), corner / 2.0, corner / 2.0);
    else
        canvas.DrawRect(ToQRect(r));
    // Reset so that later shapes on this canvas are not filled grey.
    canvas.SetBrush(Qt::NoBrush);
}

void DrawOverflowBox(QPainter& painter, const Rect& r, int corner, const QPen& outline)
{
    PainterCanvas canvas(painter);
    DrawOverflowBox(canvas, r, corner, outline);
}

int ZolviSheetScale(const CSealData3& sheet) { return IsSmallPaperSheet(sheet) ? kScaleSheetKind5 : kScaleSheet; }

// A label sheet's paper (A4, Letter) is larger than the postcard the views are made for: it is
// shown smaller, so that the whole paper fits the same view as a postcard does.
int OrvanelSheetScale(const CSealData2& sheet)
{
    const std::optional<PaperExtent> paper = LabelPaper(sheet);
    if (!paper)
        return kScaleSheet;
    // Computed in long long so the products cannot overflow int. On A4 (21000 × 29700) the height
    // ratio is about 2.01 and the width ratio 2.1; the larger wins, and the result never falls
    // below kScaleSheet.
    const long long byHeight = static_cast<long long>(kScaleSheet) * paper->height / kPostcardHeight;
    const long long byWidth = static_cast<long long>(kScaleSheet) * paper->width / kPostcardWidth;
    return static_cast<int>(std::max<long long>(kScaleSheet, std::max(byHeight, byWidth)));
}

void DrawOrvanelSheet(QPainter& painter, const PictureFrame& frame, const CSealData2& sheet, const DesignLook& look,
                      const CFontPool& pool)
{
    UseSheetMapping(painter, frame, WindowExtent(frame.picture, OrvanelSheetScale(sheet)));
    DrawSheetStickers(painter, sheet, look, ScreenDrawing(), pool);
}

void DrawZolviSheet(QPainter& painter, const PictureFrame& frame, const CSealData3& sheet, const DesignLook& look,
                    const CFontPool& pool)
{
    UseSheetMapping(painter, frame, WindowExtent(frame.picture, ZolviSheetScale(sheet)));
    DrawSheetStickers(painter, sheet, look, ScreenDrawing(), pool);
}

template <typename Record>
void DrawSheetMap(QPainter& painter, const PictureFrame& frame, const Record& sheet)
{
    UseMapMapping(painter, frame, WindowExtent(frame.picture, kScaleMap));
    // The mapping is set even when no valid sticker is current, as with -1; then nothing is
    // marked.
    if (sheet.m_nCurPiece < 0 || sheet.m_nCurPiece >= static_cast<int>(sheet.m_pieces.size()))
        return;
    SetPen(painter, SolidPen(FromColorRef(kMarkColour), sheet.m_nMarkPen));
    DrawRoundRect(painter, sheet.m_pieces[static_cast<std::size_t>(sheet.m_nCurPiece)].m_rcMark, sheet.m_nMarkRound);
}

template <typename Record>
int HitTest(const Record& sheet, const PictureFrame& frame, QPoint click)
{
    const QSizeF extent = WindowExtent(frame.picture, kScaleMap);
    // An empty client area selects nothing, which also keeps the divisions below from dividing by
    // zero.
    if (frame.client.width() <= 0 || frame.client.height() <= 0)
        return -1;
    // Client pixels to map units: with a 400-pixel-wide client and a 10000-unit extent, x = 100
    // becomes 2500.
    const int x = static_cast<int>(click.x() * extent.width() / frame.client.width());
    const int y = static_cast<int>(click.y() * extent.height() / frame.client.height());
    // The first piece whose hit rectangle contains the point wins.
    for (std::size_t i = 0; i < sheet.m_pieces.size(); ++i)
        if (sheet.m_pieces[i].m_rcHit.Contains(x, y))
            return static_cast<int>(i);
    return -1;
}

// The templates are defined here, so they are instantiated for both record types.
template void DrawSheetMap(QPainter&, const PictureFrame&, const CSealData2&);
template void DrawSheetMap(QPainter&, const PictureFrame&, const CSealData3&);
template int HitTest(const CSealData2&, const PictureFrame&, QPoint);
template int HitTest(const CSealData3&, const PictureFrame&, QPoint);

namespace {
void DrawPaperEdge(QPainter& painter, const PictureFrame& frame)
{
    const QSizeF paper = WindowExtent(frame.picture, kScaleMap);
    // Width 10 in the painter's units, floored to one device pixel by SetPen.
    SetPen(painter, SolidPen(Qt::black, 10));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(0, 0, paper.width(), paper.height()));
}
}  // namespace

void DrawOrvanelSelection(QPainter& painter, const PictureFrame& frame, const CSealData2& sheet)
{
    UseSheetMapping(painter, frame, WindowExtent(frame.picture, OrvanelSheetScale(sheet)));
    // Width 1 in sheet units; SetPen raises it to one device pixel when the view is reduced.
    SetPen(painter, GeometricPen(Qt::black, 1));
    for (const SealPiece& piece : sheet.m_pieces)
        DrawRoundRect(painter, piece.m_rcPiece, sheet.m_nOutlineRound);
    DrawPaperEdge(painter, frame);
}

void DrawZolviSelection(QPainter& painter, const PictureFrame& frame, const CSealData3& sheet, const DesignLook& look)
{
    UseSheetMapping(painter, frame, WindowExtent(frame.picture, ZolviSheetScale(sheet)));
    // Without corner figures for the sheet type, only the paper's edge is drawn.
    if (const std::optional<ZolviCorners> corners = CornersFor(look.sheetType))
        DrawZolviOutlines(painter, sheet, *corners);
    DrawPaperEdge(painter, frame);
}
