// Companion files of designs of several sheets on any bytes: a companion that does not read is
// ignored without reading past its end; one that reads writes back to the very same bytes, but
// for the overflow flags the first release wrote as 1, now -1.
#include "fuzz_check.h"

#include "design/design_value.h"
#include "design/sheets_file.h"

#include <cstdint>
#include <string>

namespace {

const std::string kDesign = "the design file the companion belongs to";
const std::string kCode = "M100AA00";
constexpr std::size_t kPieces = 2;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const auto sheets = ReadSheetsFile(bytes, kDesign, kKindOrvanel, kCode, kPieces);
    if (!sheets)
        return 0;
    Require(!sheets->empty(), "a companion holds at least one further sheet");
    Design design;
    design.orvanel.m_strCode = kCode;
    design.orvanel.m_pieces.resize(kPieces);
    for (const std::vector<PieceDesign>& sheet : *sheets) {
        Require(sheet.size() == kPieces, "every sheet has the design's stickers");
        AddSheet(design, kKindOrvanel);
        StoreSheetDesign(design, kKindOrvanel, SheetCount(design, kKindOrvanel) - 1, sheet);
    }
    const std::string written = SheetsFileBytes(design, kKindOrvanel, kDesign);
    Require(written.size() == bytes.size(), "a companion that reads writes back as long");
    for (std::size_t i = 0; i < written.size(); ++i)
        Require(written[i] == bytes[i] || (bytes[i] == 1 && written[i] == '\xFF'),
                "a companion that reads writes back the same, an old overflow flag as -1");
    Require(ReadSheetsFile(written, kDesign, kKindOrvanel, kCode, kPieces) == sheets,
            "a companion written reads back the same sheets");
    return 0;
}
