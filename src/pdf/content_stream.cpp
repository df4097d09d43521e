/*
 * Builds one page's content as PDF operator text. Each public method appends its operands, each
 * followed by a space, then its operator and a newline; Text returns everything appended so far
 * and Clear starts over. Operands are written by AppendNumber at a fixed number of places for each
 * use: two for coordinates by default, six for matrix coefficients, four for colour components,
 * three for widths, limits and font sizes, and none for enumerations. Glyph runs are written as
 * hex strings inside a TJ array.
 */
#include "pdf/content_stream.h"

#include "pdf/pdf_number.h"

#include <cmath>

namespace {
// Matrix coefficients need more places than positions do: a rotation's sine, a page's scale.
constexpr int kCoefficientPlaces = 6;
}  // namespace

void ContentStream::Number(double value, int decimals)
{
    AppendNumber(m_text, value, decimals);
    // The trailing space is what separates one operand from the next, and an operand from its
    // operator.
    m_text += ' ';
}

void ContentStream::Operator(const char* op)
{
    m_text += op;
    m_text += '\n';
}

void ContentStream::Concatenate(const PdfMatrix& m)
{
    // All six values, the translation included, are written at six places here. TextMatrix writes
    // its translation at the default two.
    Number(m.a, kCoefficientPlaces);
    Number(m.b, kCoefficientPlaces);
    Number(m.c, kCoefficientPlaces);
    Number(m.d, kCoefficientPlaces);
    Number(m.e, kCoefficientPlaces);
    Number(m.f, kCoefficientPlaces);
    Operator("cm");
}

void ContentStream::Colour(const PdfColour& colour, const char* op)
{
    // Each 0..255 component becomes a fraction of 1, written at four places. For example, 255
    // gives 1 and 128 gives about 0.5020.
    Number(colour.red / 255.0, 4);
    Number(colour.green / 255.0, 4);
    Number(colour.blue / 255.0, 4);
    Operator(op);
}

void ContentStream::StrokeColour(const PdfColour& colour) { Colour(colour, "RG"); }

void ContentStream::FillColour(const PdfColour& colour) { Colour(colour, "rg"); }

void ContentStream::LineWidth(double width)
{
    Number(width, 3);
    Operator("w");
}

void ContentStream::LineCap(int cap)
{
    Number(cap, 0);
    Operator("J");
}

void ContentStream::LineJoin(int join)
{
    Number(join, 0);
    Operator("j");
}

void ContentStream::MiterLimit(double limit)
{
    Number(limit, 3);
    Operator("M");
}

void ContentStream::MoveTo(double x, double y)
{
    Number(x);
    Number(y);
    Operator("m");
}

void ContentStream::LineTo(double x, double y)
{
    Number(x);
    Number(y);
    Operator("l");
}

void ContentStream::CurveTo(double x1, double y1, double x2, double y2, double x3, double y3)
{
    Number(x1);
    Number(y1);
    Number(x2);
    Number(y2);
    Number(x3);
    Number(y3);
    Operator("c");
}

void ContentStream::ClosePath() { Operator("h"); }

void ContentStream::Rectangle(double x, double y, double width, double height)
{
    Number(x);
    Number(y);
    Number(width);
    Number(height);
    Operator("re");
}

void ContentStream::Paint(bool stroke, bool fill, bool evenOdd)
{
    // With neither stroke nor fill, "n" ends the path without painting it. A stroke alone ignores
    // evenOdd.
    if (stroke && fill)
        Operator(evenOdd ? "B*" : "B");
    else if (fill)
        Operator(evenOdd ? "f*" : "f");
    else if (stroke)
        Operator("S");
    else
        Operator("n");
}

void ContentStream::PlaceForm(int form, double x, double y)
{
    // The translation is wrapped in q and Q, so it applies to this form only. Form 3 at (x, y)
    // reads "q 1 0 0 1 x y cm /X3 Do Q".
    m_text += "q 1 0 0 1 ";
    Number(x);
    Number(y);
    m_text += "cm /X";
    AppendNumber(m_text, form, 0);
    m_text += " Do Q\n";
}

void ContentStream::BeginText() { Operator("BT"); }

void ContentStream::Font(int font, double size)
{
    // The font is named as the resource /F followed by its number, written with no decimal places.
    m_text += "/F";
    AppendNumber(m_text, font, 0);
    m_text += ' ';
    Number(size, 3);
    Operator("Tf");
}

void ContentStream::TextMatrix(const PdfMatrix& m)
{
    Number(m.a, kCoefficientPlaces);
    Number(m.b, kCoefficientPlaces);
    Number(m.c, kCoefficientPlaces);
    Number(m.d, kCoefficientPlaces);
    Number(m.e);
    Number(m.f);
    Operator("Tm");
}

void ContentStream::MoveText(double dx, double dy)
{
    Number(dx);
    Number(dy);
    Operator("Td");
}

void ContentStream::ShowGlyphs(const std::vector<PdfGlyph>& glyphs)
{
    // Glyphs that follow at their own width share one string; an adjustment splits it.
    m_text += "[<";
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        // The first glyph's adjustment is never written. An adjustment under 0.05 in size counts
        // as none and keeps the run in one string. For example, glyphs 0x12 and 0x34 with the
        // second's adjustment 120 give "[<0012> 120 <0034>] TJ", with 120 at one place. An empty
        // list gives "[<>] TJ".
        if (i > 0 && std::abs(glyphs[i].adjustment) >= 0.05) {
            m_text += "> ";
            AppendNumber(m_text, glyphs[i].adjustment, 1);
            m_text += " <";
        }
        AppendHex4(m_text, glyphs[i].glyph);
    }
    m_text += ">] TJ\n";
}

void ContentStream::EndText() { Operator("ET"); }
