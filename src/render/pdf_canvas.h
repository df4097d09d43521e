#pragma once
// A canvas that writes the pages of a PDF: it takes sheet units (0.01 mm from the paper's corner,
// y down) and writes paths and glyphs as they are, the glyphs in the fonts they were shaped with,
// which the document embeds. Pens are judged against a 1200 dots-per-inch device, as the printer's
// are.
#include "pdf/pdf_document.h"
#include "render/canvas.h"

#include <QSizeF>

#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <vector>

class PdfCanvas final : public Canvas {
public:
    explicit PdfCanvas(PdfDocument& document) : m_document(document) {}

    // Starts a page of the paper `paperMm`, with a fresh canvas state.
    void BeginPage(QSizeF paperMm);
    // Adds the page drawn since BeginPage to the document.
    void EndPage();

    void Save() override { m_saved.push_back(m_state); }
    void Restore() override;
    void Translate(const QPointF& by) override { m_state.transform.translate(by.x(), by.y()); }
    void Rotate(double degrees) override { m_state.transform.rotate(degrees); }
    QTransform DeviceTransform() const override;

    void SetPen(const QPen& pen) override { m_state.pen = pen; }
    const QPen& Pen() const override { return m_state.pen; }
    void SetBrush(const QBrush& brush) override { m_state.brush = brush; }

    void DrawRect(const QRectF& rect) override;
    void DrawRoundedRect(const QRectF& rect, double rx, double ry) override;
    void DrawPath(const QPainterPath& path) override;
    void StrokePath(const QPainterPath& path, const QPen& pen) override;
    void DrawGlyphs(const CanvasGlyphs& glyphs) override;

private:
    struct State {
        QTransform transform;
        QPen pen;
        QBrush brush = Qt::NoBrush;
    };
    // What the page's content has set: the line and the fill, written again only when they change.
    struct Stroke {
        PdfColour colour;
        double width = 0;
        int cap = 0;
        int join = 0;
        double miterLimit = 0;
        bool operator==(const Stroke& other) const
        {
            return colour == other.colour && width == other.width && cap == other.cap && join == other.join &&
                   miterLimit == other.miterLimit;
        }
    };

    // A rounded rectangle's outline at the origin, painted as asked.
    struct FrameShape {
        double width, height, rx, ry;
        bool stroke, fill;
        bool operator<(const FrameShape& other) const
        {
            return std::tie(width, height, rx, ry, stroke, fill) <
                   std::tie(other.width, other.height, other.rx, other.ry, other.stroke, other.fill);
        }
    };

    int FontNumber(const PoolFont* font);
    int RoundedRectForm(const QSizeF& size, double rx, double ry, bool stroke, bool fill);
    void EndText();
    void TextAt(int font, double size, const QTransform& matrix);
    void UseStroke(const QPen& pen);
    void UseFill(const QColor& colour);
    void AddPath(const QPainterPath& path);
    void Paint(const QPen& pen, const QBrush& brush, bool evenOdd);

    PdfDocument& m_document;
    ContentStream m_content;
    QSizeF m_pagePoints;
    State m_state;
    std::vector<State> m_saved;
    std::optional<Stroke> m_stroke;
    std::optional<PdfColour> m_fill;
    // The text object open, if any: its font, size and matrix, and where its last glyph was placed.
    bool m_textOpen = false;
    int m_textFont = -1;
    double m_textSize = 0;
    QTransform m_textMatrix;
    QPointF m_textAt;  // where the last run of glyphs started
    std::vector<PdfGlyph> m_run;
    std::unordered_map<const PoolFont*, int> m_fonts;
    std::map<FrameShape, int> m_frameForms;
};
