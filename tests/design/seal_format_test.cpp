/*
 * Tests the current design state. UseFormat copies a catalog sheet into the record, so later edits
 * stay in the design. ClearDesign resets stickers and settings, IsModified and SetModified keep
 * one flag per kind, and text colour ids map to colour values and back.
 */
#include "design/design_value.h"
#include "design/seal_format.h"

#include <gtest/gtest.h>

namespace {

// A two-sticker Orvanel sheet with one placed rectangle, so a changed left edge can be told apart
// from the catalog's 0.
CSealData2 OrvanelSheet()
{
    CSealData2 r;
    r.m_strCode = "M100AA00";
    r.m_nCols = 2;
    r.m_nRows = 1;
    r.m_pieces.resize(2);
    r.m_pieces[0].m_rcPiece = Rect{0, 0, 100, 50};
    return r;
}

class DesignStateTest : public ::testing::Test {
protected:
    // The catalog holds that sheet as its only entry.
    SealCatalog m_catalog{OrvanelSheet()};
    Design m_design;
};

TEST_F(DesignStateTest, CatalogEntryAndCurrentRecordStayIndependent)
{
    UseFormat(m_design, m_catalog[0]);
    m_design.orvanel.m_pieces[0].m_strText = "edited";
    m_design.orvanel.m_pieces[0].m_rcPiece.left = 77;
    EXPECT_EQ(AsOrvanel(m_catalog[0]).m_pieces[0].m_strText, "");

    // Using the same entry again overwrites the edits with the catalog's values.
    UseFormat(m_design, m_catalog[0]);
    EXPECT_EQ(m_design.orvanel.m_pieces[0].m_strText, "");
    EXPECT_EQ(m_design.orvanel.m_pieces[0].m_rcPiece.left, 0);
}

TEST_F(DesignStateTest, ResetDesignGivesTheSameCleanDesignEveryTime)
{
    UseFormat(m_design, m_catalog[0]);
    CSealData2& r = m_design.orvanel;
    r.m_bFrame = 1;
    r.m_crFrame = 0x0000FF;
    SealPiece& p = r.m_pieces[1];
    p.m_strText = "x";
    p.m_nSize = 120;
    p.m_nTextColour = 105;
    p.m_crFrame = 0xFF0000;
    p.m_nAlignH = 1;
    p.m_lines = {"x"};
    p.m_bOverflow = 1;
    m_design.settings[kSettingTextColour] = 110;
    m_design.settings[kSettingBold] = 1;
    m_design.settings[kSettingJapaneseFace] = 2;
    m_design.settings[kSettingLatinFace] = 3;
    m_design.settings[kSettingLatinSample] = 1;
    m_design.settings[kSettingLayoutMode] = 187;
    m_design.otherFace = "IPAexGothic";
    EXPECT_TRUE(r.HasAnyText());

    // ClearDesign resets texts, sizes, colours, frames, alignment, wrapped lines and overflow. It
    // also resets every setting checked here except the layout mode.
    ClearDesign(m_design);
    EXPECT_EQ(r.m_bFrame, 0);
    EXPECT_EQ(r.m_crFrame, 0xFFFFFFu);
    EXPECT_EQ(p.m_strText, "");
    EXPECT_EQ(p.m_nSize, -1);
    EXPECT_EQ(p.m_nTextColour, kNoTextColour);
    EXPECT_EQ(p.m_crFrame, kNoFrameColour);
    EXPECT_EQ(p.m_nAlignH, 0);
    EXPECT_TRUE(p.m_lines.empty());
    EXPECT_EQ(p.m_bOverflow, 0);
    EXPECT_EQ(p.m_rcPiece, Rect{});  // rectangles stay
    EXPECT_FALSE(r.HasAnyText());
    // The reset settings match the defaults checked in the next test: text colour 102, bold 0,
    // Latin face 1.
    EXPECT_EQ(m_design.settings[kSettingTextColour], 102);
    EXPECT_EQ(m_design.settings[kSettingBold], 0);
    EXPECT_EQ(m_design.settings[kSettingJapaneseFace], 0);
    EXPECT_EQ(m_design.settings[kSettingLatinFace], 1);
    EXPECT_EQ(m_design.settings[kSettingLatinSample], 0);
    EXPECT_EQ(m_design.settings[kSettingLayoutMode], 187);  // left to the selection page
    EXPECT_EQ(m_design.otherFace, "");
}

TEST_F(DesignStateTest, SettingsDefaultsAndModifiedFlagPerKind)
{
    const std::array<int, 9> defaults = {137, 161, 144, 102, 0, 0, 1, 0, 152};
    for (std::size_t i = 0; i < defaults.size(); ++i)
        EXPECT_EQ(m_design.settings[i], defaults[i]) << i;

    m_design.zolvi.m_bModified = 1;
    EXPECT_TRUE(IsModified(m_design, kKindZolvi));
    EXPECT_FALSE(IsModified(m_design, kKindOrvanel));
    // kKindNone has no flag of its own: it reads as unmodified, even after SetModified with true.
    EXPECT_FALSE(IsModified(m_design, kKindNone));

    SetModified(m_design, kKindOrvanel, true);
    SetModified(m_design, kKindZolvi, false);
    SetModified(m_design, kKindNone, true);
    EXPECT_TRUE(IsModified(m_design, kKindOrvanel));
    EXPECT_FALSE(IsModified(m_design, kKindZolvi));
    EXPECT_FALSE(IsModified(m_design, kKindNone));
}

TEST(TextColours, IdsAndValuesMapBothWays)
{
    // Ids 102 to 118 map to colour values, and 119 lies outside that range and gives -1. A colour
    // value with no id maps to kNoTextColour.
    EXPECT_EQ(TextColourValue(102), 0x000000);
    EXPECT_EQ(TextColourValue(103), 0x0000ff);
    EXPECT_EQ(TextColourValue(118), 0xfffffe);
    EXPECT_EQ(TextColourValue(119), -1);
    EXPECT_EQ(TextColourId(0xbb0000), 117);
    EXPECT_EQ(TextColourId(0x123456), kNoTextColour);
    // Every id from 102 to 118 survives the round trip, so all 17 colour values are different.
    for (int id = 102; id <= 118; ++id)
        EXPECT_EQ(TextColourId(static_cast<unsigned long>(TextColourValue(id))), id);
}

}  // namespace
