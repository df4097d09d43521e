#pragma once
// A font as the PDF writer reads it: a HarfBuzz face over the font's file, mapped, so that cutting
// it touches only the glyphs used; or, when the file is not known, over a file put together from
// the font's tables.
#include "pdf/sfnt.h"

#include <hb.h>
#include <string>

struct FontSource {
    std::string file;    // empty when not known
    unsigned index = 0;  // the face within a collection
    FontTableReader tables;
};

class FontFace {
public:
    explicit FontFace(const FontSource& source);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // False when neither the file nor the tables make a font.
    bool Valid() const { return hb_face_get_glyph_count(m_face) > 0; }
    hb_face_t* Face() const { return m_face; }
    bool Has(std::uint32_t tag) const;
    std::string Table(std::uint32_t tag) const;

private:
    std::string m_assembled;  // the bytes of a face put together from tables
    hb_face_t* m_face = nullptr;
};
