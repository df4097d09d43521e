/*
 * Paints the focus ring as filled bands rather than a stroked rectangle: a 2-pixel coloured band
 * along the inside of the area, then a 1-pixel white band just inside it, so the ring never leaves
 * the control's rect.
 */
#include "controls/focus_ring.h"

namespace {

const QColor kRingColour(0x10, 0x4E, 0xC0);
constexpr int kRingWidth = 2;

// A band `width` pixels wide along the inside of `area`'s edges.
void Band(QPainter& painter, const QRect& area, int width, const QColor& colour)
{
    painter.fillRect(QRect(area.left(), area.top(), area.width(), width), colour);
    // QRect::bottom() is top plus height minus one, hence the +1: an area 20 high at top 0 gets a
    // 2-pixel band on rows 18 and 19.
    painter.fillRect(QRect(area.left(), area.bottom() - width + 1, area.width(), width), colour);
    painter.fillRect(QRect(area.left(), area.top(), width, area.height()), colour);
    painter.fillRect(QRect(area.right() - width + 1, area.top(), width, area.height()), colour);
}

}  // namespace

void DrawFocusRing(QPainter& painter, const QRect& area)
{
    Band(painter, area, kRingWidth, kRingColour);
    Band(painter, area.adjusted(kRingWidth, kRingWidth, -kRingWidth, -kRingWidth), 1, Qt::white);
}
