#pragma once
// Font files found through fontconfig: the file a loaded font came from, which an export embeds
// the font from (mapped and read only where the glyphs used are, rather than copying every table
// - a Japanese font's outlines are megabytes - out of Qt), and the file a family would load from
// when no Qt font database is at hand.
#include <QRawFont>

#include <optional>
#include <string>

struct FontFileName {
    std::string path;
    unsigned index = 0;  // the face within a collection
};

// The installed face of the family of `raw` whose 'head' table is the one of `raw`; nothing when
// no face is.
std::optional<FontFileName> FileOf(const QRawFont& raw);

// The installed face fontconfig gives for `family` at `weight` (OpenType scale: 400 normal, 700
// bold) and `stretch` (percent), upright. Fontconfig hands out its nearest substitute when the
// family is not installed: the caller checks the face's names.
std::optional<FontFileName> MatchFontFile(const QString& family, int weight, int stretch);

// Lets go of everything fontconfig holds. Only for a process done with fonts that has no Qt
// application, whose font database shares fontconfig and lets go of it itself.
void ReleaseFontconfig();
