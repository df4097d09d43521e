/*
 * Writes one font into the PDF as a Type0 font over a CID font, with its descriptor, a subset font
 * program and a ToUnicode map. m_characters holds, for each of the 65536 glyph ids, the character
 * it shows, or kUnused. UsedGlyphs reads that table in ascending glyph order, and the same list
 * feeds the subset, the widths, the subset tag and the map. Write returns false, having written
 * nothing, when the face is invalid or the subset comes out empty. Widths are read lazily and
 * cached on first use.
 */
#include "pdf/embedded_font.h"

#include "pdf/font_face.h"
#include "pdf/font_subset.h"
#include "pdf/glyph_widths.h"
#include "pdf/pdf_number.h"
#include "pdf/to_unicode.h"

#include <utility>

namespace {

// Widths of the glyphs used, in thousandths of an em: runs of consecutive glyphs share an entry.
std::string WidthArray(const std::vector<std::uint16_t>& glyphs, const GlyphWidths& widths)
{
    std::string array = "[";
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        // A new entry starts at the first glyph and wherever a glyph does not follow the one
        // before by exactly one. For example, glyphs 3, 4, 5 and 9 give "[3 [w w w] 9 [w]]", and
        // no glyphs give "[]".
        if (i == 0 || glyphs[i] != glyphs[i - 1] + 1) {
            if (i > 0)
                array += "] ";
            AppendNumber(array, glyphs[i], 0);
            array += " [";
        } else {
            array += ' ';
        }
        AppendNumber(array, widths.Of(glyphs[i]), 1);
    }
    array += glyphs.empty() ? "]" : "]]";
    return array;
}

// Six capital letters naming this cut of the font, the same for the same glyphs.
std::string SubsetTag(const std::vector<std::uint16_t>& glyphs, const std::string& name)
{
    // This is 64-bit FNV-1a over the name's bytes and then each glyph, high byte first. The same
    // name and glyphs therefore always give the same tag.
    std::uint64_t hash = 1469598103934665603ull;
    const auto mix = [&hash](unsigned byte) { hash = (hash ^ byte) * 1099511628211ull; };
    for (char c : name)
        mix(static_cast<unsigned char>(c));
    for (std::uint16_t glyph : glyphs) {
        mix(glyph >> 8);
        mix(glyph & 0xFF);
    }
    std::string tag;
    // Six base-26 digits of the hash are taken from its low end, each one mapped to a capital
    // letter.
    for (int i = 0; i < 6; ++i, hash /= 26)
        tag += static_cast<char>('A' + hash % 26);
    return tag;
}

std::string Reference(int object) { return std::to_string(object) + " 0 R"; }

}  // namespace

EmbeddedFont::EmbeddedFont(FontSource source, int object)
    : m_source(std::move(source)), m_object(object), m_characters(0x10000, kUnused)
{
}

const GlyphWidths& EmbeddedFont::Widths() const
{
    // After the first call the cached widths are returned as they are.
    if (m_widths)
        return *m_widths;
    // From the file when it is known; otherwise these three tables alone, not the whole font.
    const FontFace file(FontSource{m_source.file, m_source.index, {}});
    // A face opened from the file takes priority. Without one, the source's own table reader is
    // used. If neither is available, default widths are built.
    const FontTableReader read =
        file.Valid() ? FontTableReader([&file](std::uint32_t tag) { return file.Table(tag); }) : m_source.tables;
    if (read)
        m_widths = GlyphWidths(read(FontTag("head")), read(FontTag("hhea")), read(FontTag("hmtx")));
    else
        m_widths = GlyphWidths();
    return *m_widths;
}

std::vector<std::uint16_t> EmbeddedFont::UsedGlyphs() const
{
    std::vector<std::uint16_t> glyphs;
    // Scanning in index order makes the list ascending, which WidthArray's runs rely on.
    for (std::size_t glyph = 0; glyph < m_characters.size(); ++glyph)
        if (m_characters[glyph] != kUnused)
            glyphs.push_back(static_cast<std::uint16_t>(glyph));
    return glyphs;
}

std::string EmbeddedFont::BaseName(const std::string& nameTable, const std::vector<std::uint16_t>& glyphs) const
{
    std::string name = PostScriptName(nameTable);
    // A font without a PostScript name is named Font followed by its object number. The result
    // reads like "ABCDEF+Font12".
    if (name.empty())
        name = "Font" + std::to_string(m_object);
    return SubsetTag(glyphs, name) + "+" + name;
}

