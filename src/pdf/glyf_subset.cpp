/*
 * Cuts a TrueType font to a set of glyphs without renumbering them. The kept set is first closed
 * over composite components. New glyf, loca and hmtx tables are then built for every index up to
 * the last kept glyph, with empty outlines and zero metrics for the rest, and head, hhea and maxp
 * are patched to match. TableView gives bounds-checked big-endian reads, GlyphLocations maps a
 * glyph to its byte range through loca, and AssembleSfnt joins the tables into one file.
 */
#include "pdf/glyf_subset.h"

#include "pdf/sfnt.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

// A table of the face, borrowed from the face's data without copying.
class TableView {
public:
    TableView(hb_face_t* face, const char (&tag)[5]) : m_blob(hb_face_reference_table(face, FontTag(tag)))
    {
        m_data = reinterpret_cast<const unsigned char*>(hb_blob_get_data(m_blob, &m_length));
    }
    ~TableView() { hb_blob_destroy(m_blob); }
    TableView(const TableView&) = delete;
    TableView& operator=(const TableView&) = delete;

    std::size_t Size() const { return m_length; }
    // Reads past the end of the table give 0, so a short or missing table never makes a read leave
    // its bytes.
    std::uint32_t U16(std::size_t at) const { return at + 2 <= m_length ? (m_data[at] << 8 | m_data[at + 1]) : 0; }
    std::uint32_t U32(std::size_t at) const { return U16(at) << 16 | U16(at + 2); }
    std::string Bytes(std::size_t at, std::size_t length) const
    {
        // Written as two comparisons so that at + length cannot overflow; an out-of-range request
        // gives an empty string.
        if (at > m_length || length > m_length - at)
            return {};
        return std::string(reinterpret_cast<const char*>(m_data) + at, length);
    }

private:
    hb_blob_t* m_blob;
    unsigned m_length = 0;
    const unsigned char* m_data = nullptr;
};

void PutBig16At(std::string& table, std::size_t at, std::uint32_t value)
{
    if (at + 2 > table.size())
        return;
    table[at] = static_cast<char>((value >> 8) & 0xFF);
    table[at + 1] = static_cast<char>(value & 0xFF);
}

void AppendBig16(std::string& out, std::uint32_t value)
{
    out += static_cast<char>((value >> 8) & 0xFF);
    out += static_cast<char>(value & 0xFF);
}

void AppendBig32(std::string& out, std::uint32_t value)
{
    AppendBig16(out, value >> 16);
    AppendBig16(out, value & 0xFFFF);
}

// Where each glyph's outline lies in 'glyf', from 'loca' in the format 'head' gives.
class GlyphLocations {
public:
    GlyphLocations(const TableView& loca, bool longOffsets, std::uint32_t glyphCount)
        : m_loca(loca), m_long(longOffsets), m_count(glyphCount)
    {
    }

    std::uint32_t Start(std::uint32_t glyph) const { return Offset(glyph); }
    std::uint32_t End(std::uint32_t glyph) const { return Offset(glyph + 1); }
    bool Holds(std::uint32_t glyph) const { return glyph < m_count; }

private:
    std::uint32_t Offset(std::uint32_t index) const
    {
        // Short offsets are stored halved, so 2 * U16 gives the byte offset: a stored 0x0120 means
        // byte 0x0240.
        return m_long ? m_loca.U32(4 * static_cast<std::size_t>(index))
                      : 2 * m_loca.U16(2 * static_cast<std::size_t>(index));
    }

    const TableView& m_loca;
    bool m_long;
    std::uint32_t m_count;
};

// The glyphs a composite outline at `at` in 'glyf' is made of.
void AddComponents(const TableView& glyf, std::uint32_t at, std::uint32_t end, std::vector<std::uint32_t>& found)
{
    constexpr std::uint32_t kWordArguments = 0x0001, kScale = 0x0008, kMoreComponents = 0x0020, kXYScale = 0x0040,
                            kTwoByTwo = 0x0080;
    // Each component record is flags, glyph index, two arguments of one or two bytes each, then an
    // optional transform of one, two or four 2.14 values; for flags 0x0021 (word arguments, more
    // to follow) the record is 8 bytes.
    std::size_t pos = at + 10;  // past the outline's header
    for (;;) {
        if (pos + 4 > end)
            return;
        const std::uint32_t flags = glyf.U16(pos);
        found.push_back(glyf.U16(pos + 2));
        pos += 4 + ((flags & kWordArguments) ? 4 : 2);
        if (flags & kScale)
            pos += 2;
        else if (flags & kXYScale)
            pos += 4;
        else if (flags & kTwoByTwo)
            pos += 8;
        if (!(flags & kMoreComponents))
            return;
    }
}

