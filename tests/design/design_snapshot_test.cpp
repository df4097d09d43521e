/*
 * Checks the change records of a design. TakeChange compares the design with a base snapshot and
 * returns the stickers and the look that differ. It then moves the base up to the design, so a
 * second call with no edit in between gives an empty change. ApplyBefore and ApplyAfter set both
 * the design and the base to one side of a change. MergeChange joins a later change onto an
 * earlier one.
 */
#include "design/design_snapshot.h"
#include "design/design_value.h"

#include <gtest/gtest.h>

namespace {

class DesignSnapshotTest : public ::testing::Test {
protected:
    // The 40 stickers are made before the base is taken, so design and base start equal and the
    // first TakeChange of each test finds nothing.
    void SetUp() override
    {
        m_design.zolvi.m_pieces.resize(40);
        m_base = TakeSnapshot(m_design, kKindZolvi);
    }
    SealPiece& Piece(int index) { return m_design.zolvi.m_pieces[static_cast<std::size_t>(index)]; }

    Design m_design;
    DesignSnapshot m_base;
};

TEST_F(DesignSnapshotTest, AChangeKeepsOnlyTheStickersAndLookItChanged)
{
    EXPECT_TRUE(TakeChange(m_design, m_base).Empty());
    Piece(7).m_strText = "seven";
    Piece(30).m_nSize = 120;
    const DesignChange change = TakeChange(m_design, m_base);
    // Only stickers 7 and 30 differ, so two entries come back in index order, each with its before
    // and after values. No setting changed, so look stays empty.
    ASSERT_EQ(change.pieces.size(), 2u);
    EXPECT_EQ(change.pieces[0].index, 7);
    EXPECT_EQ(change.pieces[0].before.text, "");
    EXPECT_EQ(change.pieces[0].after.text, "seven");
    EXPECT_EQ(change.pieces[1].after.size, 120);
    EXPECT_FALSE(change.look);
    EXPECT_TRUE(TakeChange(m_design, m_base).Empty()) << "the base follows the design";

    // Settings and offsets go into look, not into pieces. Its before still holds the base's offset
    // of 0.
    m_design.settings[kSettingBold] = 1;
    m_design.offsets.dx = 50;
    const DesignChange look = TakeChange(m_design, m_base);
    ASSERT_TRUE(look.look);
    EXPECT_TRUE(look.pieces.empty());
    EXPECT_EQ(look.look->before.offsets.dx, 0);
    EXPECT_EQ(look.look->after.settings, m_design.settings);
}

TEST_F(DesignSnapshotTest, ApplyingPutsTheDesignAndTheBaseBackAndForth)
{
    Piece(3).m_strText = "three";
    Piece(3).m_nAlignH = 1;
    m_design.zolvi.m_bFrame = 1;
    m_design.otherFace = "face";
    const DesignChange change = TakeChange(m_design, m_base);
    // ApplyBefore also sets the base to the design, which is why a TakeChange right after it is
    // empty. The same holds for ApplyAfter.
    ApplyBefore(m_design, change, m_base);
    EXPECT_EQ(Piece(3).m_strText, "");
    EXPECT_EQ(Piece(3).m_nAlignH, 0);
    EXPECT_EQ(m_design.zolvi.m_bFrame, 0);
    EXPECT_EQ(m_design.otherFace, "");
    EXPECT_TRUE(TakeChange(m_design, m_base).Empty());
    ApplyAfter(m_design, change, m_base);
    EXPECT_EQ(Piece(3).m_strText, "three");
    EXPECT_EQ(m_design.otherFace, "face");
    EXPECT_TRUE(TakeChange(m_design, m_base).Empty());
}

// Merged steps go from the first one's before to the last one's after, stickers kept in order.
TEST_F(DesignSnapshotTest, MergingJoinsTwoChangesIntoOne)
{
    Piece(5).m_strText = "a";
    DesignChange first = TakeChange(m_design, m_base);
    Piece(5).m_strText = "ab";
    Piece(2).m_nSize = 90;
    m_design.settings[kSettingLayoutMode] = 145;
    // Sticker 5 changed in both steps and sticker 2 only in the second. The merge keeps one entry
    // for each, and sticker 5 gets the first step's before and the second step's after.
    MergeChange(first, TakeChange(m_design, m_base));
    ASSERT_EQ(first.pieces.size(), 2u);
    EXPECT_EQ(first.pieces[0].index, 2);
    EXPECT_EQ(first.pieces[1].index, 5);
    EXPECT_EQ(first.pieces[1].before.text, "");
    EXPECT_EQ(first.pieces[1].after.text, "ab");
    ASSERT_TRUE(first.look);
    ApplyBefore(m_design, first, m_base);
    EXPECT_EQ(Piece(5).m_strText, "");
    // A fresh sticker has size -1, so sticker 2's before came from the base.
    EXPECT_EQ(Piece(2).m_nSize, -1);
    EXPECT_NE(m_design.settings[kSettingLayoutMode], 145);
}

// A later change that takes back what the earlier one did leaves nothing of it.
TEST_F(DesignSnapshotTest, MergingAChangeTakenBackLeavesOnlyWhatStillDiffers)
{
    const int layout = m_design.settings[kSettingLayoutMode];
    Piece(2).m_nSize = 140;
    Piece(4).m_strText = "x";
    m_design.settings[kSettingLayoutMode] = 145;
    DesignChange change = TakeChange(m_design, m_base);
    // Sticker 2 and the layout mode go back to their base values, so the merge drops them and the
    // look, and sticker 4 alone still differs.
    Piece(2).m_nSize = -1;
    m_design.settings[kSettingLayoutMode] = layout;
    MergeChange(change, TakeChange(m_design, m_base));
    EXPECT_FALSE(change.look);
    ASSERT_EQ(change.pieces.size(), 1u);
    EXPECT_EQ(change.pieces[0].index, 4);

    Piece(4).m_strText = "";
    MergeChange(change, TakeChange(m_design, m_base));
    EXPECT_TRUE(change.Empty());
}

}  // namespace
