#pragma once
// The selection page's picture of the chosen sheet: its sheet's "whiteseal.bmp", or a white
// canvas, and the chosen sheet drawn over it.
#include "render/view_frame.h"

#include <QPainter>

struct Design;

struct SheetPicture {
    bool fromFolder = false;
    int resource = 0;  // 0 with !fromFolder: the picture stays as it was
};
// The picture under the current record of `designKind` in `design`.
SheetPicture SelectionPicture(const Design& design, int designKind);

// The chosen sheet of `designKind` in `design`, once a code is chosen.
void DrawSelectionView(QPainter& painter, const PictureFrame& frame, const Design& design, int designKind);
