/*
 * Maps a kind to the member of Design that holds its current record: kKindOrvanel to orvanel,
 * kKindZolvi to zolvi, and any other kind to nullptr, which each accessor here passes on as
 * nullptr, false or no change.
 */
#include "design/design_value.h"

DesignLook LookOf(const Design& design) { return LookOfSettings(design.settings); }

SealDataCommon* RecordIn(Design& design, int kind)
{
    if (kind == kKindOrvanel)
        return &design.orvanel;
    if (kind == kKindZolvi)
        return &design.zolvi;
    return nullptr;
}

// Reuses the one mapping by casting away const and hands back only a const pointer.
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

bool IsModified(const Design& design, int kind)
{
    const SealDataCommon* record = RecordIn(design, kind);
    return record && record->m_bModified != 0;
}

void SetModified(Design& design, int kind, bool modified)
{
    if (SealDataCommon* record = RecordIn(design, kind))
        record->m_bModified = modified ? 1 : 0;
}
