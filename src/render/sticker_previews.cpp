/*
 * Draws the enlarged view of one sticker for the two sheet kinds. The previews show the current
 * sticker with its own text, size, colour and frame; the samples show fixed sample texts for the
 * layout and font pages. Each draw call first maps the painter onto the sheet's preview
 * rectangles, then draws the outline and frames. It then lays the text out through LayOut and
 * paints it through DrawLayout, and both stop quietly when the look's layout mode has no rules.
 * The previews write back into the sheet: each piece's overflow flag, and its size when the layout
 * had to shrink the text. The samples take the sheet as const and change nothing.
 */
#include "render/sticker_previews.h"

#include "format/sheet_rules.h"
#include "platform/cp932.h"
#include "render/pool_measurer.h"
#include "render/sheet_views.h"
#include "render/sticker_style.h"
#include "render/zolvi_figures.h"
#include "text/layout_mode.h"
#include "text/layout_sheet.h"

namespace {

// A text laid out for one view, in the look's layout mode and faces. Under a number that is no
// layout mode the text has no lines and nothing overflows.
LayoutResult LayOut(const CFontPool& pool, const Rect& box, const std::string& text, int sizeTenths, int partParity,
                    const DesignLook& look, LineBreaks breaks)
{
    // The part parity (0 for the first or only part, 1 for the second) goes into the lookup, so
    // the two parts of a pair can follow different rules under one layout mode.
    const std::optional<LayoutModeInfo> mode = ModeFor(look.layoutMode, partParity);
    if (!mode)
        return LayoutResult{};
    FontPoolMeasurer measurer(pool);
    return LayoutPiece(measurer, LayoutInputs{text, sizeTenths, box, *mode, look.japaneseFace, look.latinFace,
                                              look.bold, breaks, measurer.FontsVersion()});
}

// Draws a laid-out text with the drawing rules of the mode and the given alignments.
void DrawLayout(QPainter& painter, const LayoutResult& layout, const DesignLook& look, const Rect& box, int partParity,
                int alignH, int alignV, const QColor& colour, const CFontPool& pool)
{
    // The draw rules are looked up separately from the layout rules. A mode with no draw rules
    // paints no text, while the outline and frames drawn earlier stay.
    const std::optional<DrawModeInfo> mode = DrawModeFor(look.layoutMode, partParity);
    if (!mode)
        return;
    // Both fonts take the size indices the layout settled on, not the requested size, so a text
    // the layout shrank is drawn at the shrunken size. Vertical writing, type and Latin rotation
    // come from the draw mode.
    const LineFonts fonts{
        JapaneseFont{look.japaneseFace, mode->vertical, look.bold, mode->type, layout.japaneseSizeIndex},
        LatinFont{look.latinFace, look.bold, mode->latinRotation, layout.latinSizeIndex}};
    painter.setPen(colour);
    DrawTextBlock(painter, mode->family, box, layout.lines, layout.extents, layout.pitch, fonts, mode->type,
                  AlignmentsFor(*mode, alignH, alignV), DeviceOffsets{}, pool);
}

// reducedSize is -1 when the layout kept the requested size; any other value means it had to go
// smaller to fit.
bool Reduced(const LayoutResult& layout) { return layout.reducedSize != -1; }

// A piece size of -1 means "follow the sheet": with m_nSize -1 and a sheet default of 120, the
// text is laid out at 120.
int SizeOf(const SealPiece& piece, int defaultSize) { return piece.m_nSize == -1 ? defaultSize : piece.m_nSize; }

// 0xFEFFFF is the colour list's "no frame" entry: the preview draws it white.
QColor PreviewFrameColour(const SealPiece& piece, std::uint32_t sheetFrame)
{
    // A piece whose frame colour is kNoFrameColour takes the sheet's frame colour instead of its
    // own.
    const std::uint32_t colour = piece.m_crFrame == kNoFrameColour ? sheetFrame : piece.m_crFrame;
    return FromColorRef(colour == 0xFEFFFF ? 0xFFFFFF : colour);
}

}  // namespace

