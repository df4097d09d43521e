#pragma once
// Designs of several sheets of one product. A design's current record of a kind always holds the
// SHOWN sheet; the other sheets are kept beside it as the design values of their stickers. Sheet
// numbers are 0-based.
#include "design/design_snapshot.h"

#include <vector>

struct Design;

// Every sheet of a kind but the shown one, which lives in the current record.
struct SheetStore {
    std::vector<std::vector<PieceDesign>> sheets;  // index = sheet number; the shown one's slot is stale
    int shown = 0;
};

int SheetCount(const Design& design, int kind);
int ShownSheet(const Design& design, int kind);
// Swaps the design values of the shown sheet out of the current record and those of `sheet` in.
void ShowSheet(Design& design, int kind, int sheet);
// An empty sheet after the last, with the same look; marks the design modified.
void AddSheet(Design& design, int kind);
// Removes `sheet` (never the last remaining one); the sheet after it, or the one before when it
// was the last, is shown when it was the shown one. Marks the design modified.
void RemoveSheet(Design& design, int kind, int sheet);
// The design values of the stickers of any sheet, shown or not.
std::vector<PieceDesign> SheetDesign(const Design& design, int kind, int sheet);
// Whether any sticker of `sheet`, or of any sheet of the design, holds text.
bool SheetHasText(const Design& design, int kind, int sheet);
bool DesignHasText(const Design& design, int kind);
// Replaces the design values of a sheet that is not shown (files and the history); marks nothing.
void StoreSheetDesign(Design& design, int kind, int sheet, const std::vector<PieceDesign>& pieces);
// Back to one sheet: the shown one (a new design, a cleared design, opening a file).
void ResetSheets(Design& design, int kind);
