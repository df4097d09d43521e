/*
 * Keeps several sheets of sticker designs for each kind. The shown sheet's designs live in the
 * record's pieces, each other sheet is a stored vector of PieceDesign, and the shown sheet's slot
 * is left empty. ShowSheet swaps designs between the record and the store, so readers go through
 * SheetDesign, which picks the right source.
 */
#include "design/design_sheets.h"

#include "design/design_value.h"

#include <algorithm>

namespace {

SheetStore* StoreIn(Design& design, int kind)
{
    if (kind == kKindOrvanel)
        return &design.orvanelSheets;
    if (kind == kKindZolvi)
        return &design.zolviSheets;
    return nullptr;
}

const SheetStore* StoreIn(const Design& design, int kind) { return StoreIn(const_cast<Design&>(design), kind); }

// A fresh store holds the shown sheet's slot only.
void EnsureStarted(SheetStore& store)
{
    // SheetCount already reports 1 for an empty store; this slot lets index 0 be written.
    if (store.sheets.empty())
        store.sheets.resize(1);
}

std::vector<PieceDesign> CurrentPieces(const Design& design, int kind)
{
    std::vector<PieceDesign> out;
    if (const std::vector<SealPiece>* pieces = PiecesIn(design, kind)) {
        out.reserve(pieces->size());
        for (const SealPiece& piece : *pieces)
            out.push_back(PieceDesignOf(piece));
    }
    return out;
}

void PutPieces(Design& design, int kind, const std::vector<PieceDesign>& designs)
{
    std::vector<SealPiece>* pieces = PiecesIn(design, kind);
    if (!pieces)
        return;
    // The layout of the sheet shown before is no layout of this one.
    for (std::size_t i = 0; i < pieces->size(); ++i) {
        (*pieces)[i].ClearDesign();
        // Pieces past the end of designs stay cleared; designs past the last piece are dropped.
        if (i < designs.size())
            StorePieceDesign(designs[i], (*pieces)[i]);
    }
}

// An unused sticker: the design values a sticker has on a sheet just chosen.
std::vector<PieceDesign> EmptySheet(const Design& design, int kind)
{
    const std::vector<SealPiece>* pieces = PiecesIn(design, kind);
    return std::vector<PieceDesign>(pieces ? pieces->size() : 0, PieceDesignOf(SealPiece{}));
}

void MarkModified(Design& design, int kind)
{
    if (SealDataCommon* record = RecordIn(design, kind))
        record->m_bModified = 1;
}

}  // namespace

int SheetCount(const Design& design, int kind)
{
    const SheetStore* store = StoreIn(design, kind);
    // Never below 1, and 1 for a kind without a store.
    return store ? std::max<int>(1, static_cast<int>(store->sheets.size())) : 1;
}

int ShownSheet(const Design& design, int kind)
{
    const SheetStore* store = StoreIn(design, kind);
    return store ? store->shown : 0;
}

void ShowSheet(Design& design, int kind, int sheet)
{
    SheetStore* store = StoreIn(design, kind);
    if (!store || sheet < 0 || sheet >= SheetCount(design, kind) || sheet == store->shown)
        return;
    EnsureStarted(*store);
    // The outgoing sheet is saved before the new one is loaded. The loaded slot is then emptied,
    // because its designs now live in the record.
    store->sheets[store->shown] = CurrentPieces(design, kind);
    PutPieces(design, kind, store->sheets[sheet]);
    store->sheets[sheet].clear();
    store->sheets[sheet].shrink_to_fit();
    store->shown = sheet;
}

void AddSheet(Design& design, int kind)
{
    SheetStore* store = StoreIn(design, kind);
    if (!store)
        return;
    EnsureStarted(*store);
    // The new sheet is appended but not shown.
    store->sheets.push_back(EmptySheet(design, kind));
    MarkModified(design, kind);
}

void RemoveSheet(Design& design, int kind, int sheet)
{
    SheetStore* store = StoreIn(design, kind);
    const int count = SheetCount(design, kind);
    if (!store || count < 2 || sheet < 0 || sheet >= count)
        return;
    // The shown sheet is swapped out first, to the next sheet or, at the end, the previous one.
    // Example: with three sheets and sheet 1 shown and removed, sheet 2 is shown, then the erase
    // renumbers it to 1.
    if (sheet == store->shown)
        ShowSheet(design, kind, sheet + 1 < count ? sheet + 1 : sheet - 1);
    store->sheets.erase(store->sheets.begin() + sheet);
    if (store->shown > sheet)
        --store->shown;
    MarkModified(design, kind);
}

std::vector<PieceDesign> SheetDesign(const Design& design, int kind, int sheet)
{
    const SheetStore* store = StoreIn(design, kind);
    if (!store || sheet < 0 || sheet >= SheetCount(design, kind))
        return {};
    // A fresh store with an empty vector lands here for sheet 0, so no missing slot is read.
    if (sheet == store->shown)
        return CurrentPieces(design, kind);
    return store->sheets[sheet];
}

bool SheetHasText(const Design& design, int kind, int sheet)
{
    const std::vector<PieceDesign> pieces = SheetDesign(design, kind, sheet);
    return std::any_of(pieces.begin(), pieces.end(), [](const PieceDesign& piece) { return !piece.text.empty(); });
}

bool DesignHasText(const Design& design, int kind)
{
    for (int sheet = 0; sheet < SheetCount(design, kind); ++sheet)
        if (SheetHasText(design, kind, sheet))
            return true;
    return false;
}

void StoreSheetDesign(Design& design, int kind, int sheet, const std::vector<PieceDesign>& pieces)
{
    SheetStore* store = StoreIn(design, kind);
    if (!store || sheet < 0 || sheet >= SheetCount(design, kind))
        return;
    if (sheet == store->shown)
        PutPieces(design, kind, pieces);
    else
        store->sheets[sheet] = pieces;
}

void ResetSheets(Design& design, int kind)
{
    // Drops every stored sheet; the record's pieces are left as they are.
    if (SheetStore* store = StoreIn(design, kind))
        *store = SheetStore{};
}
