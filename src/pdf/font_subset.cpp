#include "pdf/font_subset.h"

#include <hb-subset.h>

std::string SubsetKeepingGlyphIds(const std::string& font, const std::vector<std::uint16_t>& glyphs)
{
    hb_blob_t* blob =
        hb_blob_create(font.data(), static_cast<unsigned>(font.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, 0);
    hb_blob_destroy(blob);
    hb_subset_input_t* input = hb_subset_input_create_or_fail();
    std::string subset;
    if (input) {
        hb_set_t* kept = hb_subset_input_glyph_set(input);
        hb_set_add(kept, 0);
        for (std::uint16_t glyph : glyphs)
            hb_set_add(kept, glyph);
        hb_subset_input_set_flags(input, HB_SUBSET_FLAGS_RETAIN_GIDS | HB_SUBSET_FLAGS_NO_HINTING);
        if (hb_face_t* cut = hb_subset_or_fail(face, input)) {
            hb_blob_t* data = hb_face_reference_blob(cut);
            unsigned length = 0;
            const char* bytes = hb_blob_get_data(data, &length);
            subset.assign(bytes ? bytes : "", bytes ? length : 0);
            hb_blob_destroy(data);
            hb_face_destroy(cut);
        }
        hb_subset_input_destroy(input);
    }
    hb_face_destroy(face);
    return subset;
}
