// What the text pages' commands do to a design's stickers: which record is current, shown and
// chosen by a click on the map, the copy to all stickers and clearing them.
#include "design/sticker_edits.h"

#include <gtest/gtest.h>

namespace {

// Gives every field a value built from the index, so two stickers differ in each setting and a
// copied value shows its source; for i = 3 that is "text3", size 103, colour 105, horizontal
// alignment 3 % 3 - 1 = -1, vertical 4 % 3 - 1 = 0 and text rectangle {3, 3, 13, 13}.
std::vector<SealPiece> NumberedPieces(int count)
{
    std::vector<SealPiece> pieces(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        SealPiece& piece = pieces[static_cast<std::size_t>(i)];
        piece.m_strText = "text" + std::to_string(i);
        piece.m_nSize = 100 + i;
        piece.m_nTextColour = 102 + i;
        piece.m_nSpare = i;
        piece.m_crFrame = static_cast<std::uint32_t>(i);
        piece.m_nAlignH = i % 3 - 1;
        piece.m_nAlignV = (i + 1) % 3 - 1;
        // Only sticker 3 carries the flag, so elsewhere it appears only after a copy from 3.
        piece.m_bOverflow = i == 3 ? -1 : 0;
        piece.m_rcText = Rect{i, i, i + 10, i + 10};
    }
    return pieces;
}

// Compares every setting with the record it should come from, but the text rectangle with the
// sticker's own index, because a copy keeps each sticker's place; SCOPED_TRACE names the sticker
// on a failure.
void ExpectDesignOf(const SealPiece& piece, const SealPiece& from, int index)
{
    SCOPED_TRACE(index);
    EXPECT_EQ(piece.m_strText, from.m_strText);
    EXPECT_EQ(piece.m_nSize, from.m_nSize);
    EXPECT_EQ(piece.m_nTextColour, from.m_nTextColour);
    EXPECT_EQ(piece.m_nSpare, from.m_nSpare);
    EXPECT_EQ(piece.m_crFrame, from.m_crFrame);
    EXPECT_EQ(piece.m_nAlignH, from.m_nAlignH);
    EXPECT_EQ(piece.m_nAlignV, from.m_nAlignV);
    EXPECT_EQ(piece.m_bOverflow, from.m_bOverflow);
    EXPECT_EQ(piece.m_rcText, (Rect{index, index, index + 10, index + 10})) << "the places stay";
}

TEST(CopyToAll, GivesEveryStickerTheChosenOnesSettings)
{
    std::vector<SealPiece> pieces = NumberedPieces(5);
    // Taken before the copy, so the expectation is sticker 3's original settings; sticker 3 is
    // checked too and must come out the same.
    const SealPiece chosen = pieces[3];
    CopyPieceToAll(pieces, 3);
    for (int i = 0; i < 5; ++i)
        ExpectDesignOf(pieces[static_cast<std::size_t>(i)], chosen, i);
}

TEST(CopyToAll, TwoTextLayoutsCopyTheFrontAndBackPartsFromAnOddRecord)
{
    std::vector<SealPiece> pieces = NumberedPieces(8);
    const SealPiece front = pieces[2];
    const SealPiece back = pieces[3];
    // With layout mode 145 and record 3, the pair of records 2 and 3 is the source: even stickers
    // get record 2's settings, odd ones record 3's.
    CopyZolviToAll(pieces, 3, 145);
    for (int i = 0; i < 8; ++i)
        ExpectDesignOf(pieces[static_cast<std::size_t>(i)], i % 2 ? back : front, i);
}

TEST(CopyToAll, SameTextLayoutsCopyTheFrontToBothPartsAndOtherLayoutsNothing)
{
    std::vector<SealPiece> pieces = NumberedPieces(6);
    const SealPiece front = pieces[4];
    // With layout mode 146, record 4's settings reach all six stickers, odd ones included.
    CopyZolviToAll(pieces, 4, 146);
    for (int i = 0; i < 6; ++i)
        ExpectDesignOf(pieces[static_cast<std::size_t>(i)], front, i);

    std::vector<SealPiece> untouched = NumberedPieces(6);
    // Mode 187 is neither two-text layout, so sticker 0 keeps its own text.
    CopyZolviToAll(untouched, 4, 187);
    EXPECT_EQ(untouched[0].m_strText, "text0");
}

// Each case sets one current index on both sheets; shown and chosen are expected record indexes,
// -1 for none.
struct RecordCase {
    const char* name;
    int kind;
    int layoutMode;
    int current;
    int shown;  // -1: none
    int hit;
    int chosen;
};

TEST(StickerRecords, CurrentShownAndChosenByAClickFollowTheKindAndTheLayout)
{
    // In mode 146 current 3 shows record 2 and a click on 5 chooses 4; index 9 of eight stickers
    // gives no current or shown sticker, yet a click on 2 still chooses 2; a hit of -1 chooses
    // nothing.
    const RecordCase cases[] = {
        {"orvanel", kKindOrvanel, 187, 3, 3, 5, 5},
        {"zolvi, a text on each part", kKindZolvi, 145, 3, 3, 5, 5},
        {"zolvi, the same text on both parts", kKindZolvi, 146, 3, 2, 5, 4},
        {"current out of range", kKindOrvanel, 187, 9, -1, 2, 2},
        {"no hit", kKindZolvi, 146, 0, 0, -1, -1},
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.name);
        Design design;
        design.settings[kSettingLayoutMode] = c.layoutMode;
        // Both sheets hold equal stickers, so only the kind decides which sheet the returned
        // pointers point into.
        for (SealDataCommon* sheet :
             {static_cast<SealDataCommon*>(&design.orvanel), static_cast<SealDataCommon*>(&design.zolvi)}) {
            sheet->m_pieces = NumberedPieces(8);
            sheet->m_nCurPiece = c.current;
        }
        SealPiece* current = CurrentSticker(design, c.kind);
        SealPiece* shown = ShownSticker(design, c.kind);
        const std::vector<SealPiece>& pieces = *PiecesIn(design, c.kind);
        EXPECT_EQ(current, c.current < 8 ? &pieces[static_cast<std::size_t>(c.current)] : nullptr);
        EXPECT_EQ(shown, c.shown >= 0 ? &pieces[static_cast<std::size_t>(c.shown)] : nullptr);
        EXPECT_EQ(RecordChosenByHit(design, c.kind, c.hit), c.chosen);
    }
    Design none;
    EXPECT_EQ(CurrentSticker(none, kKindNone), nullptr);
    EXPECT_EQ(ShownSticker(none, kKindNone), nullptr);
}

