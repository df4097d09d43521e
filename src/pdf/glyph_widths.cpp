/*
 * Advances scale by 1000 / unitsPerEm, using 1000 when the field is 0: with 2048 units, a
 * 1024-unit advance becomes 500.
 */
#include "pdf/glyph_widths.h"

#include "pdf/sfnt.h"

#include <utility>

GlyphWidths::GlyphWidths(const std::string& head, const std::string& hhea, std::string hmtx)
    : m_hmtx(std::move(hmtx)), m_count(Big16At(hhea, 34)),
      m_toThousandths(1000.0 / (Big16At(head, 18) > 0 ? Big16At(head, 18) : 1000))
{
}

double GlyphWidths::Of(std::uint16_t glyph) const
{
    if (m_count == 0)
        return 0;
    const std::size_t index = glyph < m_count ? glyph : m_count - 1u;
    return Big16At(m_hmtx, 4 * index) * m_toThousandths;
}
