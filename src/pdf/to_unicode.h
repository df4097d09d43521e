#pragma once
// The ToUnicode map of a font drawn with two-byte glyph codes: which character each glyph shows,
// so that text can be copied and searched.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// A CMap from each glyph code to its character, `glyphs` sorted by code.
std::string ToUnicodeCMap(const std::vector<std::pair<std::uint16_t, char32_t>>& glyphs);
