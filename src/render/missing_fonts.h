#pragma once
// Typefaces whose own font is not installed, and what the user is told of them: their text is
// drawn with a stand-in, or not at all.
#include "render/font_pool.h"

#include <QString>

#include <string>
#include <vector>

struct MissingFont {
    std::string typeface;  // as a design names it and the user sees it (UTF-8)
    QString family;        // the font the typeface is drawn with when it is installed
    QString package;       // the Debian package installing it; empty for the user's own typeface
    QString substitute;    // the family drawing the text instead; empty when none can
};

// The missing fonts among those text in these faces at this weight is drawn with, each once.
std::vector<MissingFont> MissingFonts(const CFontPool& pool, int japaneseFace, int latinFace, bool bold);
// The same for every face the pool holds, at both weights: what the wizard draws with.
std::vector<MissingFont> MissingPoolFonts(const CFontPool& pool);
// One message in Japanese naming the typeface, its font and the package to install.
std::string MissingFontMessage(const MissingFont& missing);
// True when some of the text could not be drawn at all.
bool AnyUndrawable(const std::vector<MissingFont>& missing);
