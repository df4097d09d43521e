/*
 * Builds the text of a ToUnicode CMap. It writes a fixed header that declares one two-byte code
 * space, then the glyph/character pairs in bfchar blocks of at most kBlock entries, then a fixed
 * trailer. Each glyph code is written as four hex digits and each character as UTF-16 hex.
 */
#include "pdf/to_unicode.h"

#include "pdf/pdf_number.h"

#include <algorithm>

namespace {

// A bfchar block holds at most 100 entries.
constexpr std::size_t kBlock = 100;

void AppendUtf16(std::string& out, char32_t character)
{
    if (character < 0x10000) {
        AppendHex4(out, static_cast<unsigned>(character));
        return;
    }
    // A character above the BMP becomes a surrogate pair. For example, U+1F600 gives above =
    // 0xF600, so the high unit is 0xD800 + 0x3D = D83D and the low unit is 0xDC00 + 0x200 = DE00.
    const char32_t above = character - 0x10000;
    AppendHex4(out, static_cast<unsigned>(0xD800 + (above >> 10)));
    AppendHex4(out, static_cast<unsigned>(0xDC00 + (above & 0x3FF)));
}

}  // namespace

std::string ToUnicodeCMap(const std::vector<std::pair<std::uint16_t, char32_t>>& glyphs)
{
    std::string cmap = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                       "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                       "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                       "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    // With 250 glyphs the blocks hold 100, 100 and 50 entries; an empty list writes only the
    // header and trailer.
    for (std::size_t first = 0; first < glyphs.size(); first += kBlock) {
        const std::size_t end = std::min(glyphs.size(), first + kBlock);
        cmap += std::to_string(end - first) + " beginbfchar\n";
        for (std::size_t i = first; i < end; ++i) {
            cmap += '<';
            AppendHex4(cmap, glyphs[i].first);
            cmap += "> <";
            AppendUtf16(cmap, glyphs[i].second);
            cmap += ">\n";
        }
        cmap += "endbfchar\n";
    }
    cmap += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    return cmap;
}
