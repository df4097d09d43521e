#pragma once
// What the sheets are drawn on: the calls the drawing of stickers, frames and text makes, in the
// painter's terms. A painter (screen, picture, printer) and the PDF export implement it, so one
// drawing code serves them all.
#include <QBrush>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QTransform>
#include <QVector>

#include <vector>

class PoolFont;

// Glyphs of one font and size, each at its origin in the canvas's units; `characters` holds the
// character each glyph shows (0 for a further glyph of the same character), for text a reader
// can copy.
struct CanvasGlyphs {
    const PoolFont* font = nullptr;
    double pixelSize = 0;  // the em in the canvas's units
    const QVector<quint32>& glyphs;
    const QVector<QPointF>& positions;
    const std::vector<char32_t>& characters;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void Save() = 0;
    virtual void Restore() = 0;
    virtual void Translate(const QPointF& by) = 0;
    virtual void Rotate(double degrees) = 0;
    // From the canvas's units to device pixels.
    virtual QTransform DeviceTransform() const = 0;

    virtual void SetPen(const QPen& pen) = 0;
    virtual const QPen& Pen() const = 0;
    virtual void SetBrush(const QBrush& brush) = 0;

    virtual void DrawRect(const QRectF& rect) = 0;
    // Corners of ellipses `rx` by `ry` in the canvas's units.
    virtual void DrawRoundedRect(const QRectF& rect, double rx, double ry) = 0;
    virtual void DrawPath(const QPainterPath& path) = 0;
    virtual void StrokePath(const QPainterPath& path, const QPen& pen) = 0;
    // Filled in the pen's colour, as a painter draws text.
    virtual void DrawGlyphs(const CanvasGlyphs& glyphs) = 0;
};
