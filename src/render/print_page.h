#pragma once
// The printed sheet: every sticker's stored lines and, when frames are on, its frame; a grey box
// where a text did not fit; nothing else (no outlines). Used for the printer, PDF and picture
// export alike, so all of them show exactly the same page.
#include "design/design_value.h"
#include "format/design_look.h"
#include "format/seal_data.h"
#include "render/canvas.h"
#include "render/font_pool.h"
#include "render/line_renderer.h"

#include <QPageLayout>
#include <QPainter>
#include <QSizeF>

#include <string>

// The page set-up of a device: its resolution and where its printable area begins on the paper.
struct PrintDevice {
    double dotsPerInch = 1200;
    double printableLeftMm = 0;  // the painter's origin, measured from the paper's corner
    double printableTopMm = 0;
};

// The page set-up of a printer whose page layout is `layout`, drawn on at `dotsPerInch`: a
// printer's painter starts at the corner of the printable area the layout puts on the paper.
PrintDevice PrintDeviceFor(const QPageLayout& layout, int dotsPerInch);

// Paints `sheet` in `look` on one page: the stickers as the paper shows them. `offsets` is the
// user's print-position adjustment in 0.01 mm (dx right, dy up).
void PaintOrvanelPage(QPainter& painter, const PrintDevice& device, const CSealData2& sheet, const DesignLook& look,
                      QPoint offsets, const CFontPool& pool);
void PaintZolviPage(QPainter& painter, const PrintDevice& device, const CSealData3& sheet, const DesignLook& look,
                    QPoint offsets, const CFontPool& pool);

// The paper a sheet is printed on: the white canvas its views are drawn on, in pixels at 150 dots
// per inch, and in millimetres. Kind-5 fold-over sheets have the smaller paper.
inline constexpr int kCanvasDpi = 150;
QSize PaperCanvas(bool zolviKind5);
QSizeF PaperSizeMm(bool zolviKind5);
// The paper of `design` on the sheet of `kind`: a label sheet's own paper, otherwise the paper of
// its kind as above.
QSize DesignPaperCanvas(const Design& design, int kind);
QSizeF DesignPaperMm(const Design& design, int kind);

// Paints the current record of `kind` (1 Orvanel, -2 Zolvi) of `design` on one page, in the
// design's look and moved by its print offsets.
void PaintDesignPage(QPainter& painter, const PrintDevice& device, const Design& design, int kind,
                     const CFontPool& pool);
// The same on a canvas that already works in sheet units from the paper's corner.
void DrawDesignPage(Canvas& canvas, const Design& design, int kind, const CFontPool& pool);