TEST(StickerRecords, CopyAndClearWorkOnTheDesignOfTheirKindAlone)
{
    Design design;
    design.settings[kSettingLayoutMode] = 146;
    design.orvanel.m_pieces = NumberedPieces(4);
    design.orvanel.m_nCurPiece = 1;
    design.zolvi.m_pieces = NumberedPieces(4);
    design.zolvi.m_nCurPiece = 2;

    // Record 2 is current and even, so in mode 146 its text reaches all four zolvi stickers while
    // the orvanel sheet keeps its own.
    CopyCurrentToAll(design, kKindZolvi);
    for (const SealPiece& piece : design.zolvi.m_pieces)
        EXPECT_EQ(piece.m_strText, "text2");
    EXPECT_EQ(design.orvanel.m_pieces[0].m_strText, "text0");

    // Clearing empties only the orvanel texts and keeps each sticker's text rectangle.
    ClearAllStickers(design, kKindOrvanel);
    for (const SealPiece& piece : design.orvanel.m_pieces)
        EXPECT_EQ(piece.m_strText, "");
    EXPECT_EQ(design.zolvi.m_pieces[3].m_strText, "text2");
    EXPECT_EQ(design.orvanel.m_pieces[2].m_rcText, (Rect{2, 2, 12, 12})) << "the places stay";
}

}  // namespace
