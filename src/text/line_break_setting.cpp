/*
 * Keeps the user's line-break choice in a static, read from preferences.ini in the user
 * configuration folder on first use. Setting it updates both the static and the file.
 */
#include "text/line_break_setting.h"

#include "platform/ini_values.h"
#include "platform/program_folders.h"

#include <optional>

namespace {

const char* const kKinsokuKey = "layout/kinsoku";

std::filesystem::path PreferencesFile() { return LocateProgramFolders().userConfig / "preferences.ini"; }

// Read once: the layout asks on every keystroke.
std::optional<LineBreaks>& Remembered()
{
    static std::optional<LineBreaks> breaks;
    return breaks;
}

}  // namespace

LineBreaks UserLineBreaks()
{
    std::optional<LineBreaks>& breaks = Remembered();
    if (!breaks) {
        const IniValues preferences = ReadIniValues(PreferencesFile());
        const auto kinsoku = preferences.find(kKinsokuKey);
        // Only the exact value "false" gives plain breaks; a missing file or key, or any other
        // value, gives kinsoku.
        breaks = kinsoku != preferences.end() && kinsoku->second == "false" ? LineBreaks::kPlain : LineBreaks::kKinsoku;
    }
    return *breaks;
}

void SetUserLineBreaks(LineBreaks breaks)
{
    // The static is updated first, so later reads need not read the file again.
    Remembered() = breaks;
    StoreIniValue(PreferencesFile(), kKinsokuKey, breaks == LineBreaks::kKinsoku ? "true" : "false");
}
