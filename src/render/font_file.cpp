/*
 * Finds font files through fontconfig. FileOf lists every face of a loaded font's family and opens
 * each with HarfBuzz, comparing its 'head' table byte for byte with the loaded font's, and takes
 * the first match. MatchFontFile asks fontconfig's matcher for the best face for a family, weight
 * and width. Every fontconfig and HarfBuzz object is destroyed in the function that created it.
 */
#include "render/font_file.h"

#include <fontconfig/fontconfig.h>
#include <hb.h>

namespace {

// Fonts of one family share their name; the 'head' table, with its dates and checksum, tells the
// face that was loaded from the others.
bool HeadIs(const char* path, unsigned index, const QByteArray& head)
{
    // A file that cannot be opened simply counts as no match.
    hb_blob_t* file = hb_blob_create_from_file_or_fail(path);
    if (!file)
        return false;
    hb_face_t* face = hb_face_create(file, index);
    hb_blob_t* table = hb_face_reference_table(face, HB_TAG('h', 'e', 'a', 'd'));
    unsigned length = 0;
    const char* data = hb_blob_get_data(table, &length);
    // The length is checked first, so the comparison never reads beyond the table's data.
    const bool same = data && length == static_cast<unsigned>(head.size()) && QByteArray(data, head.size()) == head;
    hb_blob_destroy(table);
    hb_face_destroy(face);
    hb_blob_destroy(file);
    return same;
}

}  // namespace

std::optional<FontFileName> FileOf(const QRawFont& raw)
{
    const QByteArray head = raw.fontTable("head");
    // Without a 'head' table there is nothing to compare, so no file is looked for.
    if (head.isEmpty())
        return std::nullopt;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(raw.familyName().toUtf8().constData()));
    FcObjectSet* wanted = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, wanted);
    std::optional<FontFileName> found;
    // The search stops at the first face whose table matches. Faces without a file are skipped,
    // and a face without an index keeps index 0.
    for (int i = 0; fonts && i < fonts->nfont && !found; ++i) {
        FcChar8* path = nullptr;
        int index = 0;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &path) != FcResultMatch)
            continue;
        FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &index);
        const char* file = reinterpret_cast<const char*>(path);
        if (HeadIs(file, static_cast<unsigned>(index), head))
            found = FontFileName{file, static_cast<unsigned>(index)};
    }
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(wanted);
    FcPatternDestroy(pattern);
    return found;
}

std::optional<FontFileName> MatchFontFile(const QString& family, int weight, int stretch)
{
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.toUtf8().constData()));
    // The weight is converted from the OpenType scale to fontconfig's own scale. The two
    // substitution steps fill in configured and default values, which FcFontMatch needs before it
    // can pick a face.
    FcPatternAddDouble(pattern, FC_WEIGHT, FcWeightFromOpenTypeDouble(weight));
    FcPatternAddInteger(pattern, FC_WIDTH, stretch);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match)
        return std::nullopt;
    std::optional<FontFileName> found;
    FcChar8* path = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
        int index = 0;
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        // The path points into the match's storage, so it is copied into the string before the
        // match is destroyed.
        found = FontFileName{reinterpret_cast<const char*>(path), static_cast<unsigned>(index)};
    }
    FcPatternDestroy(match);
    return found;
}

void ReleaseFontconfig() { FcFini(); }
