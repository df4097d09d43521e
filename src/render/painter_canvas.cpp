/*
 * Draws a glyph batch as one QGlyphRun, using the font's raw font at the batch's pixel size and
 * the batch's positions, from origin (0, 0).
 */
#include "render/painter_canvas.h"

#include "render/pool_font.h"

#include <QGlyphRun>

void PainterCanvas::DrawGlyphs(const CanvasGlyphs& glyphs)
{
    QGlyphRun run;
    run.setRawFont(glyphs.font->RawAt(glyphs.pixelSize));
    run.setGlyphIndexes(glyphs.glyphs);
    run.setPositions(glyphs.positions);
    m_painter.drawGlyphRun(QPointF(0, 0), run);
}
