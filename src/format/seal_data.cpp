/*
 * Whole-record operations on the sheet records. Reset assigns a default-built record. CopyFrom
 * assigns another record but keeps the target's first two reserved values.
 */
#include "format/seal_data.h"

namespace {

// Everything but the first two reserved values, which only first-version design files use.
template <typename Record>
void CopyRecord(Record& target, const Record& source)
{
    // These are saved before the assignment, which would overwrite them, and put back after it.
    const int reserved0 = target.m_nReserved[0];
    const int reserved1 = target.m_nReserved[1];
    target = source;
    target.m_nReserved[0] = reserved0;
    target.m_nReserved[1] = reserved1;
}

}  // namespace

void SealDataCommon::ClearPieces()
{
    // ClearDesign leaves each piece's rectangles alone, so the sticker places read from the format
    // file survive.
    for (SealPiece& piece : m_pieces)
        piece.ClearDesign();
}

bool SealDataCommon::HasAnyText() const
{
    for (const SealPiece& piece : m_pieces)
        if (!piece.m_strText.empty())
            return true;
    return false;
}

void CSealData2::Reset() { *this = CSealData2(); }
void CSealData3::Reset() { *this = CSealData3(); }

void CSealData2::CopyFrom(const CSealData2& source) { CopyRecord(*this, source); }
void CSealData3::CopyFrom(const CSealData3& source) { CopyRecord(*this, source); }