namespace {

// What the dictionaries of a font state about it.
struct FontFacts {
    std::string name;  // with its subset tag
    bool cff = false;
    // Multiplies font units into thousandths of an em, that is 1000 divided by the units per em.
    double toThousandths = 1;
    FontBox box;
    double ascent = 0;
    double descent = 0;
    std::string widths;
};

struct FontObjects {
    int type0, cidFont, descriptor, program, toUnicode;
};

void WriteDictionaries(PdfObjects& objects, const FontObjects& ids, const FontFacts& facts)
{
    objects.Write(ids.type0, "<< /Type /Font /Subtype /Type0 /BaseFont /" + facts.name +
                                 " /Encoding /Identity-H /DescendantFonts [" + Reference(ids.cidFont) +
                                 "] /ToUnicode " + Reference(ids.toUnicode) + " >>");
    // A CFF program gets CIDFontType0 with no CIDToGIDMap. A TrueType program gets CIDFontType2
    // with an identity map, which works because the subset keeps the glyph ids.
    objects.Write(ids.cidFont, "<< /Type /Font /Subtype /" + std::string(facts.cff ? "CIDFontType0" : "CIDFontType2") +
                                   " /BaseFont /" + facts.name +
                                   " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>"
                                   " /FontDescriptor " +
                                   Reference(ids.descriptor) + " /W " + facts.widths +
                                   (facts.cff ? " >>" : " /CIDToGIDMap /Identity >>"));
    std::string descriptor = "<< /Type /FontDescriptor /FontName /" + facts.name + " /Flags 4 /FontBBox [";
    for (int value : {facts.box.xMin, facts.box.yMin, facts.box.xMax, facts.box.yMax}) {
        // Box values are scaled to thousandths and written without decimals. For example, -100 at
        // 2048 units per em becomes about -48.8 and is written as a whole number.
        AppendNumber(descriptor, value * facts.toThousandths, 0);
        descriptor += ' ';
    }
    descriptor += "] /ItalicAngle 0 /Ascent ";
    AppendNumber(descriptor, facts.ascent, 0);
    descriptor += " /Descent ";
    AppendNumber(descriptor, facts.descent, 0);
    descriptor += " /CapHeight ";
    // CapHeight is written as the ascent.
    AppendNumber(descriptor, facts.ascent, 0);
    descriptor +=
        " /StemV 80 " + std::string(facts.cff ? "/FontFile3 " : "/FontFile2 ") + Reference(ids.program) + " >>";
    objects.Write(ids.descriptor, descriptor);
}

void WriteProgram(PdfObjects& objects, Deflater& deflater, int number, const std::string& program, bool cff)
{
    std::string packed;
    deflater.Compress(program, packed);
    // A TrueType program states its unpacked size as Length1. A CFF program is marked as an
    // OpenType FontFile3.
    objects.WriteStream(number,
                        cff ? "/Filter /FlateDecode /Subtype /OpenType"
                            : "/Filter /FlateDecode /Length1 " + std::to_string(program.size()),
                        packed);
}

}  // namespace

void EmbeddedFont::WriteToUnicode(PdfObjects& objects, Deflater& deflater, int number,
                                  const std::vector<std::uint16_t>& glyphs) const
{
    std::vector<std::pair<std::uint16_t, char32_t>> shown;
    for (std::uint16_t glyph : glyphs)
        if (m_characters[glyph] != 0)
            shown.emplace_back(glyph, m_characters[glyph]);
    std::string packed;
    deflater.Compress(ToUnicodeCMap(shown), packed);
    objects.WriteStream(number, "/Filter /FlateDecode", packed);
}

bool EmbeddedFont::Write(PdfObjects& objects, Deflater& deflater) const
{
    const FontFace face(m_source);
    if (!face.Valid())
        return false;
    FontFacts facts;
    facts.cff = face.Has(FontTag("CFF "));
    const std::vector<std::uint16_t> glyphs = UsedGlyphs();
    const std::string program = SubsetKeepingGlyphIds(face.Face(), glyphs);
    if (program.empty())
        return false;
    const std::string head = face.Table(FontTag("head"));
    const std::string hhea = face.Table(FontTag("hhea"));
    // Units per em are read from offset 18 of the head table; a value of 0 falls back to 1000. For
    // example, 2048 gives about 0.488.
    facts.toThousandths = 1000.0 / (Big16At(head, 18) > 0 ? Big16At(head, 18) : 1000);
    facts.box = HeadBox(head);
    // The hhea ascender and descender, at offsets 4 and 6, are read as signed values and then
    // scaled to thousandths.
    facts.ascent = static_cast<std::int16_t>(Big16At(hhea, 4)) * facts.toThousandths;
    facts.descent = static_cast<std::int16_t>(Big16At(hhea, 6)) * facts.toThousandths;
    facts.name = BaseName(face.Table(FontTag("name")), glyphs);
    facts.widths = WidthArray(glyphs, Widths());

    // The font keeps its own number for the Type0 dictionary. The four objects reserved next are,
    // in order, the CID font, the descriptor, the program and the ToUnicode map, since a braced
    // list evaluates its parts left to right.
    const FontObjects ids{m_object, objects.Reserve(), objects.Reserve(), objects.Reserve(), objects.Reserve()};
    WriteDictionaries(objects, ids, facts);
    WriteProgram(objects, deflater, ids.program, program, facts.cff);
    WriteToUnicode(objects, deflater, ids.toUnicode, glyphs);
    return true;
}
