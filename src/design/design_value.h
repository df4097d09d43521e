#pragma once
// The whole design as one value: the nine settings, the other typeface, the chosen sheet's code,
// the print offsets and, for each kind, its current record with its further sheets. The wizard
// owns the one open design and hands it to its pages; a copy is what a step that replaces it
// (another sheet chosen) needs to bring it back, and what an export lays out and draws without
// touching the one shown.
#include "design/design_sheets.h"
#include "design/print_offsets.h"
#include "design/seal_format.h"

#include <string>

// The settings of a design before anything is chosen.
inline constexpr SettingValues kStartingSettings{137, 161, 144, 102, 0, 0, 1, 0, 152};

struct Design {
    SettingValues settings = kStartingSettings;
    std::string otherFace;
    std::string code;
    PrintOffsets offsets;
    CSealData2 orvanel;
    CSealData3 zolvi;
    SheetStore orvanelSheets;
    SheetStore zolviSheets;
};

// What choosing a sheet resets in `design`: colours, boldness, typefaces, frames and every sticker.
void ClearDesign(Design& design);
// Copies a catalog entry into the current record of its kind in `design`, with one sheet.
void UseFormat(Design& design, const CatalogEntry& entry);

// The look of `design`, as layout and drawing take it.
DesignLook LookOf(const Design& design);
// The current record of `kind` in `design`, and its stickers; nullptr for no kind.
SealDataCommon* RecordIn(Design& design, int kind);
const SealDataCommon* RecordIn(const Design& design, int kind);
std::vector<SealPiece>* PiecesIn(Design& design, int kind);
const std::vector<SealPiece>* PiecesIn(const Design& design, int kind);
// The modified flag of the current record of `kind` (false for no kind), and setting it (nothing
// for no kind).
bool IsModified(const Design& design, int kind);
void SetModified(Design& design, int kind, bool modified);
