#include "pages/selection_picture.h"

#include "design/seal_format.h"
#include "res/resource_ids.h"

// Format kinds 1 and 2 (a Zolvi record of kind 2 holds 0) have their own picture file; the
// others are drawn on a white paper canvas of their size.
SheetPicture SelectionPicture(int designKind)
{
    const int formatKind = designKind == kKindZolvi ? CSealFormat::Zolvi().m_nKind : CSealFormat::Orvanel().m_nKind;
    switch (formatKind) {
    case 0:
    case 1: return {true, 0};
    case 3:
    case 4: return {false, kBmpCanvasPaper};
    case 5: return {false, kBmpCanvasPaperSmall};
    default: return {false, 0};
    }
}
