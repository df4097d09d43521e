#pragma once
// The print-position adjustment set on the print page, in 0.01 mm: dx moves the print right, dy
// moves it up. It belongs to the open design for one run of the program and is not saved
// with design files.
struct PrintOffsets {
    int dx = 0;
    int dy = 0;
};
