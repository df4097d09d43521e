#pragma once
// Installed font files opened with HarfBuzz, read table by table as the PDF writer reads a font.
#include "pdf/sfnt.h"

#include <hb.h>
#include <memory>
#include <string>

struct FaceDeleter {
    void operator()(hb_face_t* face) const { hb_face_destroy(face); }
};
using Face = std::unique_ptr<hb_face_t, FaceDeleter>;

inline const char* const kLiberationSans = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";
inline const char* const kIpaGothic = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";  // thousands of glyphs
inline const char* const kNotoSansCjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";  // CFF outlines

// Face `index` of the font file at `path`, or nothing when there is no such file.
inline Face OpenFace(const std::string& path, unsigned index = 0)
{
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
    if (!blob)
        return nullptr;
    hb_face_t* face = hb_face_create(blob, index);
    hb_blob_destroy(blob);
    return Face(face);
}

// A face made of the bytes of an OpenType file held in `data`, which must outlive it.
inline Face FaceOfBytes(const std::string& data)
{
    hb_blob_t* blob =
        hb_blob_create(data.data(), static_cast<unsigned>(data.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, 0);
    hb_blob_destroy(blob);
    return Face(face);
}

inline std::string Table(hb_face_t* face, std::uint32_t tag)
{
    hb_blob_t* blob = hb_face_reference_table(face, tag);
    unsigned length = 0;
    const char* data = hb_blob_get_data(blob, &length);
    std::string table(data ? data : "", data ? length : 0);
    hb_blob_destroy(blob);
    return table;
}

// Reads the tables of `face`, which must outlive the reader.
inline FontTableReader ReaderOf(hb_face_t* face)
{
    return [face](std::uint32_t tag) { return Table(face, tag); };
}

inline std::uint16_t GlyphOf(hb_face_t* face, char32_t character)
{
    hb_font_t* font = hb_font_create(face);
    hb_codepoint_t glyph = 0;
    hb_font_get_nominal_glyph(font, character, &glyph);
    hb_font_destroy(font);
    return static_cast<std::uint16_t>(glyph);
}
