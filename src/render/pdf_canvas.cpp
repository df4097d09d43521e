#include "render/pdf_canvas.h"

#include "render/font_file.h"
#include "render/pool_font.h"

#include <cmath>
#include <string>
#include <utility>

namespace {

constexpr double kPointsPerUnit = 72.0 / 2540.0;  // sheet units are 0.01 mm
constexpr double kDeviceDpi = 1200;

PdfColour ColourOf(const QColor& colour) { return PdfColour{colour.red(), colour.green(), colour.blue()}; }

int CapOf(Qt::PenCapStyle cap)
{
    switch (cap) {
    case Qt::RoundCap: return 1;
    case Qt::SquareCap: return 2;
    default: return 0;
    }
}

int JoinOf(Qt::PenJoinStyle join)
{
    switch (join) {
    case Qt::RoundJoin: return 1;
    case Qt::BevelJoin: return 2;
    default: return 0;
    }
}

PdfMatrix MatrixOf(const QTransform& t) { return PdfMatrix{t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy()}; }

// The font's file when fontconfig knows it, and its tables for when it does not.
FontSource SourceOf(const PoolFont& font)
{
    FontSource source;
    if (const std::optional<FontFileName> file = font.File()) {
        source.file = file->path;
        source.index = file->index;
    }
    source.tables = [&font](std::uint32_t tag) { return font.Table(tag); };
    return source;
}

}  // namespace

void PdfCanvas::BeginPage(QSizeF paperMm)
{
    // Whole points, as Qt sizes a printer's page, so that the export and the print have one paper.
    m_pagePoints = QSizeF(std::round(paperMm.width() * 72 / 25.4), std::round(paperMm.height() * 72 / 25.4));
    m_content.Clear();
    m_state = State{};
    m_saved.clear();
    m_stroke.reset();
    m_fill.reset();
    m_textOpen = false;
    m_textFont = -1;
    // Sheet units from the paper's top-left corner, y down.
    m_content.Concatenate(PdfMatrix{kPointsPerUnit, 0, 0, -kPointsPerUnit, 0, m_pagePoints.height()});
}

void PdfCanvas::EndPage()
{
    EndText();
    m_document.AddPage(m_pagePoints.width(), m_pagePoints.height(), m_content);
}

void PdfCanvas::EndText()
{
    if (m_textOpen)
        m_content.EndText();
    m_textOpen = false;
}

// One text object holds every glyph drawn between two paths: each run only changes the font or
// the text matrix when it must.
void PdfCanvas::TextAt(int font, double size, const QTransform& matrix)
{
    const bool opening = !m_textOpen;
    if (opening) {
        m_content.BeginText();
        m_textOpen = true;
    }
    if (font != m_textFont || size != m_textSize) {
        m_content.Font(font, size);
        m_textFont = font;
        m_textSize = size;
    }
    if (opening || matrix != m_textMatrix) {
        m_content.TextMatrix(MatrixOf(matrix));
        m_textMatrix = matrix;
        m_textAt = QPointF(0, 0);
    }
}

void PdfCanvas::Restore()
{
    if (m_saved.empty())
        return;
    m_state = std::move(m_saved.back());
    m_saved.pop_back();
}

QTransform PdfCanvas::DeviceTransform() const
{
    const double dotsPerUnit = kDeviceDpi / 2540.0;
    return m_state.transform * QTransform::fromScale(dotsPerUnit, dotsPerUnit);
}

void PdfCanvas::UseStroke(const QPen& pen)
{
    // A cosmetic pen is as wide as device pixels, a zero-width pen one of them.
    const double width = pen.isCosmetic() ? std::max(pen.widthF(), 1.0) * 2540.0 / kDeviceDpi
                                          : pen.widthF() * std::sqrt(std::abs(m_state.transform.determinant()));
    const Stroke wanted{ColourOf(pen.color()), width, CapOf(pen.capStyle()), JoinOf(pen.joinStyle()),
                        pen.joinStyle() == Qt::MiterJoin || pen.joinStyle() == Qt::SvgMiterJoin ? pen.miterLimit() : 0};
    if (m_stroke && *m_stroke == wanted)
        return;
    if (!m_stroke || !(m_stroke->colour == wanted.colour))
        m_content.StrokeColour(wanted.colour);
    if (!m_stroke || m_stroke->width != wanted.width)
        m_content.LineWidth(wanted.width);
    if (!m_stroke || m_stroke->cap != wanted.cap)
        m_content.LineCap(wanted.cap);
    if (!m_stroke || m_stroke->join != wanted.join)
        m_content.LineJoin(wanted.join);
    if (wanted.miterLimit > 0 && (!m_stroke || m_stroke->miterLimit != wanted.miterLimit))
        m_content.MiterLimit(wanted.miterLimit);
    m_stroke = wanted;
}

