#include "design/design_value.h"

Design& OpenDesign()
{
    static Design design;
    return design;
}

PrintOffsets& g_printOffsets = OpenDesign().offsets;

Design TakeDesign() { return OpenDesign(); }

void PutDesign(const Design& design) { OpenDesign() = design; }

DesignLook LookOf(const Design& design) { return LookOfSettings(design.settings); }

SealDataCommon* RecordIn(Design& design, int kind)
{
    if (kind == kKindOrvanel)
        return &design.orvanel;
    if (kind == kKindZolvi)
        return &design.zolvi;
    return nullptr;
}

const SealDataCommon* RecordIn(const Design& design, int kind) { return RecordIn(const_cast<Design&>(design), kind); }

std::vector<SealPiece>* PiecesIn(Design& design, int kind)
{
    SealDataCommon* record = RecordIn(design, kind);
    return record ? &record->m_pieces : nullptr;
}

const std::vector<SealPiece>* PiecesIn(const Design& design, int kind)
{
    return PiecesIn(const_cast<Design&>(design), kind);
}