// `glyphs` with .notdef and every glyph a composite among them is made of.
std::set<std::uint32_t> Closure(const TableView& glyf, const GlyphLocations& locations,
                                const std::vector<std::uint16_t>& glyphs)
{
    std::set<std::uint32_t> kept;
    std::vector<std::uint32_t> pending(glyphs.begin(), glyphs.end());
    pending.push_back(0);
    while (!pending.empty()) {
        const std::uint32_t glyph = pending.back();
        pending.pop_back();
        // insert reports a glyph already kept, so each glyph is expanded once and components that
        // refer back to each other still end the loop; indices the font does not hold are dropped.
        if (!locations.Holds(glyph) || !kept.insert(glyph).second)
            continue;
        const std::uint32_t start = locations.Start(glyph), end = locations.End(glyph);
        // A negative contour count marks a composite outline; empty outlines and ranges past glyf
        // are not read.
        if (end > start && end <= glyf.Size() && static_cast<std::int16_t>(glyf.U16(start)) < 0)
            AddComponents(glyf, start, end, pending);
    }
    return kept;
}

}  // namespace

std::string CutTrueTypeKeepingGlyphIds(hb_face_t* face, const std::vector<std::uint16_t>& glyphs)
{
    const TableView head(face, "head"), hhea(face, "hhea"), maxp(face, "maxp"), hmtx(face, "hmtx"), loca(face, "loca"),
        glyf(face, "glyf"), os2(face, "OS/2"), name(face, "name");
    const std::uint32_t glyphCount = maxp.U16(4);
    const bool longOffsets = head.U16(50) == 1;
    // The sizes cover the fields read below: head through byte 51, hhea through 35, maxp through
    // 5, and loca one entry per glyph plus the final end offset.
    if (glyf.Size() == 0 || head.Size() < 54 || hhea.Size() < 36 || maxp.Size() < 6 ||
        loca.Size() < (longOffsets ? 4u : 2u) * (glyphCount + 1))
        return {};
    const GlyphLocations locations(loca, longOffsets, glyphCount);
    const std::set<std::uint32_t> kept = Closure(glyf, locations, glyphs);
    // For kept glyphs {0, 5, 17} count is 18: glyphs 1 to 4 and 6 to 16 get empty outlines and
    // zero metrics, which keeps glyph 17 at its index.
    const std::uint32_t count = *kept.rbegin() + 1;  // glyphs past the last kept one are left out

    std::string newGlyf, newLoca, newHmtx;
    // At least 1, so metrics - 1 below never wraps for a font stating no metrics.
    const std::uint32_t metrics = std::max<std::uint32_t>(hhea.U16(34), 1);
    for (std::uint32_t glyph = 0; glyph < count; ++glyph) {
        AppendBig32(newLoca, static_cast<std::uint32_t>(newGlyf.size()));
        const bool keep = kept.count(glyph) > 0;
        if (keep) {
            const std::uint32_t start = locations.Start(glyph), end = locations.End(glyph);
            if (end > start)
                newGlyf += glyf.Bytes(start, end - start);
            // Pads each outline to four bytes so every loca offset stays aligned.
            newGlyf.append((4 - newGlyf.size() % 4) % 4, '\0');
        }
        // Every glyph gets a full metric, so the count of metrics is simply the count of glyphs.
        const std::uint32_t metric = std::min(glyph, metrics - 1);
        AppendBig16(newHmtx, keep ? hmtx.U16(4 * metric) : 0);
        // A glyph past the last full metric takes the last advance and its own side bearing from
        // the array after the metrics: with 3 metrics, glyph 5 reads its advance at byte 8 and its
        // bearing at byte 12 + 2 * 2 = 16.
        AppendBig16(newHmtx,
                    keep ? hmtx.U16(glyph < metrics ? 4 * glyph + 2 : 4 * metrics + 2 * (glyph - metrics)) : 0);
    }
    // The closing offset marks the end of the last outline, giving loca count + 1 entries.
    AppendBig32(newLoca, static_cast<std::uint32_t>(newGlyf.size()));

    std::string newHead = head.Bytes(0, head.Size());
    PutBig16At(newHead, 8, 0);  // the whole file's checksum adjustment, not needed by a reader
    PutBig16At(newHead, 10, 0);
    PutBig16At(newHead, 50, 1);  // long offsets in 'loca'
    std::string newHhea = hhea.Bytes(0, hhea.Size());
    PutBig16At(newHhea, 34, count);
    std::string newMaxp = maxp.Bytes(0, maxp.Size());
    PutBig16At(newMaxp, 4, count);

    const std::map<std::uint32_t, std::string> tables{{FontTag("head"), newHead},
                                                      {FontTag("hhea"), newHhea},
                                                      {FontTag("maxp"), newMaxp},
                                                      {FontTag("hmtx"), newHmtx},
                                                      {FontTag("loca"), newLoca},
                                                      {FontTag("glyf"), newGlyf},
                                                      {FontTag("OS/2"), os2.Bytes(0, os2.Size())},
                                                      {FontTag("name"), name.Bytes(0, name.Size())}};
    // Tables not listed here, cmap and post among them, are left out; an OS/2 or name table the
    // face lacks comes back empty and AssembleSfnt skips it.
    return AssembleSfnt(tables, false);
}
