/*
 * Opens a HarfBuzz face for a font source, trying the font file first, then a file assembled in
 * memory from the source's table reader, and finally HarfBuzz's empty face when neither gives a
 * font. Has and Table each reference a table's blob, read it and release it again.
 */
#include "pdf/font_face.h"

#include <map>
#include <utility>

namespace {

// The tables a PDF reader draws glyphs from, besides the outlines.
constexpr std::uint32_t kCommonTables[] = {FontTag("head"), FontTag("hhea"), FontTag("hmtx"), FontTag("maxp"),
                                           FontTag("OS/2"), FontTag("name"), FontTag("post")};

std::string AssembleFromTables(const FontTableReader& read)
{
    // A tag whose table the reader returns empty stays in the map, but AssembleSfnt leaves empty
    // tables out of the directory.
    std::map<std::uint32_t, std::string> tables;
    for (std::uint32_t tag : kCommonTables)
        tables[tag] = read(tag);
    std::string cff = read(FontTag("CFF "));
    const bool isCff = !cff.empty();
    // With a CFF table the font is put together as CFF-flavoured, and glyf and loca are not read.
    if (isCff) {
        tables[FontTag("CFF ")] = std::move(cff);
    } else {
        tables[FontTag("glyf")] = read(FontTag("glyf"));
        tables[FontTag("loca")] = read(FontTag("loca"));
    }
    return AssembleSfnt(tables, isCff);
}

hb_face_t* FaceOfFile(const std::string& file, unsigned index)
{
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(file.c_str());
    if (!blob)
        return nullptr;
    hb_face_t* face = hb_face_create(blob, index);
    // The face holds its own reference to the blob, so releasing it here does not free the data.
    hb_blob_destroy(blob);
    // A file that reads but has no glyphs at this index counts as failed, so the constructor falls
    // back to the tables.
    if (hb_face_get_glyph_count(face) > 0)
        return face;
    hb_face_destroy(face);
    return nullptr;
}

}  // namespace

FontFace::FontFace(const FontSource& source)
{
    if (!source.file.empty())
        m_face = FaceOfFile(source.file, source.index);
    if (m_face)
        return;
    if (!source.tables) {
        m_face = hb_face_get_empty();
        return;
    }
    m_assembled = AssembleFromTables(source.tables);
    // The blob borrows m_assembled without copying, so the string must stay unchanged while m_face
    // lives; the destructor releases the face while the string is still a member.
    hb_blob_t* blob = hb_blob_create(m_assembled.data(), static_cast<unsigned>(m_assembled.size()),
                                     HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    m_face = hb_face_create(blob, 0);
    hb_blob_destroy(blob);
}

FontFace::~FontFace() { hb_face_destroy(m_face); }

bool FontFace::Has(std::uint32_t tag) const
{
    hb_blob_t* blob = hb_face_reference_table(m_face, tag);
    const bool present = hb_blob_get_length(blob) > 0;
    hb_blob_destroy(blob);
    return present;
}

std::string FontFace::Table(std::uint32_t tag) const
{
    hb_blob_t* blob = hb_face_reference_table(m_face, tag);
    unsigned length = 0;
    const char* data = hb_blob_get_data(blob, &length);
    std::string table(data ? data : "", data ? length : 0);
    hb_blob_destroy(blob);
    return table;
}
