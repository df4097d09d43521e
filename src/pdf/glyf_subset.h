#pragma once
// A TrueType font cut to some of its glyphs, each keeping its index: the outlines of the glyphs
// kept (and of the glyphs they are composed of) and nothing of the others, with only the tables a
// PDF reader draws TrueType outlines with. Read straight from the font's tables, touching only the
// glyphs kept, which for a Japanese font of thousands of glyphs is much less work than a general
// subsetter's.
#include <cstdint>
#include <hb.h>
#include <string>
#include <vector>

// The OpenType file of `face` with `glyphs` and .notdef; empty when `face` has no TrueType
// outlines or its tables do not hold together.
std::string CutTrueTypeKeepingGlyphIds(hb_face_t* face, const std::vector<std::uint16_t>& glyphs);