void PdfCanvas::UseFill(const QColor& colour)
{
    const PdfColour wanted = ColourOf(colour);
    if (m_fill && *m_fill == wanted)
        return;
    m_content.FillColour(wanted);
    m_fill = wanted;
}

void PdfCanvas::AddPath(const QPainterPath& path)
{
    const QTransform& t = m_state.transform;
    QPointF start, last;
    bool open = false;
    // A subpath that ends where it began is closed, so its corner there is joined, as Qt strokes it.
    const auto closeIfBack = [&] {
        if (open && last == start)
            m_content.ClosePath();
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QPointF p = t.map(QPointF(e.x, e.y));
        if (e.isMoveTo()) {
            closeIfBack();
            m_content.MoveTo(p.x(), p.y());
            start = last = p;
            open = false;
        } else if (e.isLineTo()) {
            m_content.LineTo(p.x(), p.y());
            last = p;
            open = true;
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            const QPointF q = t.map(QPointF(c2.x, c2.y));
            last = t.map(QPointF(end.x, end.y));
            m_content.CurveTo(p.x(), p.y(), q.x(), q.y(), last.x(), last.y());
            open = true;
            i += 2;
        }
    }
    closeIfBack();
}

void PdfCanvas::Paint(const QPen& pen, const QBrush& brush, bool evenOdd)
{
    const bool stroke = pen.style() != Qt::NoPen;
    const bool fill = brush.style() != Qt::NoBrush;
    if (stroke)
        UseStroke(pen);
    if (fill)
        UseFill(brush.color());
    m_content.Paint(stroke, fill, evenOdd);
}

void PdfCanvas::DrawRect(const QRectF& rect)
{
    if (m_state.pen.style() == Qt::NoPen && m_state.brush.style() == Qt::NoBrush)
        return;
    EndText();
    if (m_state.transform.type() <= QTransform::TxTranslate) {
        const QPointF corner = m_state.transform.map(rect.topLeft());
        m_content.Rectangle(corner.x(), corner.y(), rect.width(), rect.height());
    } else {
        QPainterPath path;
        path.addRect(rect);
        AddPath(path);
    }
    Paint(m_state.pen, m_state.brush, false);
}

namespace {

// The curves QPainterPath::addRoundedRect makes, written straight away.
void AddRoundedRect(ContentStream& content, double x, double y, double width, double height, double rx, double ry)
{
    constexpr double kArc = 0.5522847498;  // a quarter circle's control points, as Qt places them
    const double r = x + width, b = y + height;
    const double kx = rx * kArc, ky = ry * kArc;
    content.MoveTo(x, y + ry);
    content.CurveTo(x, y + ry - ky, x + rx - kx, y, x + rx, y);
    content.LineTo(r - rx, y);
    content.CurveTo(r - rx + kx, y, r, y + ry - ky, r, y + ry);
    content.LineTo(r, b - ry);
    content.CurveTo(r, b - ry + ky, r - rx + kx, b, r - rx, b);
    content.LineTo(x + rx, b);
    content.CurveTo(x + rx - kx, b, x, b - ry + ky, x, b - ry);
    content.LineTo(x, y + ry);
    content.ClosePath();
}

}  // namespace

// Every sticker's frame is a rounded rectangle, the same on every sticker of a sheet: each shape is
// written once, as a form, and each frame only places it.
int PdfCanvas::RoundedRectForm(const QSizeF& size, double rx, double ry, bool stroke, bool fill)
{
    const FrameShape shape{size.width(), size.height(), rx, ry, stroke, fill};
    auto found = m_frameForms.find(shape);
    if (found == m_frameForms.end()) {
        ContentStream form;
        AddRoundedRect(form, 0, 0, size.width(), size.height(), rx, ry);
        form.Paint(stroke, fill, true);
        // Wide enough for any pen around the figure.
        const double reach = 2 * (size.width() + size.height());
        found = m_frameForms.emplace(shape, m_document.AddForm(form, reach)).first;
    }
    return found->second;
}

