// Fonts put together from their tables and cut to the glyphs used: every glyph kept keeps its
// index and its outline, whatever the outlines are.
#include "font_file.h"

#include "pdf/font_subset.h"
#include "pdf/sfnt.h"

#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

// One case of the cut test: a font file, whether its outlines are CFF rather than glyf and loca,
// the PostScript name its name table holds, a character whose glyph the subset keeps and one whose
// glyph it drops.
struct Outlines {
    const char* file;
    bool cff;
    const char* postScriptName;
    char32_t kept;
    char32_t dropped;
};
// The second Liberation case keeps a glyph built from other glyphs, so its extents in the cut only
// match the original when the glyphs it is made of come along too.
const Outlines kFonts[] = {{kLiberationSans, false, "LiberationSans", U'A', U'B'},
                           {kLiberationSans, false, "LiberationSans", U'\u00C1', U'B'},  // "Á": A and an accent
                           {kIpaGothic, false, "IPAGothic", U'\u6F22', U'\u5B57'},
                           {kNotoSansCjk, true, "NotoSansCJKjp-Regular", U'\u6F22', U'\u5B57'}};

// Copies out of `face` the tables the assembled file is made of, keyed by their four-byte tags; a
// CFF font contributes its CFF table and a TrueType one glyf and loca, so only one kind of outline
// goes in.
std::map<std::uint32_t, std::string> TablesOf(hb_face_t* face, bool cff)
{
    std::map<std::uint32_t, std::string> tables;
    for (const char* tag : {"head", "hhea", "hmtx", "maxp", "OS/2", "name", "post"})
        tables[hb_tag_from_string(tag, 4)] = Table(face, hb_tag_from_string(tag, 4));
    for (const char* tag : cff ? std::vector<const char*>{"CFF "} : std::vector<const char*>{"glyf", "loca"})
        tables[hb_tag_from_string(tag, 4)] = Table(face, hb_tag_from_string(tag, 4));
    return tables;
}

// Ink box of `glyph` in font units, through an hb_font made and destroyed here; the fields stay
// zero when HarfBuzz finds no extents, as for a glyph the cut emptied.
hb_glyph_extents_t ExtentsOf(hb_face_t* face, std::uint16_t glyph)
{
    hb_font_t* font = hb_font_create(face);
    hb_glyph_extents_t extents{};
    hb_font_get_glyph_extents(font, glyph, &extents);
    hb_font_destroy(font);
    return extents;
}

bool SameExtents(const hb_glyph_extents_t& a, const hb_glyph_extents_t& b)
{
    return a.x_bearing == b.x_bearing && a.y_bearing == b.y_bearing && a.width == b.width && a.height == b.height;
}

// Assembling the tables must keep the glyph count, the kept glyph's outline and the PostScript
// name; cutting to one glyph must shrink the file below a quarter of its size while keeping glyph
// numbering, so the dropped glyph still has an index but no width.
TEST(FontFile, TablesMakeAFileWhoseGlyphsAreTheFontsAndACutKeepsTheirIndices)
{
    for (const Outlines& f : kFonts) {
        SCOPED_TRACE(::testing::Message() << f.file << " U+" << std::hex << static_cast<unsigned>(f.kept));
        const Face original = OpenFace(f.file);
        // GTEST_SKIP returns from the whole test, so a missing file also skips every case after it
        // in kFonts.
        if (!original)
            GTEST_SKIP() << f.file << " is not installed";
        const std::uint16_t kept = GlyphOf(original.get(), f.kept);
        const std::uint16_t dropped = GlyphOf(original.get(), f.dropped);
        // Glyph 0 is what GlyphOf gives for a character the font does not map, so both characters
        // must be mapped for the checks below to mean anything.
        ASSERT_NE(kept, 0);
        ASSERT_NE(dropped, 0);
        const hb_glyph_extents_t keptExtents = ExtentsOf(original.get(), kept);
        ASSERT_GT(keptExtents.width, 0);

        const std::string assembled = AssembleSfnt(TablesOf(original.get(), f.cff), f.cff);
        const Face whole = FaceOfBytes(assembled);
        EXPECT_EQ(hb_face_get_glyph_count(whole.get()), hb_face_get_glyph_count(original.get()));
        EXPECT_TRUE(SameExtents(ExtentsOf(whole.get(), kept), keptExtents));
        EXPECT_EQ(PostScriptName(Table(whole.get(), hb_tag_from_string("name", 4))), f.postScriptName);

        const std::string subset = SubsetKeepingGlyphIds(whole.get(), {kept});
        ASSERT_FALSE(subset.empty());
        EXPECT_LT(subset.size(), assembled.size() / 4);
        const Face cut = FaceOfBytes(subset);
        // Because indices are kept, the cut counts at least kept + 1 glyphs even though it holds
        // one outline.
        EXPECT_GT(hb_face_get_glyph_count(cut.get()), kept);
        EXPECT_TRUE(SameExtents(ExtentsOf(cut.get(), kept), keptExtents));
        EXPECT_EQ(ExtentsOf(cut.get(), dropped).width, 0);
    }
}

TEST(FontFile, HeadBoxIsTheFontsBoxInFontUnits)
{
    const Face face = OpenFace(kLiberationSans);
    if (!face)
        GTEST_SKIP() << kLiberationSans << " is not installed";
    const FontBox box = HeadBox(Table(face.get(), hb_tag_from_string("head", 4)));
    EXPECT_LT(box.xMin, 0);
    EXPECT_LT(box.yMin, 0);
    EXPECT_GT(box.xMax, 1000);
    EXPECT_GT(box.yMax, 1000);
    // A five-byte string, shorter than a head table, yields a box whose xMax is 0.
    EXPECT_EQ(HeadBox("short").xMax, 0);
}

}  // namespace
