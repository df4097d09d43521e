/*
 * Fills a design's stickers from the command line, either from a list read from a file or standard
 * input or from a numbered series. TakeFillOption collects each option into a FillRequest, and
 * FillOptionsComplete rejects combinations that do not go together. FillFromRequest then finds the
 * first record from --from and works out how many entries fit in the sheets left. It reads and
 * prepares the entries, reports their issues and fills the stickers, keeping each entry's input
 * line beside the sheet and sticker it landed on. After layout, ReportOverflow uses those
 * FilledEntry values to name the input line of each sticker whose text did not fit.
 */
#include "app/headless_fill.h"

#include "design/design_record.h"
#include "design/design_sheets.h"
#include "design/design_value.h"
#include "design/entry_list.h"
#include "design/fill_entries.h"
#include "design/number_series.h"
#include "design/seal_format.h"
#include "design/sheets_file.h"
#include "design/sticker_number.h"
#include "platform/file_bytes.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <map>
#include <unistd.h>

namespace {

// Why a list could not be read; its size limit is said in full.
std::string ListReadError(int error)
{
    // The size limit is shown in whole MiB, rounded down by the integer division.
    if (error == EFBIG)
        return "リストが大きすぎます（" + std::to_string(kMaxListBytes / (1024 * 1024)) + " MiBまで）";
    // An errno of 0 would read as success, so an unknown cause is reported as EIO instead.
    return std::strerror(error != 0 ? error : EIO);
}

// How messages name where an entry came from: "LIST:LINE" or "連番N".
std::string Where(const FillRequest& request, int line)
{
    // For a series, `line` counts entries of the series rather than lines of a file.
    if (request.seriesGiven)
        return "連番 " + std::to_string(line) + "番目";
    const std::string name = request.list == "-" ? "標準入力" : request.list;
    return name + ":" + std::to_string(line);
}

// A table by its name, or when a column is asked for; any other list is lines, commas and all, so
// that a name like "Tanaka, Taro" is never cut or taken for a header.
ListFormat FormatOf(const FillRequest& request)
{
    std::string lower = request.list;
    // Lower-cased first so that "NAMES.CSV" and "names.csv" choose the same format.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const auto endsWith = [&](const char* tail) {
        const std::size_t n = std::strlen(tail);
        return lower.size() >= n && lower.compare(lower.size() - n, n, tail) == 0;
    };
    if (endsWith(".csv"))
        return ListFormat::Csv;
    if (endsWith(".tsv") || endsWith(".tab"))
        return ListFormat::Tsv;
    // Column detection is asked for only when --column was given; otherwise each line is one
    // entry.
    return request.columnGiven ? ListFormat::Detect : ListFormat::Lines;
}

bool ReadListBytes(const std::string& list, std::string& bytes, std::ostream& err)
{
    // Cleared so that a failed read which sets no errno shows as EIO rather than an older error
    // code.
    errno = 0;
    std::optional<std::string> read =
        list == "-" ? ReadStreamBytes(STDIN_FILENO, kMaxListBytes) : ReadFileBytes(list, kMaxListBytes);
    if (!read) {
        err << (list == "-" ? "標準入力" : list) << ": " << ListReadError(errno) << '\n';
        return false;
    }
    bytes = std::move(*read);
    return true;
}

// Reads at most one entry more than `most`: `tooMany` tells whether there were more.
bool ReadEntries(const FillRequest& request, std::size_t most, std::vector<ListEntry>& entries, bool& tooMany,
                 std::ostream& err)
{
    // A series takes the place of a list, and its whole expansion is built before being compared
    // with `most`.
    if (request.seriesGiven) {
        std::string error;
        const std::optional<NumberSeries> series = ParseSeries(request.series, &error);
        if (!series) {
            err << "--series: " << error << '\n';
            return false;
        }
        entries = SeriesEntries(*series);
        tooMany = entries.size() > most;
        return true;
    }
    std::string bytes;
    if (!ReadListBytes(request.list, bytes, err))
        return false;
    ListOptions options;
    options.format = FormatOf(request);
    options.column = request.column;
    options.maxEntries = most;
    EntryList list = ReadEntryList(bytes, options);
    if (!list.error.empty()) {
        err << Where(request, list.errorLine) << ": " << list.error << '\n';
        return false;
    }
    entries = std::move(list.entries);
    tooMany = list.tooMany;
    return true;
}

