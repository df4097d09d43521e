#pragma once
// The selection picture of the current record: its sheet's "whiteseal.bmp", or a white canvas.
struct SheetPicture {
    bool fromFolder = false;
    int resource = 0;  // 0 with !fromFolder: the picture stays as it was
};
SheetPicture SelectionPicture(int designKind);
