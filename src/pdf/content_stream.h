#pragma once
// The operators of one page's content, as text: graphics state, paths and glyphs.
#include <cstdint>
#include <string>
#include <vector>

// A PDF matrix [a b c d e f]: (x, y) goes to (a x + c y + e, b x + d y + f).
struct PdfMatrix {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
};

// A colour of 0..255 components.
struct PdfColour {
    int red = 0, green = 0, blue = 0;
    bool operator==(const PdfColour& other) const
    {
        return red == other.red && green == other.green && blue == other.blue;
    }
};

struct PdfGlyph {
    std::uint16_t glyph = 0;
    double adjustment = 0;  // thousandths of an em back towards the glyph before
};

class ContentStream {
public:
    void Clear() { m_text.clear(); }
    const std::string& Text() const { return m_text; }

    void Concatenate(const PdfMatrix& m);
    void StrokeColour(const PdfColour& colour);
    void FillColour(const PdfColour& colour);
    void LineWidth(double width);
    // 0 butt, 1 round, 2 projecting square.
    void LineCap(int cap);
    // 0 miter, 1 round, 2 bevel.
    void LineJoin(int join);
    void MiterLimit(double limit);

    void MoveTo(double x, double y);
    void LineTo(double x, double y);
    void CurveTo(double x1, double y1, double x2, double y2, double x3, double y3);
    void ClosePath();
    void Rectangle(double x, double y, double width, double height);
    // Paints the path: stroked, filled (by the even-odd rule when `evenOdd`), or both.
    void Paint(bool stroke, bool fill, bool evenOdd);
    // Draws form `form` (PdfDocument::AddForm) with its origin at (x, y).
    void PlaceForm(int form, double x, double y);

    // A text object: within it the font and the text matrix may change any number of times. A
    // run of glyphs starts `dx`, `dy` from where the run before started (after a text matrix, from
    // the origin of text space); each glyph of it follows the one before by that one's width less
    // its own adjustment, in thousandths of an em. No path may be drawn until the object ends.
    void BeginText();
    void Font(int font, double size);
    void TextMatrix(const PdfMatrix& m);
    void MoveText(double dx, double dy);
    void ShowGlyphs(const std::vector<PdfGlyph>& glyphs);
    void EndText();

private:
    void Number(double value, int decimals = 2);
    void Operator(const char* op);
    void Colour(const PdfColour& colour, const char* op);

    std::string m_text;
};