// The first record of the sticker "--from" numbers, or -1 with the reason on `err`.
int FirstRecord(const FillRequest& request, const Design& design, int kind, std::ostream& err)
{
    // Without --from, filling starts at the first record.
    if (!request.fromGiven)
        return 0;
    const std::vector<SealPiece>* pieces = PiecesIn(design, kind);
    // `count` is the shown number of the last piece, so valid numbers run from 1 to it; a design
    // with no pieces gives 0 and rejects every --from.
    const int count = pieces && !pieces->empty() ? StickerNumber(kind, static_cast<int>(pieces->size()) - 1) : 0;
    int number = 0;
    // At most six digits keeps std::stoi far from overflow; anything else leaves `number` at 0,
    // which the range check rejects. For example, "007" gives 7, and "-3" or "12a" fails.
    const bool digits = !request.from.empty() && request.from.size() < 7
                        && std::all_of(request.from.begin(), request.from.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (digits)
        number = std::stoi(request.from);
    if (number < 1 || number > count) {
        err << "--from: シールの番号は1から" << count << "までです: " << request.from << '\n';
        return -1;
    }
    // The shown sticker number is turned back into the record where filling begins.
    return FirstRecordOf(kind, number);
}

// A design holds at most kMaxSheets sheets, and an export of more would run for hours.
void ReportTooMany(const FillRequest& request, std::size_t most, std::ostream& err)
{
    err << (request.seriesGiven ? "--series: " : "--fill: ") << "シートが" << kMaxSheets << "枚を超えます（この用紙では"
        << most << "件まで）。分けて出力してください。\n";
}

void ReportIssues(const FillRequest& request, const std::vector<EntryIssue>& issues, std::ostream& err)
{
    for (const EntryIssue& issue : issues) {
        err << Where(request, issue.line) << ": ";
        if (issue.kind == EntryIssue::Kind::NotCp932)
            err << "シールに使えない文字を「？」にしました: " << issue.detail << '\n';
        else if (issue.kind == EntryIssue::Kind::OtherEncoding)
            err << "リストをシフトJISとして読みましたが、この行はUTF-8のようです（文字化けします）: " << issue.detail
                << '\n';
        else
            err << "長すぎるため入れませんでした (" << issue.detail << "、" << kMaxStickerTextBytes << "バイトまで)\n";
    }
}

}  // namespace

bool TakeFillOption(const std::string& name, const std::string& value, FillRequest& request)
{
    // A second value for the same option is refused rather than replacing the first.
    const auto take = [&](std::string& field, bool& given) {
        if (given)
            return false;
        field = value;
        given = true;
        return true;
    };
    if (name == "--fill")
        return take(request.list, request.listGiven);
    if (name == "--column")
        return take(request.column, request.columnGiven);
    if (name == "--series")
        return take(request.series, request.seriesGiven);
    if (name == "--from")
        return take(request.from, request.fromGiven);
    return false;
}

bool FillOptionsComplete(const FillRequest& request)
{
    if (request.listGiven && request.seriesGiven)
        return false;
    if (request.columnGiven && !request.listGiven)
        return false;
    // --from alone has nothing to start numbering, so it needs a list or a series.
    return !request.fromGiven || request.Wanted();
}

bool FillFromRequest(const FillRequest& request, Design& design, int kind, std::vector<FilledEntry>& filled,
                     std::ostream& err)
{
    const int from = FirstRecord(request, design, kind, err);
    if (from < 0)
        return false;
    // Only the sheets between the shown one and kMaxSheets are counted, starting from record
    // `from`.
    const std::size_t most =
        EntriesWithin(design, kind, kMaxSheets - ShownSheet(design, kind), from, ZolviFill::Fronts);
    std::vector<ListEntry> entries;
    bool tooMany = false;
    if (!ReadEntries(request, most, entries, tooMany, err))
        return false;
    // Prepared before the size check, but its issues are reported only when the entries fit.
    const CheckedEntries checked = PrepareEntries(entries, BadEntries::Replace);
    // Nothing is filled when there are too many entries, so the design is left as it was.
    if (tooMany) {
        ReportTooMany(request, most, err);
        return false;
    }
    ReportIssues(request, checked.issues, err);
    const std::vector<FilledPlace> places = FillStickers(design, kind, checked.texts, from, ZolviFill::Fronts);
    filled.clear();
    filled.reserve(places.size());
    // Place i is paired with line i of the checked entries, so FillStickers must return its places
    // in the order of the texts.
    for (std::size_t i = 0; i < places.size(); ++i)
        filled.push_back({checked.lines[i], places[i].sheet, places[i].sticker, StickerNumber(kind, places[i].sticker)});
    return true;
}

void ReportOverflow(const FillRequest& request, const std::vector<FilledEntry>& filled,
                    const std::vector<StickerPlace>& overflowing, std::ostream& err)
{
    // Keyed by (sheet, sticker); if two entries share a place, the later one wins.
    std::map<StickerPlace, const FilledEntry*> entries;
    for (const FilledEntry& entry : filled)
        entries[{entry.sheet, entry.sticker}] = &entry;
    for (const StickerPlace& place : overflowing) {
        const auto found = entries.find(place);
        // Overflowing stickers that no entry of this fill placed are left unreported.
        if (found == entries.end())
            continue;
        // Sheets are held 0-based, so one is added for the message.
        err << Where(request, found->second->line) << ": 文字がシールに収まりません（" << place.first + 1 << "枚目の"
            << found->second->number << "番のシール）\n";
    }
}
