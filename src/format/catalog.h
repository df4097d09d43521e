#pragma once
// Every sheet product found in the data folder, in the order the folder listed them.
#include "format/seal_data.h"

#include <filesystem>
#include <map>
#include <string>
#include <variant>
#include <vector>

using CatalogEntry = std::variant<CSealData2, CSealData3>;  // 0: Orvanel, 1: Zolvi
using SealCatalog = std::vector<CatalogEntry>;

// The sheets read from a data folder (see format/load_formats.h), with where they were read from.
struct Catalog {
    SealCatalog sheets;
    // The program's data folder, "印刷情報" among the program data (UTF-8 path), named to the user
    // when it is missing.
    std::string dataDir;
    // Where each code's format was read from; the first sheet with a code is the one lookups find.
    std::map<std::string, std::filesystem::path> folders;
};

// The first entry of `catalog` whose code equals `code` byte for byte, or catalog.end().
SealCatalog::const_iterator FindFormat(const SealCatalog& catalog, const std::string& code);
bool IsZolvi(const CatalogEntry& entry);
// The record of the requested kind; the wrong kind throws std::bad_variant_access.
const CSealData2& AsOrvanel(const CatalogEntry& entry);
const CSealData3& AsZolvi(const CatalogEntry& entry);
const std::string& CodeOf(const CatalogEntry& entry);

// A sheet code names the sheet's folder, so only ASCII letters and digits make one: nothing a
// path could be built from.
bool IsSheetCode(const std::string& code);
