#pragma once
// The current design of one kind (Orvanel or Zolvi) as the text and print pages use it: its sheet
// record, its stickers and its layout, which the wizard keeps per kind so that laying out again
// after a change only redoes the stickers that changed.
#include "design/design_value.h"

#include <vector>

class CWizardSheetDlg;

struct DesignOfKind {
    SealDataCommon& sheet;
    std::vector<SealPiece>& pieces;
    int& defaultSize;
};

// The current record of `kind` in `design` (kKindZolvi for Zolvi, the Orvanel record otherwise).
DesignOfKind CurrentDesign(Design& design, int kind);

// Lays out every sticker of the wizard's design of `kind` for drawing and printing.
void LayOutDesign(CWizardSheetDlg& wizard, int kind);
// Whether some sticker of the current record of `kind` in `design` has text that does not fit.
bool AnyOverflow(const Design& design, int kind);
