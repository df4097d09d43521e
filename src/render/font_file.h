#pragma once
// The file a loaded font came from, found through fontconfig: an export embeds the font from its
// file, which is mapped and read only where the glyphs used are, rather than copying every table
// (a Japanese font's outlines are megabytes) out of Qt.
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
