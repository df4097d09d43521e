#pragma once
// Glyph advance widths as a PDF states them, in thousandths of an em, read from the font's
// 'head', 'hhea' and 'hmtx' tables: the /W array of a font and the spacing of its glyph runs both
// come from here, so a reader places glyphs exactly where the pages meant them.
#include <cstdint>
#include <string>

class GlyphWidths {
public:
    GlyphWidths() = default;
    GlyphWidths(const std::string& head, const std::string& hhea, std::string hmtx);

    double Of(std::uint16_t glyph) const;

private:
    std::string m_hmtx;
    unsigned m_count = 0;  // glyphs with a metric of their own; those after share the last one's
    double m_toThousandths = 1;
};
