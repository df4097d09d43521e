#include "pages/selection_picture.h"

#include "design/design_value.h"
#include "render/sheet_views.h"
#include "res/resource_ids.h"

// Format kinds 1 and 2 (a Zolvi record of kind 2 holds 0) have their own picture file; the
// others are drawn on a white paper canvas of their size.
SheetPicture SelectionPicture(const Design& design, int designKind)
{
    const int formatKind = designKind == kKindZolvi ? design.zolvi.m_nKind : design.orvanel.m_nKind;
    switch (formatKind) {
    case 0:
    case 1: return {true, 0};
    case 3:
    case 4: return {false, kBmpCanvasPaper};
    case 5: return {false, kBmpCanvasPaperSmall};
    default: return {false, 0};
    }
}

void DrawSelectionView(QPainter& painter, const PictureFrame& frame, const Design& design, int designKind)
{
    if (design.code.empty())
        return;
    if (designKind == kKindOrvanel)
        DrawOrvanelSelection(painter, frame, design.orvanel);
    else if (designKind == kKindZolvi)
        DrawZolviSelection(painter, frame, design.zolvi, LookOf(design));
}
