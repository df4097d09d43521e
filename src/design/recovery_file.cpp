/*
 * Manages recovery files named "<pid>-<started>.zvd" in one folder, each with a note file beside
 * it that holds the original path and the sheet code. WriteRecovery checks the design, writes the
 * note, then the design with its sheets. RemoveRecovery deletes the design, its note and both
 * companion files, ignoring errors. LeftRecoveries lists the files whose process id no longer
 * runs, the largest started value first.
 */
#include "design/recovery_file.h"

#include "design/design_file.h"
#include "design/file_messages.h"
#include "design/sheets_file.h"
#include "platform/file_bytes.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <sstream>

namespace {

const char kDesignExtension[] = ".zvd";
const char kNoteExtension[] = ".note";

struct NameParts {
    long pid = 0;
    long long started = 0;
};

// "<pid>-<started>" of a recovery file's stem, or nothing for any other file.
std::optional<NameParts> ParseName(const std::filesystem::path& file)
{
    if (file.extension() != kDesignExtension)
        return std::nullopt;
    std::istringstream stem(file.stem().string());
    NameParts parts;
    char dash = 0;
    if (!(stem >> parts.pid >> dash >> parts.started) || dash != '-' || parts.pid <= 0 || stem.peek() != EOF)
        return std::nullopt;
    return parts;
}

}  // namespace

std::filesystem::path RecoveryDesignPath(const std::filesystem::path& folder, long pid, long long started)
{
    return folder / (std::to_string(pid) + "-" + std::to_string(started) + kDesignExtension);
}

std::filesystem::path RecoveryNotePath(const std::filesystem::path& design)
{
    std::filesystem::path note = design;
    return note.replace_extension(kNoteExtension);
}

std::string NoteBytes(const RecoveryNote& note)
{
    return note.originalPath + "\n" + note.sheetCode + "\n";
}

// Each field is one line; missing lines leave fields empty.
RecoveryNote ReadNote(const std::string& bytes)
{
    RecoveryNote note;
    std::istringstream in(bytes);
    std::getline(in, note.originalPath);
    std::getline(in, note.sheetCode);
    return note;
}

RecoveryNote ReadNoteFile(const std::filesystem::path& file)
{
    // A file that cannot be read gives an empty note.
    return ReadNote(ReadFileBytes(file, kMaxNoteBytes).value_or(std::string()));
}

std::optional<std::string> WriteRecovery(const std::filesystem::path& file, const Design& design, int kind,
                                         const RecoveryNote& note)
{
    const std::string shown = file.string();
    // A refusal is returned before anything is written.
    if (std::optional<std::string> refusal = SaveRefusal(design, kind, shown))
        return refusal;
    std::error_code ignored;
    // A failure to create the folder is ignored here; the writes below then report it.
    std::filesystem::create_directories(file.parent_path(), ignored);
    if (int error = WriteFileAtomically(RecoveryNotePath(file), NoteBytes(note)))
        return WriteErrorMessage(RecoveryNotePath(file).string(), error);
    if (int error = WriteDesignWithSheets(file, design, kind, DesignFileBytes(design, kind)))
        return WriteErrorMessage(shown, error);
    return std::nullopt;
}

void RemoveRecovery(const std::filesystem::path& design)
{
    std::error_code ignored;
    std::filesystem::remove(design, ignored);
    std::filesystem::remove(RecoveryNotePath(design), ignored);
    std::filesystem::remove(CompanionPath(design), ignored);
    std::filesystem::remove(CompanionBackupPath(design), ignored);
}

bool ProcessRunning(long pid)
{
    // Signal 0 only tests the process; EPERM means it exists but may not be signalled, so it
    // counts as running. Any process with that id counts, whatever program it is.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

std::vector<RecoveryEntry> LeftRecoveries(const std::filesystem::path& folder)
{
    std::vector<RecoveryEntry> left;
    std::error_code error;
    // An error, including a missing folder, ends the iteration, so the list is then empty.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::optional<NameParts> parts = ParseName(entry.path());
        if (!parts || ProcessRunning(parts->pid))
            continue;
        left.push_back({entry.path(), ReadNoteFile(RecoveryNotePath(entry.path())), parts->started});
    }
    std::sort(left.begin(), left.end(),
              [](const RecoveryEntry& a, const RecoveryEntry& b) { return a.started > b.started; });
    return left;
}
