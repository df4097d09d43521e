/*
 * Big-endian helpers over OpenType data: assembling a font file from a map of tables, reading a
 * 16-bit field, and taking the PostScript name from a name table and the bounding box from head.
 */
#include "pdf/sfnt.h"

#include <vector>

namespace {

void PutBig16(std::string& out, unsigned value)
{
    out += static_cast<char>((value >> 8) & 0xFF);
    out += static_cast<char>(value & 0xFF);
}

void PutBig32(std::string& out, std::uint32_t value)
{
    PutBig16(out, value >> 16);
    PutBig16(out, value & 0xFFFF);
}

// The binary-search fields of the table directory: the largest power of two not above `count`.
unsigned SearchPower(unsigned count, unsigned& log2)
{
    unsigned power = 1;
    log2 = 0;
    // For 9 tables this gives power 8 and log2 3, so the directory states searchRange 128,
    // entrySelector 3 and rangeShift 9 * 16 - 128 = 16.
    while (power * 2 <= count) {
        power *= 2;
        ++log2;
    }
    return power;
}

std::uint32_t Checksum(const std::string& table)
{
    std::uint32_t sum = 0;
    for (std::size_t at = 0; at < table.size(); at += 4) {
        std::uint32_t word = 0;
        for (std::size_t i = 0; i < 4; ++i)
            word = word << 8 | (at + i < table.size() ? static_cast<unsigned char>(table[at + i]) : 0u);
        sum += word;
    }
    return sum;
}

bool IsPdfNameCharacter(char c)
{
    // Keeps only printable ASCII that is neither a PDF delimiter nor the number sign, so the name
    // can go into a PDF name object unescaped.
    return c > ' ' && c < 127 && std::string("()<>[]{}/%#").find(c) == std::string::npos;
}

}  // namespace

std::uint16_t Big16At(const std::string& data, std::size_t at)
{
    if (at + 2 > data.size())
        return 0;
    return static_cast<std::uint16_t>(static_cast<unsigned char>(data[at]) << 8 |
                                      static_cast<unsigned char>(data[at + 1]));
}

std::string AssembleSfnt(const std::map<std::uint32_t, std::string>& tables, bool cff)
{
    std::vector<const std::pair<const std::uint32_t, std::string>*> present;
    for (const auto& table : tables)
        if (!table.second.empty())
            present.push_back(&table);  // a map keeps its tags sorted, as the directory must be
    const unsigned count = static_cast<unsigned>(present.size());
    unsigned log2 = 0;
    const unsigned power = SearchPower(count, log2);
    std::string file;
    PutBig32(file, cff ? FontTag("OTTO") : 0x00010000u);
    PutBig16(file, count);
    PutBig16(file, power * 16);
    PutBig16(file, log2);
    PutBig16(file, count * 16 - power * 16);
    // Tables start after the 12-byte header and 16 directory bytes per table, and each offset is
    // rounded up to four bytes to match the padding appended below.
    std::size_t offset = 12 + 16 * static_cast<std::size_t>(count);
    for (const auto* table : present) {
        PutBig32(file, table->first);
        PutBig32(file, Checksum(table->second));
        PutBig32(file, static_cast<std::uint32_t>(offset));
        PutBig32(file, static_cast<std::uint32_t>(table->second.size()));
        offset += (table->second.size() + 3) & ~std::size_t{3};
    }
    for (const auto* table : present) {
        file += table->second;
        file.append((4 - table->second.size() % 4) % 4, '\0');
    }
    return file;
}

std::string PostScriptName(const std::string& nameTable)
{
    // Format, count and the strings' offset, then records of platform, encoding, language, name
    // id, length and offset.
    const unsigned count = Big16At(nameTable, 2);
    const std::size_t strings = Big16At(nameTable, 4);
    for (unsigned i = 0; i < count; ++i) {
        const std::size_t record = 6 + 12 * static_cast<std::size_t>(i);
        // Only name id 6, the PostScript name, is taken; records whose fields or string run past
        // the table are skipped.
        if (record + 12 > nameTable.size() || Big16At(nameTable, record + 6) != 6)
            continue;
        const unsigned platform = Big16At(nameTable, record);
        const std::size_t length = Big16At(nameTable, record + 8);
        const std::size_t at = strings + Big16At(nameTable, record + 10);
        if (at + length > nameTable.size())
            continue;
        // Unicode and Windows names are UTF-16 big-endian, so only the low byte of each code unit
        // is read, starting at byte 1 with a step of 2.
        const bool wide = platform == 0 || platform == 3;
        std::string name;
        for (std::size_t pos = wide ? 1 : 0; pos < length; pos += wide ? 2 : 1)
            if (IsPdfNameCharacter(nameTable[at + pos]))
                name += nameTable[at + pos];
        if (!name.empty())
            return name;
    }
    return {};
}

FontBox HeadBox(const std::string& headTable)
{
    const auto value = [&headTable](std::size_t at) { return static_cast<std::int16_t>(Big16At(headTable, at)); };
    // The head table stores xMin, yMin, xMax and yMax as signed 16-bit values at bytes 36 to 42.
    return FontBox{value(36), value(38), value(40), value(42)};
}
