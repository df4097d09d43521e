/*
 * Builds the rows of the sheet list from catalog entries, each with its shown title, its size and
 * a folded search text. It also turns a clicked row back into a design kind, layout mode and sheet
 * family, and finds its catalog entry again. Zolvi rows are told apart by the first four
 * characters of their code.
 */
#include "design/sheet_list.h"

#include "design/seal_format.h"
#include "format/label_sheet.h"
#include "platform/cp932.h"

#include <cctype>
#include <type_traits>

namespace {

struct ZolviFamily {
    const char* prefix;
    int sheetId;
    int family;
};

// The M00x and M01x prefixes share families 137 to 140 but keep their own sheet ids; for example,
// "M012…" gives 30070 and family 139.
constexpr ZolviFamily kZolviFamilies[] = {
    {"M000", 30010, 137}, {"M001", 30020, 138}, {"M002", 30030, 139}, {"M003", 30040, 140},
    {"M010", 30050, 137}, {"M011", 30060, 138}, {"M012", 30070, 139}, {"M013", 30080, 140},
};

constexpr int kOrvanelLayout = 187;

std::string Folded(std::string text)
{
    // Each byte goes to tolower as an unsigned char, since a negative char value there is
    // undefined.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}
constexpr int kZolviLayout = 144;

}  // namespace

int ZolviSheetId(const std::string& code)
{
    const std::string prefix = code.substr(0, 4);
    for (const ZolviFamily& f : kZolviFamilies)
        if (prefix == f.prefix)
            return f.sheetId;
    return kOtherZolviSheetId;
}

int SheetFamily(int sheetId)
{
    for (const ZolviFamily& f : kZolviFamilies)
        if (sheetId == f.sheetId)
            return f.family;
    // Any id not in the table, kOtherZolviSheetId among them, falls back to the first family, 137.
    return kZolviFamilies[0].family;
}

SheetListItem MakeSheetListItem(const CatalogEntry& entry)
{
    return std::visit(
        [&entry](const auto& record) {
            SheetListItem row;
            row.m_strFindCode = record.m_strFindCode;
            row.m_strPieceSize = record.m_strPieceSize;
            row.m_strCode = record.m_strCode;
            row.m_nSheetId = IsZolvi(entry) ? ZolviSheetId(record.m_strCode) : kOrvanelSheetId;
            row.m_nCount = static_cast<int>(record.m_pieces.size());
            // Only the label record type has m_label, so if constexpr keeps this out of the other
            // alternatives; a record without a label leaves m_strLabel empty.
            if constexpr (std::is_same_v<std::decay_t<decltype(record)>, CSealData2>)
                if (record.m_label)
                    row.m_strLabel =
                        record.m_label->brand + " " + record.m_label->part + "  " + record.m_label->description;
            // The newline between title and code keeps a query from matching across the end of one
            // and the start of the other.
            row.m_strSearch = Folded(RowTitle(row) + '\n' + row.m_strCode);
            return row;
        },
        entry);
}

bool IsOrvanelRow(const SheetListItem& row) { return row.m_nSheetId == kOrvanelSheetId; }

std::string RowTitle(const SheetListItem& row)
{
    return row.m_strLabel.empty() ? cp932::ToUtf8(row.m_strFindCode) : row.m_strLabel;
}

std::string RowSize(const SheetListItem& row)
{
    const std::string size = cp932::ToUtf8(row.m_strPieceSize);
    // Label rows add the sticker count after the size, for example " ×12" for twelve stickers.
    return row.m_strLabel.empty() ? size : size + " ×" + std::to_string(row.m_nCount);
}

bool RowMatches(const SheetListItem& row, const std::string& query)
{
    // The query is folded the same way as m_strSearch, so a match ignores letter case on both
    // sides.
    return query.empty() || row.m_strSearch.find(Folded(query)) != std::string::npos;
}

SheetChoice ChoiceOf(const SheetListItem& row)
{
    // Family 0 leaves the sheet-type setting alone for Orvanel rows; Zolvi rows set the family of
    // their sheet id.
    if (IsOrvanelRow(row))
        return {kKindOrvanel, kOrvanelLayout, 0};
    return {kKindZolvi, kZolviLayout, SheetFamily(row.m_nSheetId)};
}

SealCatalog::const_iterator FindRowFormat(const SealCatalog& catalog, const SheetListItem& row)
{
    const bool zolvi = !IsOrvanelRow(row);
    // The kind comes from the row's sheet id, so both code and kind must match; the first such
    // entry wins.
    for (auto it = catalog.begin(); it != catalog.end(); ++it)
        if (CodeOf(*it) == row.m_strCode && IsZolvi(*it) == zolvi)
            return it;
    return catalog.end();
}
