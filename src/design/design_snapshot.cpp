/*
 * Records and replays the design history's steps for the sheet of one kind. TakeSnapshot captures
 * the sheet-wide look and every sticker's design values. TakeChange compares the design with a
 * base snapshot, returns only what differs, and moves the base forward, so the next call sees only
 * later edits. ApplyBefore and ApplyAfter write one side of a change into both the design and the
 * base, which keeps them equal, so a following TakeChange does not report the undo or redo itself.
 * MergeChange folds back-to-back changes into one and relies on each change's pieces being sorted
 * by index.
 */
#include "design/design_snapshot.h"

#include "design/design_value.h"

#include <algorithm>
#include <tuple>

namespace {

// The frame and frame colour come from the kind's current record; with no record they keep
// SheetLook's defaults, so such a look differs only by settings, other typeface and offsets.
SheetLook LookNow(const Design& design, int kind)
{
    SheetLook look;
    look.settings = design.settings;
    look.otherFace = design.otherFace;
    if (const SealDataCommon* sheet = RecordIn(design, kind)) {
        look.frame = sheet->m_bFrame;
        look.crFrame = sheet->m_crFrame;
    }
    look.offsets = design.offsets;
    return look;
}

// Inverse of LookNow; without a record for the kind the frame values are dropped and the rest is
// still stored.
void StoreLook(const SheetLook& look, Design& design, int kind)
{
    design.settings = look.settings;
    design.otherFace = look.otherFace;
    if (SealDataCommon* sheet = RecordIn(design, kind)) {
        sheet->m_bFrame = look.frame;
        sheet->m_crFrame = look.crFrame;
    }
    design.offsets = look.offsets;
}

// The base is written along with the design so that the two stay equal. A piece index past either
// the record's stickers or the base's is skipped, e.g. a change to sticker 12 on a sheet of 10
// stickers does nothing.
void Apply(Design& design, const DesignChange& change, DesignSnapshot& base, bool after)
{
    if (change.look) {
        base.look = after ? change.look->after : change.look->before;
        StoreLook(base.look, design, base.kind);
    }
    // The look above is applied even when the kind has no stickers.
    std::vector<SealPiece>* pieces = PiecesIn(design, base.kind);
    if (!pieces)
        return;
    for (const PieceChange& piece : change.pieces) {
        const auto index = static_cast<std::size_t>(piece.index);
        if (index >= pieces->size() || index >= base.pieces.size())
            continue;
        base.pieces[index] = after ? piece.after : piece.before;
        StorePieceDesign(base.pieces[index], (*pieces)[index]);
    }
}

}  // namespace

// The brace order must follow PieceDesign's field order: text, size, textColour, spare, crFrame,
// alignH, alignV, overflow.
PieceDesign PieceDesignOf(const SealPiece& piece)
{
    return {piece.m_strText,  piece.m_nSize,   piece.m_nTextColour, piece.m_nSpare,
            piece.m_crFrame,  piece.m_nAlignH, piece.m_nAlignV,     piece.m_bOverflow};
}

void StorePieceDesign(const PieceDesign& design, SealPiece& piece)
{
    piece.m_strText = design.text;
    piece.m_nSize = design.size;
    piece.m_nTextColour = design.textColour;
    piece.m_nSpare = design.spare;
    piece.m_crFrame = design.crFrame;
    piece.m_nAlignH = design.alignH;
    piece.m_nAlignV = design.alignV;
    piece.m_bOverflow = design.overflow;
}

// A field added to PieceDesign must also be added here, in PieceDesignOf and in StorePieceDesign,
// or edits to it are never recorded or restored.
bool PieceDesign::operator==(const PieceDesign& other) const
{
    return std::tie(text, size, textColour, spare, crFrame, alignH, alignV, overflow)
           == std::tie(other.text, other.size, other.textColour, other.spare, other.crFrame, other.alignH,
                       other.alignV, other.overflow);
}

bool SheetLook::operator==(const SheetLook& other) const
{
    return std::tie(settings, otherFace, frame, crFrame, offsets.dx, offsets.dy)
           == std::tie(other.settings, other.otherFace, other.frame, other.crFrame, other.offsets.dx,
                       other.offsets.dy);
}

DesignSnapshot TakeSnapshot(const Design& design, int kind)
{
    DesignSnapshot snapshot;
    snapshot.kind = kind;
    snapshot.look = LookNow(design, kind);
    if (const std::vector<SealPiece>* pieces = PiecesIn(design, kind))
        for (const SealPiece& piece : *pieces)
            snapshot.pieces.push_back(PieceDesignOf(piece));
    return snapshot;
}

// The base's look is replaced only when it differs, so an unchanged look costs no copy.
DesignChange TakeChange(const Design& design, DesignSnapshot& base)
{
    DesignChange change;
    SheetLook look = LookNow(design, base.kind);
    if (look != base.look) {
        change.look = LookChange{base.look, look};
        base.look = std::move(look);
    }
    const std::vector<SealPiece>* pieces = PiecesIn(design, base.kind);
    if (!pieces)
        return change;
    // A record read anew (another sheet) has other stickers: the base follows it.
    base.pieces.resize(pieces->size());
    // E.g. a base of 10 stickers and a record of 12 gives stickers 10 and 11 default base values,
    // so they count as changed unless they hold exactly the defaults.
    for (std::size_t i = 0; i < pieces->size(); ++i) {
        PieceDesign now = PieceDesignOf((*pieces)[i]);
        if (now == base.pieces[i])
            continue;
        // Pushed in rising index order, which the lower_bound in MergeChange depends on.
        change.pieces.push_back({static_cast<int>(i), base.pieces[i], now});
        base.pieces[i] = std::move(now);
    }
    return change;
}

void ApplyBefore(Design& design, const DesignChange& change, DesignSnapshot& base)
{
    Apply(design, change, base, false);
}

void ApplyAfter(Design& design, const DesignChange& change, DesignSnapshot& base) { Apply(design, change, base, true); }

// Keeps earlier's before values and takes later's after values.
void MergeChange(DesignChange& earlier, const DesignChange& later)
{
    if (later.look) {
        if (earlier.look)
            earlier.look->after = later.look->after;
        else
            earlier.look = later.look;
    }
    for (const PieceChange& piece : later.pieces) {
        // Binary search over the index-ordered pieces; inserting at `found` keeps the order, e.g.
        // with earlier holding 2 and 7, a later 5 goes between them.
        auto found = std::lower_bound(earlier.pieces.begin(), earlier.pieces.end(), piece.index,
                                      [](const PieceChange& held, int index) { return held.index < index; });
        if (found != earlier.pieces.end() && found->index == piece.index)
            found->after = piece.after;
        else
            earlier.pieces.insert(found, piece);
    }
    // What the later change took back is no change at all.
    if (earlier.look && earlier.look->before == earlier.look->after)
        earlier.look.reset();
    // A sticker changed from A to B and back to A drops out, so the merged change can end up
    // Empty().
    earlier.pieces.erase(std::remove_if(earlier.pieces.begin(), earlier.pieces.end(),
                                        [](const PieceChange& piece) { return piece.before == piece.after; }),
                         earlier.pieces.end());
}
