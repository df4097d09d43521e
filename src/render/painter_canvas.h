/*
 * Implements Canvas over a QPainter. Each override forwards to the painter's matching call, so the
 * pen, brush, transform and saved states live in the painter itself. Only DrawGlyphs, defined in
 * painter_canvas.cpp, does more than one call.
 */
#pragma once
// A canvas that hands every call to a painter as it is: the screen, pictures and the printer.
#include "render/canvas.h"

#include <QPainter>

class PainterCanvas final : public Canvas {
public:
    explicit PainterCanvas(QPainter& painter) : m_painter(painter) {}

    void Save() override { m_painter.save(); }
    void Restore() override { m_painter.restore(); }
    void Translate(const QPointF& by) override { m_painter.translate(by); }
    void Rotate(double degrees) override { m_painter.rotate(degrees); }
    QTransform DeviceTransform() const override { return m_painter.deviceTransform(); }

    void SetPen(const QPen& pen) override { m_painter.setPen(pen); }
    const QPen& Pen() const override { return m_painter.pen(); }
    void SetBrush(const QBrush& brush) override { m_painter.setBrush(brush); }

    void DrawRect(const QRectF& rect) override { m_painter.drawRect(rect); }
    void DrawRoundedRect(const QRectF& rect, double rx, double ry) override { m_painter.drawRoundedRect(rect, rx, ry); }
    void DrawPath(const QPainterPath& path) override { m_painter.drawPath(path); }
    void StrokePath(const QPainterPath& path, const QPen& pen) override { m_painter.strokePath(path, pen); }
    void DrawGlyphs(const CanvasGlyphs& glyphs) override;

private:
    // This is a reference, not owned, so the painter must outlive the canvas.
    QPainter& m_painter;
};
