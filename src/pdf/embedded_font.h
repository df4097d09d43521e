#pragma once
// One font of a PDF: the glyphs its pages draw, noted as they are drawn, and once the last page is
// done its dictionaries, its program cut to those glyphs and the characters they show.
#include "pdf/deflater.h"
#include "pdf/font_face.h"
#include "pdf/glyph_widths.h"
#include "pdf/pdf_objects.h"
#include "pdf/sfnt.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class EmbeddedFont {
public:
    // `object` is the number the pages' resources refer to the font by.
    EmbeddedFont(FontSource source, int object);

    int Object() const { return m_object; }
    // Advance widths as the font's /W array states them.
    const GlyphWidths& Widths() const;
    // Notes a glyph drawn and the character it shows (0 for none, or a further glyph of one).
    void Use(std::uint16_t glyph, char32_t character)
    {
        if (m_characters[glyph] == kUnused || m_characters[glyph] == 0)
            m_characters[glyph] = character;
    }
    // Writes the font; false when its program could not be cut to the glyphs used.
    bool Write(PdfObjects& objects, Deflater& deflater) const;

private:
    static constexpr char32_t kUnused = 0xFFFFFFFF;

    std::vector<std::uint16_t> UsedGlyphs() const;
    void WriteToUnicode(PdfObjects& objects, Deflater& deflater, int number,
                        const std::vector<std::uint16_t>& glyphs) const;
    std::string BaseName(const std::string& nameTable, const std::vector<std::uint16_t>& glyphs) const;

    FontSource m_source;
    int m_object;
    std::vector<char32_t> m_characters;           // by glyph; kUnused for a glyph not drawn
    mutable std::optional<GlyphWidths> m_widths;  // read when first asked for
};
