#pragma once
// The wizard tells the user once a run of each font its typefaces need that is not installed.
class CFontPool;
class QWidget;

// Shows over `owner`, without waiting, the fonts missing from what `fonts` now holds that were not
// told of before in this run.
void TellMissingFonts(const CFontPool& fonts, QWidget* owner);