void PdfCanvas::DrawRoundedRect(const QRectF& rect, double rx, double ry)
{
    const bool simple = m_state.transform.type() <= QTransform::TxTranslate && rx > 0 && ry > 0 &&
                        2 * rx <= rect.width() && 2 * ry <= rect.height();
    if (!simple) {
        QPainterPath path;
        path.addRoundedRect(rect, rx, ry);
        DrawPath(path);
        return;
    }
    const bool stroke = m_state.pen.style() != Qt::NoPen;
    const bool fill = m_state.brush.style() != Qt::NoBrush;
    if (!stroke && !fill)
        return;
    EndText();
    if (stroke)
        UseStroke(m_state.pen);
    if (fill)
        UseFill(m_state.brush.color());
    const QPointF at = m_state.transform.map(rect.topLeft());
    m_content.PlaceForm(RoundedRectForm(rect.size(), rx, ry, stroke, fill), at.x(), at.y());
}

void PdfCanvas::DrawPath(const QPainterPath& path)
{
    if (m_state.pen.style() == Qt::NoPen && m_state.brush.style() == Qt::NoBrush)
        return;
    EndText();
    AddPath(path);
    Paint(m_state.pen, m_state.brush, path.fillRule() == Qt::OddEvenFill);
}

void PdfCanvas::StrokePath(const QPainterPath& path, const QPen& pen)
{
    if (pen.style() == Qt::NoPen)
        return;
    EndText();
    AddPath(path);
    Paint(pen, Qt::NoBrush, false);
}

int PdfCanvas::FontNumber(const PoolFont* font)
{
    auto found = m_fonts.find(font);
    if (found == m_fonts.end())
        found = m_fonts.emplace(font, m_document.AddFont(SourceOf(*font))).first;
    return found->second;
}

void PdfCanvas::DrawGlyphs(const CanvasGlyphs& glyphs)
{
    if (glyphs.glyphs.isEmpty())
        return;
    const int font = FontNumber(glyphs.font);
    UseFill(m_state.pen.color());
    // Text space is the canvas's turned upright: glyphs stand with y up, the canvas runs y down.
    TextAt(font, glyphs.pixelSize, QTransform(1, 0, 0, -1, 0, 0) * m_state.transform);
    // Glyphs on one baseline go as one run: each follows the one before by its width in the font,
    // adjusted only where that would miss the place the line gave it by more than a sheet unit
    // (0.01 mm, what the layout rounds each character's advance to), so that runs are mostly long
    // strings. A glyph off the baseline starts a run of its own.
    const double thousandthsPerUnit = 1000.0 / glyphs.pixelSize;
    const double leeway = thousandthsPerUnit;
    double written = 0;  // where a reader puts the glyph, in thousandths of an em from the run's start
    m_run.clear();
    for (int i = 0; i < glyphs.glyphs.size(); ++i) {
        const QPointF& at = glyphs.positions[i];
        const auto glyph = static_cast<std::uint16_t>(glyphs.glyphs[i]);
        m_document.UseGlyph(font, glyph, glyphs.characters[static_cast<std::size_t>(i)]);
        if (!m_run.empty() && at.y() == m_textAt.y()) {
            written += m_document.GlyphWidth(font, m_run.back().glyph);
            const double miss = written - (at.x() - m_textAt.x()) * thousandthsPerUnit;
            const double adjustment = std::abs(miss) > leeway ? std::round(miss * 10) / 10 : 0;
            written -= adjustment;
            m_run.push_back(PdfGlyph{glyph, adjustment});
            continue;
        }
        if (!m_run.empty())
            m_content.ShowGlyphs(m_run);
        m_run.clear();
        m_content.MoveText(at.x() - m_textAt.x(), m_textAt.y() - at.y());
        m_textAt = at;
        written = 0;
        m_run.push_back(PdfGlyph{glyph, 0});
    }
    m_content.ShowGlyphs(m_run);
}
