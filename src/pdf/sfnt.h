#pragma once
// OpenType font files put together from their tables, and the names and metrics a PDF font
// dictionary states, read from the tables.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

// A font's table by its tag ('glyf'), empty when the font has none.
using FontTableReader = std::function<std::string(std::uint32_t tag)>;

constexpr std::uint32_t FontTag(const char (&name)[5])
{
    return static_cast<std::uint32_t>(static_cast<unsigned char>(name[0])) << 24 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(name[1])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(name[2])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(name[3]));
}

// An OpenType file of `tables` (tag to contents; empty ones left out), outlines in 'CFF ' when
// `cff`, else TrueType.
std::string AssembleSfnt(const std::map<std::uint32_t, std::string>& tables, bool cff);

// The PostScript name of a 'name' table (name id 6) with only the characters a PDF name may hold
// as they are; empty when it has none.
std::string PostScriptName(const std::string& nameTable);

// The font's box of all glyphs from its 'head' table, in font units: xMin, yMin, xMax, yMax.
struct FontBox {
    int xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};
FontBox HeadBox(const std::string& headTable);

// Reads a big-endian 16-bit value at `at`, 0 beyond the end.
std::uint16_t Big16At(const std::string& data, std::size_t at);
