#pragma once
// The whole open design as one value: the nine settings, the other typeface, the chosen sheet's
// code, the print offsets and, for each kind, its current record with its further sheets. A copy
// is what a step that replaces the design (another sheet chosen) needs to bring it back.
#include "design/design_sheets.h"
#include "design/print_offsets.h"
#include "design/seal_format.h"

#include <string>

struct Design {
    SettingValues settings{};
    std::string otherFace;
    std::string code;
    PrintOffsets offsets;
    CSealData2 orvanel;
    CSealData3 zolvi;
    SheetStore orvanelSheets;
    SheetStore zolviSheets;
};

// A copy of the open design.
Design TakeDesign();
// Makes `design` the open design.
void PutDesign(const Design& design);
