/*
 * Builds the sheet catalog. The format file of each sub-folder of the data folder is read and
 * checked by ReadFormatFile, taking the folders in byte order of their names, and each sheet that
 * parses is appended along with its folder. The two-folder LoadFormats then reads the user's
 * folder the same way and merges it, with a same-code sheet replacing the program's sheet in
 * place. SheetFolder answers from the folders recorded here.
 */
#include "format/load_formats.h"

#include "format/sheet_rules.h"
#include "platform/file_bytes.h"

#include <algorithm>
#include <system_error>
#include <vector>

namespace {

// Kinds 1 and 3 make an Orvanel record, with 3 reading outlines. Kinds 2, 4 and 5 make a Zolvi
// record, extended for 4 and 5. Any other byte, or a record that refuses the bytes, gives nothing.
// ReadFormatFile passes only a non-empty string, so bytes[0] exists.
std::optional<CatalogEntry> ParseFormatBytes(const std::string& bytes)
{
    const auto kind = static_cast<unsigned char>(bytes[0]);
    if (kind == 1 || kind == 3) {
        CSealData2 record;
        if (record.ReadFormat(bytes, kind == 3))
            return CatalogEntry(std::move(record));
    } else if (kind == 2 || kind == 4 || kind == 5) {
        CSealData3 record;
        if (record.ReadFormat(bytes, kind != 2))
            return CatalogEntry(std::move(record));
    }
    return std::nullopt;
}

// The sub-folders of the data folder sorted by name; an unreadable folder or entry is skipped like
// a folder without a format file, and so are hidden ones (an installer's staging folder).
std::vector<std::filesystem::path> SheetFoldersByName(const std::filesystem::path& dataDir)
{
    std::vector<std::filesystem::path> folders;
    std::error_code ec;
    // A listing error ends the loop but keeps the folders found so far. A failed is_directory on
    // one entry, kept in entryError, only skips that entry.
    for (std::filesystem::directory_iterator it(dataDir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code entryError;
        const std::string name = it->path().filename().string();
        if (!name.empty() && name[0] != '.' && it->is_directory(entryError))
            folders.push_back(it->path());
    }
    std::sort(folders.begin(), folders.end(), [](const auto& a, const auto& b) {
        return a.filename().native() < b.filename().native();
    });
    return folders;
}

struct FoundSheet {
    CatalogEntry entry;
    std::filesystem::path folder;
};

// Every readable sheet one level below `dataDir`, by folder name.
std::vector<FoundSheet> ReadSheets(const std::filesystem::path& dataDir)
{
    std::vector<FoundSheet> sheets;
    for (const std::filesystem::path& folder : SheetFoldersByName(dataDir))
        if (std::optional<CatalogEntry> entry = ReadFormatFile(folder / kFormatFileName))
            sheets.push_back({std::move(*entry), folder});
    return sheets;
}

void AppendSheet(FoundSheet&& sheet, Catalog& catalog)
{
    // emplace keeps an existing folder, so when a second program sheet has the same code, the map
    // stays on the first one's folder.
    catalog.folders.emplace(CodeOf(sheet.entry), sheet.folder);
    catalog.sheets.push_back(std::move(sheet.entry));
}

void AddUserSheet(FoundSheet&& sheet, Catalog& catalog)
{
    const std::string code = CodeOf(sheet.entry);
    const auto same = FindFormat(catalog.sheets, code);
    if (same == catalog.sheets.end()) {
        AppendSheet(std::move(sheet), catalog);
        return;
    }
    // The user's sheet takes the slot of the first sheet with its code, so the list order is
    // unchanged. The folder map is then overwritten to match.
    catalog.sheets[static_cast<std::size_t>(same - catalog.sheets.cbegin())] = std::move(sheet.entry);
    catalog.folders[code] = sheet.folder;
}

}  // namespace

std::string MissingPathMessage(const std::string& path) { return path + "が存在しません"; }

std::filesystem::path SheetFolder(const Catalog& catalog, const std::string& code)
{
    const auto found = catalog.folders.find(code);
    return found != catalog.folders.end() ? found->second : std::filesystem::path(catalog.dataDir) / code;
}

std::optional<CatalogEntry> ReadFormatFile(const std::filesystem::path& file)
{
    std::optional<std::string> bytes = ReadFileBytes(file, kMaxFormatFileBytes);
    if (!bytes || bytes->empty())
        return std::nullopt;
    std::optional<CatalogEntry> entry = ParseFormatBytes(*bytes);
    // SheetFolder may join the code to the data folder as a path, so a code of anything but ASCII
    // letters and digits drops the whole file.
    if (entry && !IsSheetCode(CodeOf(*entry)))
        return std::nullopt;
    return entry;
}

bool LoadFormats(const std::filesystem::path& programFolder, Catalog& catalog)
{
    const std::filesystem::path dataDir = programFolder / kSheetsFolderName;
    // The catalog is reset and dataDir is set before the check, so even a missing folder leaves
    // its name for MissingPathMessage.
    catalog = Catalog{};
    catalog.dataDir = dataDir.string();
    std::error_code ec;
    if (!std::filesystem::is_directory(dataDir, ec))
        return false;
    for (FoundSheet& sheet : ReadSheets(dataDir))
        AppendSheet(std::move(sheet), catalog);
    return true;
}

bool LoadFormats(const std::filesystem::path& programFolder, const std::filesystem::path& userFolder, Catalog& catalog)
{
    if (!LoadFormats(programFolder, catalog))
        return false;
    for (FoundSheet& sheet : ReadSheets(userFolder / kSheetsFolderName))
        AddUserSheet(std::move(sheet), catalog);
    return true;
}
