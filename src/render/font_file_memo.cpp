/*
 * Keeps fontconfig's answers on disk between runs. The constructor reads the memo file and keeps
 * its answers only when the format line, the environment line and the stamp of every recorded
 * input still match. Find and Remember serve and add answers, and Save rewrites the file with
 * fresh stamps of the given inputs, but only after something new was learnt. FontconfigEnvironment
 * and FontconfigInputs give the environment text and the paths whose change makes a memo stale.
 */
#include "render/font_file_memo.h"

#include "platform/file_bytes.h"
#include "platform/program_folders.h"

#include <cstdlib>
#include <fontconfig/fontconfig.h>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <utility>

namespace {

constexpr const char* kFormat = "velmaro font files 1";
// The size limit handed to ReadFileBytes: 1 << 20 = 1048576 bytes.
constexpr std::size_t kMemoLimit = 1 << 20;

// A path's time of change and size, or "-" when it does not exist.
std::string StampOf(const std::filesystem::path& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return "-";
    // For example, a 2048-byte file changed at second 12 and nanosecond 5 gives "12.5:2048".
    return std::to_string(status.st_mtim.tv_sec) + "." + std::to_string(status.st_mtim.tv_nsec) + ":" +
           std::to_string(status.st_size);
}

// Splits a line at tabs.
std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    // "a\t\tb" gives three fields: "a", "" and "b". A line with no tab gives one field.
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        fields.push_back(line.substr(start, tab - start));
    fields.push_back(line.substr(start));
    return fields;
}

bool ParseInt(const std::string& text, int& value)
{
    try {
        std::size_t used = 0;
        value = std::stoi(text, &used);
        // std::stoi throws when there are no digits or the value is out of range. The check on
        // `used` rejects trailing text, so "12x" fails.
        return used == text.size();
    } catch (const std::exception&) {
        return false;
    }
}

// The answers of the memo's text, or nothing when it is stale or not a memo. Lines: the format,
// the environment, then "P stamp path" for each input and "A family weight stretch [path index]"
// for each answer, fields split by tabs.
std::optional<std::map<FontQuery, std::optional<FontFileName>>> ParseMemo(const std::string& text,
                                                                          const std::string& environment)
{
    std::istringstream lines(text);
    std::string line;
    // Any mismatch on these two lines, or on any later line, discards the whole memo rather than
    // part of it.
    if (!std::getline(lines, line) || line != kFormat || !std::getline(lines, line) || line != environment)
        return std::nullopt;
    std::map<FontQuery, std::optional<FontFileName>> answers;
    while (std::getline(lines, line)) {
        const std::vector<std::string> fields = Fields(line);
        if (fields.size() == 3 && fields[0] == "P") {
            // A "P" line may sit anywhere among the answers; one input whose stamp differs now
            // makes the memo stale.
            if (StampOf(fields[2]) != fields[1])
                return std::nullopt;
            continue;
        }
        FontQuery query;
        int index = 0;
        if (fields.size() < 4 || fields[0] != "A" || !ParseInt(fields[2], query.weight) ||
            !ParseInt(fields[3], query.stretch))
            return std::nullopt;
        query.family = fields[1];
        // Four fields mean fontconfig found no file; six mean a path and a non-negative index. Any
        // other shape rejects the memo.
        if (fields.size() == 4)
            answers[query] = std::nullopt;
        else if (fields.size() == 6 && ParseInt(fields[5], index) && index >= 0)
            answers[query] = FontFileName{fields[4], static_cast<unsigned>(index)};
        else
            return std::nullopt;
    }
    return answers;
}

// A tab or newline inside a field would break the line format when read back.
bool Writable(const std::string& field) { return field.find_first_of("\t\n") == std::string::npos; }

void AddStrings(FcStrList* list, std::set<std::filesystem::path>& paths)
{
    if (!list)
        return;
    while (FcChar8* path = FcStrListNext(list))
        paths.insert(reinterpret_cast<const char*>(path));
    FcStrListDone(list);
}

}  // namespace

FontFileMemo::FontFileMemo(std::filesystem::path file, std::string environment)
    : m_file(std::move(file)), m_environment(std::move(environment))
{
    // An empty path means no memo: nothing is read, and Save writes nothing.
    if (m_file.empty())
        return;
    if (const std::optional<std::string> text = ReadFileBytes(m_file, kMemoLimit))
        if (auto answers = ParseMemo(*text, m_environment))
            m_answers = std::move(*answers);
}

