#pragma once
// The line-breaking box of the layout and typeface pages ("禁則処理・単語で改行"). It holds the
// user's choice, not the design's: a click stores it at once and changes nothing in the design.
#include <functional>

class QCheckBox;

// Gives `box` its caption font and width and stores each click; `changed` then repaints the page's
// sample.
void SetUpKinsokuBox(QCheckBox* box, std::function<void()> changed);
// Ticks the box exactly when the user's setting keeps words whole.
void ShowKinsokuChoice(QCheckBox* box);
