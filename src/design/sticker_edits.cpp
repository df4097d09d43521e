/*
 * Finds the sticker a sheet is editing and copies its design to the other stickers of that sheet,
 * driven by the record's m_nCurPiece. In a Zolvi layout with SameTextPairs, a hit or the current
 * sticker maps to its FrontRecord. Copying follows the layout mode: either one design goes to
 * every sticker, or a front and back pair does.
 */
#include "design/sticker_edits.h"

#include "design/design_snapshot.h"
#include "format/sheet_rules.h"
#include "text/layout_mode.h"

namespace {

// Moves only what PieceDesignOf carries, through StorePieceDesign; the rest of the target record
// stays.
void CopyDesign(const SealPiece& from, SealPiece& to) { StorePieceDesign(PieceDesignOf(from), to); }

bool Valid(const std::vector<SealPiece>& pieces, int index)
{
    return index >= 0 && index < static_cast<int>(pieces.size());
}

// Null for a missing record or for an index out of range, negative ones included.
SealPiece* RecordAt(SealDataCommon* sheet, int index)
{
    if (!sheet || !Valid(sheet->m_pieces, index))
        return nullptr;
    return &sheet->m_pieces[static_cast<std::size_t>(index)];
}

bool SameTextZolvi(const Design& design, int kind)
{
    return kind == kKindZolvi && SameTextPairs(design.settings[kSettingLayoutMode]);
}

}  // namespace

SealPiece* CurrentSticker(Design& design, int kind)
{
    SealDataCommon* sheet = RecordIn(design, kind);
    return sheet ? RecordAt(sheet, sheet->m_nCurPiece) : nullptr;
}

SealPiece* ShownSticker(Design& design, int kind)
{
    if (!SameTextZolvi(design, kind))
        return CurrentSticker(design, kind);
    SealDataCommon* sheet = RecordIn(design, kind);
    // The front of the pair is shown whichever of its two records is current.
    return RecordAt(sheet, FrontRecord(sheet->m_nCurPiece));
}

int RecordChosenByHit(const Design& design, int kind, int hit)
{
    // A negative hit is returned as it is.
    return hit >= 0 && SameTextZolvi(design, kind) ? FrontRecord(hit) : hit;
}

void CopyPieceToAll(std::vector<SealPiece>& pieces, int current)
{
    // An invalid current index copies nothing, and the current sticker itself is skipped.
    if (!Valid(pieces, current))
        return;
    const SealPiece source = pieces[static_cast<std::size_t>(current)];
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (static_cast<int>(i) != current)
            CopyDesign(source, pieces[i]);
}

void CopyPairToAll(std::vector<SealPiece>& pieces, int current)
{
    const int front = FrontRecord(current);
    const int back = BackRecord(current);
    if (!Valid(pieces, front) || !Valid(pieces, back))
        return;
    // Both sources are copied before the loop; every other record takes the back source when
    // IsBackPart says so, and the front one otherwise.
    const SealPiece sources[2] = {pieces[static_cast<std::size_t>(front)], pieces[static_cast<std::size_t>(back)]};
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (static_cast<int>(i) != current)
            CopyDesign(sources[IsBackPart(static_cast<int>(i)) ? 1 : 0], pieces[i]);
}

void CopyZolviToAll(std::vector<SealPiece>& pieces, int current, int layoutMode)
{
    // Layout modes that are neither SameTextPairs nor TwoTextPairs copy nothing.
    if (SameTextPairs(layoutMode))
        CopyPieceToAll(pieces, current);
    else if (TwoTextPairs(layoutMode))
        CopyPairToAll(pieces, current);
}

void CopyCurrentToAll(Design& design, int kind)
{
    SealDataCommon* sheet = RecordIn(design, kind);
    if (!sheet)
        return;
    // Kinds other than Zolvi copy the one current design to all stickers.
    if (kind == kKindZolvi)
        CopyZolviToAll(sheet->m_pieces, sheet->m_nCurPiece, design.settings[kSettingLayoutMode]);
    else
        CopyPieceToAll(sheet->m_pieces, sheet->m_nCurPiece);
}

void ClearAllStickers(Design& design, int kind)
{
    // Any other kind, kKindNone included, clears nothing.
    if (kind == kKindZolvi)
        design.zolvi.ClearPieces();
    else if (kind == kKindOrvanel)
        design.orvanel.ClearPieces();
}
