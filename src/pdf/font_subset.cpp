#include "pdf/font_subset.h"

#include "pdf/glyf_subset.h"

#include <hb-subset.h>

namespace {

// Tables a PDF reader never looks at: layout (the pages hold shaped glyphs), vertical metrics
// (glyphs are turned, not set vertically), hinting, bitmaps, and the character map and glyph names
// (pages name glyphs by index, the ToUnicode map gives their characters). Dropping the layout
// tables also spares the subsetter following every substitution from the glyphs kept.
const char* const kUnread[] = {"GSUB", "GPOS", "GDEF", "BASE", "JSTF", "MATH", "kern", "vhea", "vmtx", "VORG", "gasp",
                               "hdmx", "VDMX", "LTSH", "cvt ", "fpgm", "prep", "EBDT", "EBLC", "EBSC", "CBDT", "CBLC",
                               "sbix", "SVG ", "DSIG", "meta", "PCLT", "morx", "mort", "feat", "cmap", "post"};

void DropUnreadTables(hb_subset_input_t* input)
{
    hb_set_t* dropped = hb_subset_input_set(input, HB_SUBSET_SETS_DROP_TABLE_TAG);
    for (const char* tag : kUnread)
        hb_set_add(dropped, hb_tag_from_string(tag, 4));
}

}  // namespace

std::string SubsetKeepingGlyphIds(hb_face_t* face, const std::vector<std::uint16_t>& glyphs)
{
    const std::string trueType = CutTrueTypeKeepingGlyphIds(face, glyphs);
    if (!trueType.empty())
        return trueType;
    hb_subset_input_t* input = hb_subset_input_create_or_fail();
    if (!input)
        return {};
    hb_set_t* kept = hb_subset_input_glyph_set(input);
    hb_set_add(kept, 0);
    for (std::uint16_t glyph : glyphs)
        hb_set_add(kept, glyph);
    hb_subset_input_set_flags(input, HB_SUBSET_FLAGS_RETAIN_GIDS | HB_SUBSET_FLAGS_NO_HINTING);
    DropUnreadTables(input);
    std::string subset;
    if (hb_face_t* cut = hb_subset_or_fail(face, input)) {
        hb_blob_t* data = hb_face_reference_blob(cut);
        unsigned length = 0;
        const char* bytes = hb_blob_get_data(data, &length);
        subset.assign(bytes ? bytes : "", bytes ? length : 0);
        hb_blob_destroy(data);
        hb_face_destroy(cut);
    }
    hb_subset_input_destroy(input);
    return subset;
}