std::optional<std::optional<FontFileName>> FontFileMemo::Find(const FontQuery& query) const
{
    const auto found = m_answers.find(query);
    if (found == m_answers.end())
        return std::nullopt;
    // An empty outer value means the query was never answered. An empty inner value means it was
    // answered with no file.
    return found->second;
}

void FontFileMemo::Remember(const FontQuery& query, const std::optional<FontFileName>& answer)
{
    m_answers[query] = answer;
    // Marks the memo as changed, so that Save writes it.
    m_learnt = true;
}

void FontFileMemo::Save(const std::vector<std::filesystem::path>& inputs)
{
    // A memo with nothing new is not rewritten, and an environment with a tab or newline cannot be
    // stored.
    if (!m_learnt || m_file.empty() || !Writable(m_environment))
        return;
    std::string text = std::string(kFormat) + "\n" + m_environment + "\n";
    for (const std::filesystem::path& input : inputs) {
        // An input path that cannot be written stops the save. Leaving it out would keep the memo
        // from going stale when that input changes.
        if (!Writable(input.string()))
            return;
        text += "P\t" + StampOf(input) + "\t" + input.string() + "\n";
    }
    for (const auto& [query, answer] : m_answers) {
        // An answer that cannot be written is dropped, so it is simply asked again on a later run.
        if (!Writable(query.family) || (answer && !Writable(answer->path)))
            continue;
        text += "A\t" + query.family + "\t" + std::to_string(query.weight) + "\t" + std::to_string(query.stretch);
        if (answer)
            text += "\t" + answer->path + "\t" + std::to_string(answer->index);
        text += "\n";
    }
    std::error_code error;
    std::filesystem::create_directories(m_file.parent_path(), error);
    // Only a zero result clears m_learnt, so after a failed write a later Save tries again.
    if (WriteFileAtomically(m_file, text) == 0)
        m_learnt = false;
}

std::string FontconfigEnvironment()
{
    std::string environment;
    for (const char* name : {"FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT", "HOME", "XDG_CONFIG_HOME",
                             "XDG_DATA_HOME", "XDG_CACHE_HOME", "LANG", "LC_ALL", "LC_CTYPE", "LANGUAGE"}) {
        const char* value = std::getenv(name);
        // Entries are joined by the byte 0x1F, and an unset variable is written as an empty value,
        // so unset and empty read the same.
        environment += std::string(environment.empty() ? "" : "\x1f") + name + "=" + (value ? value : "");
    }
    return environment;
}

std::vector<std::filesystem::path> FontconfigInputs()
{
    std::set<std::filesystem::path> paths;
    AddStrings(FcConfigGetConfigFiles(nullptr), paths);
    // A configuration file added beside the others changes its folder, not any file read.
    for (const std::filesystem::path& file : std::set<std::filesystem::path>(paths))
        paths.insert(file.parent_path());
    AddStrings(FcConfigGetConfigDirs(nullptr), paths);
    AddStrings(FcConfigGetFontDirs(nullptr), paths);
    AddStrings(FcConfigGetCacheDirs(nullptr), paths);
    // The user's own configuration and fonts count even while they do not exist: making them
    // changes the answers.
    const EnvironmentLookup environment = [](const char* name) { return std::getenv(name); };
    const std::filesystem::path config = XdgBaseFolder(environment, "XDG_CONFIG_HOME", ".config");
    const std::filesystem::path data = XdgBaseFolder(environment, "XDG_DATA_HOME", ".local/share");
    const char* homeValue = std::getenv("HOME");
    const std::filesystem::path home = homeValue ? homeValue : "";
    for (const std::filesystem::path& path :
         {config / "fontconfig", config / "fontconfig/conf.d", config / "fontconfig/fonts.conf", data / "fonts",
          home / ".fonts", home / ".fonts.conf", home / ".fonts.conf.d"})
        if (path.is_absolute())
            paths.insert(path);
    // Coming from a set, the paths are sorted and hold no duplicates.
    return {paths.begin(), paths.end()};
}
