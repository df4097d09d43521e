#pragma once
// A PDF written page by page: each page's content is compressed and written as soon as it is
// complete, so a long document never sits in memory; its fonts follow the last page, each cut to
// the glyphs the pages drew.
#include "pdf/content_stream.h"
#include "pdf/deflater.h"
#include "pdf/embedded_font.h"
#include "pdf/pdf_objects.h"
#include "pdf/sfnt.h"

#include <memory>
#include <string>
#include <vector>

class PdfDocument {
public:
    PdfDocument();

    // Creates the file; false when it cannot be created.
    bool Open(const std::string& path);
    // A font read from `source`; its number is the one ContentStream::Font takes.
    int AddFont(FontSource source);
    // Notes that a page drew `glyph` of font `font` for `character` (0: none).
    void UseGlyph(int font, std::uint16_t glyph, char32_t character)
    {
        m_fonts[static_cast<std::size_t>(font)]->Use(glyph, character);
    }
    // The advance of `glyph` of font `font` as the document states it, in thousandths of an em.
    double GlyphWidth(int font, std::uint16_t glyph) const
    {
        return m_fonts[static_cast<std::size_t>(font)]->Widths().Of(glyph);
    }
    // A form drawn by `content`, which pages place where they need it (the same figure drawn many
    // times is written once); nothing of it further than `reach` from its origin is drawn. Its
    // number is the one ContentStream::PlaceForm takes.
    int AddForm(const ContentStream& content, double reach);
    // A page of `widthPoints` by `heightPoints` drawn by `content`.
    void AddPage(double widthPoints, double heightPoints, const ContentStream& content);
    // Writes the fonts, the page tree and the cross-reference table; false when the file could not
    // be written completely.
    bool Finish();

private:
    std::string ResourceDictionary() const;
    std::string PageTree() const;

    PdfObjects m_objects;
    Deflater m_deflater;
    std::string m_packed;
    std::vector<std::unique_ptr<EmbeddedFont>> m_fonts;
    std::vector<int> m_forms;
    std::vector<int> m_pages;
    int m_catalog = 0;
    int m_pageTree = 0;
    int m_resources = 0;
};
