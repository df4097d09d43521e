#pragma once
// The view a CLayoutFontStatic shows. The drawing routines live below the controls; the page
// that owns a control gives it its view.
#include <QPainter>
#include <QSize>

#include <functional>

struct ViewFrame {
    int controlId = 0;
    QSize pictureSize;  // the loaded picture in its own pixels (150 dots per inch)
    QSize memorySize;   // the memory picture in screen pixels
    QSize clientSize;   // the control's client area
    bool display = false;
};

// How the memory picture reaches the window.
enum class ViewCopy {
    Direct,             // 1:1 from the top-left corner, whatever the display flag
    StretchWhenFlagged, // with the display flag: stretched over the client area
    BorderWhenFlagged,  // with the display flag: 1:1, then a black 1-pixel border
};

// `draw` paints over the memory picture, which already holds the background picture; it may be
// empty (background only, as a control without a view shows it, stretched when flagged).
struct LayoutView {
    std::function<void(QPainter&, const ViewFrame&)> draw;
    ViewCopy copy = ViewCopy::Direct;
};
