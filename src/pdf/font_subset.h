#pragma once
// A font cut down to the glyphs a document draws, each glyph keeping its index, so that a page's
// glyph codes stay the font's own glyph indices.
#include <cstdint>
#include <hb.h>
#include <string>
#include <vector>

// The OpenType file of `face` with only `glyphs` and .notdef, and only the tables a PDF reader
// draws with: TrueType outlines cut straight from their tables, others by HarfBuzz; empty when
// neither can cut it.
std::string SubsetKeepingGlyphIds(hb_face_t* face, const std::vector<std::uint16_t>& glyphs);
