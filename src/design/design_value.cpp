#include "design/design_value.h"

Design TakeDesign()
{
    Design design;
    design.settings = CurrentSettings();
    design.otherFace = CSealFormat::OtherFace();
    design.code = g_strCurCode;
    design.offsets = g_printOffsets;
    design.orvanel = CSealFormat::Orvanel();
    design.zolvi = CSealFormat::Zolvi();
    design.orvanelSheets = SheetsOf(kKindOrvanel);
    design.zolviSheets = SheetsOf(kKindZolvi);
    return design;
}

void PutDesign(const Design& design)
{
    ApplySettings(design.settings);
    CSealFormat::OtherFace() = design.otherFace;
    g_strCurCode = design.code;
    g_printOffsets = design.offsets;
    CSealFormat::Orvanel() = design.orvanel;
    CSealFormat::Zolvi() = design.zolvi;
    PutSheets(kKindOrvanel, design.orvanelSheets);
    PutSheets(kKindZolvi, design.zolviSheets);
}
