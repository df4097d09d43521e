/*
 * Lookups and type checks over catalog entries, where each entry is a variant of the two sheet
 * records. FindFormat compares codes through CodeOf, so the first match in catalog order is the
 * one returned.
 */
#include "format/catalog.h"

#include <algorithm>

const std::string& CodeOf(const CatalogEntry& entry)
{
    return std::visit([](const auto& record) -> const std::string& { return record.m_strCode; }, entry);
}

SealCatalog::const_iterator FindFormat(const SealCatalog& catalog, const std::string& code)
{
    return std::find_if(catalog.cbegin(), catalog.cend(),
                        [&code](const CatalogEntry& entry) { return CodeOf(entry) == code; });
}

// Index 1 is the CSealData3 alternative, because the variant lists the Orvanel record first and
// the Zolvi record second.
bool IsZolvi(const CatalogEntry& entry) { return entry.index() == 1; }

const CSealData2& AsOrvanel(const CatalogEntry& entry) { return std::get<CSealData2>(entry); }

const CSealData3& AsZolvi(const CatalogEntry& entry) { return std::get<CSealData3>(entry); }

bool IsSheetCode(const std::string& code)
{
    return !code.empty() && std::all_of(code.begin(), code.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
}
