#pragma once
// A font cut down to the glyphs a document draws, each glyph keeping its index, so that a page's
// glyph codes stay the font's own glyph indices.
#include <cstdint>
#include <string>
#include <vector>

// The OpenType file `font` with only `glyphs` and .notdef, without hinting; empty when HarfBuzz
// cannot cut it.
std::string SubsetKeepingGlyphIds(const std::string& font, const std::vector<std::uint16_t>& glyphs);
