#pragma once
// The wizard tells the user once a run of each font its typefaces need that is not installed.
class QWidget;

// Shows, without waiting, the fonts missing from what the font pool now holds that were not told
// of before in this run.
void TellMissingFonts(QWidget* owner);