ReducedSize DrawOrvanelPreview(QPainter& painter, const PictureFrame& frame, CSealData2& sheet, const DesignLook& look,
                               LineBreaks breaks, const CFontPool& pool)
{
    // An out-of-range current piece, including an empty piece list, draws nothing and reports no
    // reduction. The painter's mapping is left untouched because the check comes first.
    if (sheet.m_nCurPiece < 0 || sheet.m_nCurPiece >= static_cast<int>(sheet.m_pieces.size()))
        return std::nullopt;
    // After this call the sheet-unit rectangles in m_rcPreview fill the picture frame at the
    // sheet's own preview scale.
    UseSheetMapping(painter, frame, PreviewExtent(frame.picture, sheet.m_nPreviewScale));
    SealPiece& piece = sheet.m_pieces[static_cast<std::size_t>(sheet.m_nCurPiece)];
    SetPen(painter, SolidPen(Qt::black, sheet.m_nOutlinePen));
    // m_rcPreview[0] is the sticker outline, [1] the frame and [2] the text box.
    DrawRoundRect(painter, sheet.m_rcPreview[0], sheet.m_nOutlineRound);
    // The frame pen is built before the frame test because the overflow box below reuses it when
    // frames are on.
    const QPen framePen = SolidPen(PreviewFrameColour(piece, sheet.m_crFrame), sheet.m_nFramePen);
    if (sheet.m_bFrame) {
        SetPen(painter, framePen);
        DrawRoundRect(painter, sheet.m_rcPreview[1], sheet.m_nFrameRound);
    }
    const LayoutResult layout =
        LayOut(pool, sheet.m_rcPreview[2], piece.m_strText, SizeOf(piece, sheet.m_nDefaultSize), 0, look, breaks);
    // The overflow flag is rewritten on every draw, so it always matches the layout just made for
    // this box.
    piece.m_bOverflow = layout.overflow;
    // When the layout shrank the text, the piece's size is set to the new size in tenths of a
    // point (points times 10) and the index is returned before any text is drawn. The next draw
    // then starts from the reduced size.
    if (Reduced(layout)) {
        piece.m_nSize = 10 * pool.PointsAt(layout.japaneseSizeIndex);
        return layout.japaneseSizeIndex;
    }
    // Overflowing text is not painted; the overflow box covers the frame rectangle instead. It
    // uses the frame pen only when frames are on.
    if (layout.overflow)
        DrawOverflowBox(painter, sheet.m_rcPreview[1], sheet.m_nFrameRound, sheet.m_bFrame ? framePen : QPen(Qt::NoPen));
    else
        DrawLayout(painter, layout, look, sheet.m_rcPreview[2], 0, piece.m_nAlignH, piece.m_nAlignV,
                   StickerTextColour(piece, look), pool);
    return std::nullopt;
}

namespace {

// The pen that frames the parts of the preview and the samples: the grey band on kind-5 sheets,
// else the frame pen when frames are on; nothing otherwise.
std::optional<QPen> PartFramePen(const CSealData3& sheet, const ZolviCorners& corners, const QColor& frameColour)
{
    // The grey band of small-paper sheets takes precedence over the sheet's frame setting. Its
    // width comes from the sheet type's corner set rather than from m_nFramePen.
    if (IsSmallPaperSheet(sheet))
        return GeometricPen(QColor(0x7F, 0x7F, 0x7F), corners.greyBand);
    if (sheet.m_bFrame)
        return GeometricPen(frameColour, sheet.m_nFramePen);
    return std::nullopt;
}

void DrawPreviewOutline(QPainter& painter, const CSealData3& sheet, const ZolviCorners& corners)
{
    SetPen(painter, GeometricPen(Qt::black, sheet.m_nOutlinePen));
    // The outline of the folded sticker spans the two outline rectangles, [0] and [1], with the
    // fold marked by the corner set's dashes.
    painter.drawPath(FoldedOutline(sheet.m_rcPreview[0], sheet.m_rcPreview[1], corners.outline, corners.foldDashes));
}

}  // namespace

ReducedSize DrawZolviPreview(QPainter& painter, const PictureFrame& frame, CSealData3& sheet, const DesignLook& look,
                             LineBreaks breaks, const CFontPool& pool)
{
    const int count = static_cast<int>(sheet.m_pieces.size());
    // The current piece is mapped to the first record of its pair; records first and first + 1 are
    // the two parts. Both must exist, so the pair check below needs first + 1 < count.
    const int first = FrontRecord(sheet.m_nCurPiece);
    if (sheet.m_nCurPiece < 0 || first + 1 >= count)
        return std::nullopt;
    // The mapping uses the fixed kScaleMap extent, unlike the Orvanel preview, which scales by the
    // sheet's own preview scale.
    UseSheetMapping(painter, frame, WindowExtent(frame.picture, kScaleMap));
    // A sheet type with no corner set draws nothing more, although the painter mapping has already
    // been changed.
    const std::optional<ZolviCorners> corners = CornersFor(look.sheetType);
    if (!corners)
        return std::nullopt;
    // When pairs share their text, both parts show the first part's text, size, alignment and
    // colour. Each part still keeps its own overflow flag.
    const bool sameText = SameTextPairs(look.layoutMode);
    // Stays empty unless a part shrinks. If both parts shrink, the second part's index is the one
    // returned.
    ReducedSize reduced;
    DrawPreviewOutline(painter, sheet, *corners);
    for (int p = 0; p < 2; ++p) {
        SealPiece& part = sheet.m_pieces[static_cast<std::size_t>(first + p)];
        SealPiece& owner = sameText ? sheet.m_pieces[static_cast<std::size_t>(first)] : part;
        // Rectangles [2] and [3] are the two part frames and [4] and [5] the matching text boxes;
        // p picks the part.
        const Rect& textBox = sheet.m_rcPreview[4 + p];
        const Rect& frameBox = sheet.m_rcPreview[2 + p];
        const LayoutResult layout =
            LayOut(pool, textBox, owner.m_strText, SizeOf(owner, sheet.m_nDefaultSize), p, look, breaks);
        part.m_bOverflow = layout.overflow;
        if (Reduced(layout)) {
            // With shared text the reduced size is written into the first part, even when it was
            // the second part's box that forced the shrink.
            owner.m_nSize = 10 * pool.PointsAt(layout.japaneseSizeIndex);
            reduced = layout.japaneseSizeIndex;
        }
        // The pen is chosen per part because the frame colour comes from the owning piece.
        const std::optional<QPen> pen = PartFramePen(sheet, *corners, StickerFrameColour(owner, sheet.m_crFrame));
        // An overflowing part gets the overflow box and a frame drawn with the final flag set, and
        // skips its text. The continue still lets the other part be laid out and drawn.
        if (layout.overflow) {
            DrawOverflowBox(painter, frameBox, sheet.m_nFrameRound, pen ? *pen : QPen(Qt::NoPen));
            if (pen) {
                SetPen(painter, *pen);
                painter.drawPath(PartFrame(frameBox, p == 0, corners->partFrame, true));
            }
            continue;
        }
        // Unlike the Orvanel preview, a part that shrank is still drawn here, at the reduced size
        // the layout reports.
        DrawLayout(painter, layout, look, textBox, p, owner.m_nAlignH, owner.m_nAlignV, StickerTextColour(owner, look),
                   pool);
        if (pen) {
            SetPen(painter, *pen);
            painter.drawPath(PartFrame(frameBox, p == 0, corners->partFrame));
        }
    }
    return reduced;
}

namespace {

// Four fixed samples, converted from UTF-8 to CP932 before layout. The second-part texts are used
// only when the caller asks for them.
std::string SampleText(bool latin, bool secondPart)
{
    if (secondPart)
        return cp932::FromUtf8(latin ? "EFgh" : "Ｚｏｌｖｉ");
    return cp932::FromUtf8(latin ? "ABcd" : "印さつPr");
}

// The samples take colour and size from the first-version sticker table, whose entries are never
// set: the look's text colour and the sheet's default size apply.
QColor SampleColour(const DesignLook& look) { return TextColour(look.textColour); }

}  // namespace

// Draws the outline with a width-0 pen and the frame in the sheet's own colour, since the sample
// has no piece to take a frame colour from. The laid-out lines are drawn with both alignments 0,
// and without checking for overflow or reduction.
void DrawOrvanelSample(QPainter& painter, const PictureFrame& frame, const CSealData2& sheet, const DesignLook& look,
                       LineBreaks breaks, const CFontPool& pool)
{
    UseSheetMapping(painter, frame, PreviewExtent(frame.picture, sheet.m_nPreviewScale));
    SetPen(painter, SolidPen(Qt::black, 0));
    DrawRoundRect(painter, sheet.m_rcPreview[0], sheet.m_nOutlineRound);
    if (sheet.m_bFrame) {
        SetPen(painter, SolidPen(FromColorRef(sheet.m_crFrame), sheet.m_nFramePen));
        DrawRoundRect(painter, sheet.m_rcPreview[1], sheet.m_nFrameRound);
    }
    const LayoutResult layout =
        LayOut(pool, sheet.m_rcPreview[2], SampleText(look.latinSample, false), sheet.m_nDefaultSize, 0, look, breaks);
    DrawLayout(painter, layout, look, sheet.m_rcPreview[2], 0, 0, 0, SampleColour(look), pool);
}

void DrawZolviSample(QPainter& painter, const PictureFrame& frame, const CSealData3& sheet, const DesignLook& look,
                     bool designFonts, LineBreaks breaks, const CFontPool& pool)
{
    UseSheetMapping(painter, frame, WindowExtent(frame.picture, kScaleMap));
    const std::optional<ZolviCorners> corners = CornersFor(look.sheetType);
    if (!corners)
        return;
    DrawPreviewOutline(painter, sheet, *corners);
    // Both part frames are drawn before any text, whatever the texts turn out to be.
    if (const std::optional<QPen> pen = PartFramePen(sheet, *corners, FromColorRef(sheet.m_crFrame))) {
        SetPen(painter, *pen);
        painter.drawPath(PartFrame(sheet.m_rcPreview[2], true, corners->partFrame));
        painter.drawPath(PartFrame(sheet.m_rcPreview[3], false, corners->partFrame));
    }
    // The look is copied so that the caller's look stays unchanged. The layout page's sample
    // forces Japanese face 0, Latin face 1 and no bold.
    DesignLook sampleLook = look;
    if (!designFonts) {
        sampleLook.japaneseFace = 0;
        sampleLook.latinFace = 1;
        sampleLook.bold = false;
    }
    // The second part gets its own sample text only when the layout mode does not share one text
    // between the parts of a pair.
    const bool ownTexts = !SameTextPairs(look.layoutMode);
    for (int p = 0; p < 2; ++p) {
        const Rect& box = sheet.m_rcPreview[4 + p];
        const std::string text = SampleText(look.latinSample, ownTexts && p == 1);
        const LayoutResult layout = LayOut(pool, box, text, sheet.m_nDefaultSize, p, sampleLook, breaks);
        // The colour is taken from the caller's look. The face overrides touch only faces and
        // boldness, so the text colour is the same either way.
        DrawLayout(painter, layout, sampleLook, box, p, 0, 0, SampleColour(look), pool);
    }
}
