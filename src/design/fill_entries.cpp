/*
 * Turns a list of entries into code page 932 sticker texts and spreads them over stickers and
 * sheets. Encode maps each UTF-8 character through a table built once from cp932 decoding and
 * collects the characters that have no code. AddIssues turns that result into issues, and
 * PrepareEntries uses them to decide which texts are kept. Targets lists the stickers a fill
 * writes: all of them, or only front parts when Zolvi pairs take one entry each. SheetsNeeded,
 * EntriesWithin and FillStickers all start counting at FirstTarget on the shown sheet, so they
 * agree on where a fill begins and how many entries fit.
 */
#include "design/fill_entries.h"

#include "design/design_record.h"
#include "design/design_value.h"
#include "format/sheet_rules.h"
#include "platform/cp932.h"
#include "platform/utf8.h"
#include "text/layout_mode.h"

#include <algorithm>
#include <array>
#include <memory>

namespace {

constexpr char kReplacement[] = "\x81\x48";  // "？" in code page 932
constexpr std::uint16_t kNoCode = 0xFFFF;

// Code page 932 bytes of each code point of the Basic Multilingual Plane (kNoCode: none). Where
// several codes decode to one character, the lowest is taken, except the NEC-selected IBM rows
// (0xED40-0xEEFC), which the IBM rows stand for.
const std::vector<std::uint16_t>& EncodeTable()
{
    // Built on the first call as a function-local static and reused after that.
    static const std::vector<std::uint16_t> table = [] {
        std::vector<std::uint16_t> out(0x10000, kNoCode);
        // A character keeps the first code offered, and codes are offered in rising order, so the
        // lowest wins. A code inside the NEC-selected range is overwritten by a later code that is
        // not weak, and weak codes never overwrite.
        const auto take = [&](char32_t c, std::uint16_t code, bool weak) {
            // Only the Basic Multilingual Plane is indexed; U+FFFD is never stored, so no code
            // maps to it.
            if (c == 0xFFFD || c >= 0x10000)
                return;
            if (out[c] == kNoCode || (out[c] >= 0xED40 && out[c] <= 0xEEFC && !weak))
                out[c] = code;
        };
        std::string bytes(2, '\0');
        // Single bytes: every byte value that is not a lead byte.
        for (int b = 0; b < 0x100; ++b) {
            if (cp932::IsLeadByte(static_cast<unsigned char>(b)))
                continue;
            bytes.assign(1, static_cast<char>(b));
            take(cp932::DecodeChar(bytes, 0, nullptr), static_cast<std::uint16_t>(b), false);
        }
        // Two-byte codes: each code whose high byte is a lead byte.
        for (int code = 0x8100; code < 0x10000; ++code) {
            if (!cp932::IsLeadByte(static_cast<unsigned char>(code >> 8)))
                continue;
            bytes.assign({static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)});
            std::size_t length = 0;
            const char32_t c = cp932::DecodeChar(bytes, 0, &length);
            // Only a decode that used both bytes is taken.
            if (length == 2)
                take(c, static_cast<std::uint16_t>(code), code >= 0xED40 && code <= 0xEEFC);
        }
        return out;
    }();
    return table;
}

struct Encoded {
    std::string bytes;
    std::string missing;  // UTF-8: each character code page 932 cannot hold, once
};

// Characters beyond the Basic Multilingual Plane, and those the table has no code for, each become
// kReplacement and are added to `missing` once, e.g. one such character appearing twice gives two
// replacements but one entry in `missing`.
Encoded Encode(const std::string& text)
{
    const std::vector<std::uint16_t>& table = EncodeTable();
    Encoded out;
    out.bytes.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        const char32_t c = utf8::Next(text, pos);
        const std::uint16_t code = c < 0x10000 ? table[c] : kNoCode;
        if (code == kNoCode) {
            const std::string_view character(text.data() + start, pos - start);
            if (out.missing.find(character) == std::string::npos)
                out.missing += character;
            out.bytes += kReplacement;
        } else if (code > 0xFF) {
            out.bytes += static_cast<char>(code >> 8);
            out.bytes += static_cast<char>(code & 0xFF);
        } else {
            out.bytes += static_cast<char>(code);
        }
    }
    return out;
}

// One entry can collect up to three issues. TooLong is measured on the encoded bytes, so each
// replacement counts as two bytes.
void AddIssues(const ListEntry& entry, const Encoded& encoded, std::vector<EntryIssue>& issues)
{
    if (!entry.otherEncoding.empty())
        issues.push_back({entry.line, EntryIssue::Kind::OtherEncoding, entry.otherEncoding});
    if (!encoded.missing.empty())
        issues.push_back({entry.line, EntryIssue::Kind::NotCp932, encoded.missing});
    if (encoded.bytes.size() > static_cast<std::size_t>(kMaxStickerTextBytes))
        issues.push_back({entry.line, EntryIssue::Kind::TooLong, std::to_string(encoded.bytes.size()) + " bytes"});
}

// Whether each Zolvi pair takes one entry, on its front part.
bool OneEntryAPair(const Design& design, int kind, ZolviFill how)
{
    // Reads the layout mode from the design's settings, which decides whether pairs share one
    // entry.
    const int layoutMode = design.settings[kSettingLayoutMode];
    return kind == kKindZolvi && (SameTextPairs(layoutMode) || (TwoTextPairs(layoutMode) && how == ZolviFill::Fronts));
}

// The stickers of one sheet that take an entry, in order.
std::vector<int> Targets(const Design& design, int kind, ZolviFill how)
{
    const std::vector<SealPiece>* pieces = PiecesIn(design, kind);
    const int count = pieces ? static_cast<int>(pieces->size()) : 0;
    std::vector<int> out;
    const bool pairs = OneEntryAPair(design, kind, how);
    for (int i = 0; i < count; ++i)
        if (!pairs || !IsBackPart(i))
            out.push_back(i);
    return out;
}

// A fill from a back part that takes one entry a pair starts on the front of that same sticker.
std::size_t FirstTarget(const Design& design, const std::vector<int>& targets, int kind, ZolviFill how, int fromSticker)
{
    // lower_bound gives the first target at or after `from`, e.g. targets 0, 2, 4 and from 3 give
    // position 2 (sticker 4). A `from` past the last target gives targets.size(), so the first
    // sheet takes nothing.
    const int from = OneEntryAPair(design, kind, how) ? FrontRecord(fromSticker) : fromSticker;
    return static_cast<std::size_t>(std::lower_bound(targets.begin(), targets.end(), from) - targets.begin());
}

}  // namespace

std::vector<EntryIssue> FindEntryIssues(const std::vector<ListEntry>& entries)
{
    std::vector<EntryIssue> issues;
    for (const ListEntry& entry : entries)
        AddIssues(entry, Encode(entry.text), issues);
    return issues;
}

// A text that is too long is always dropped. With Skip, an entry with any issue is dropped too,
// but its issues stay listed. `texts` and `lines` stay the same length, one line per kept text.
CheckedEntries PrepareEntries(const std::vector<ListEntry>& entries, BadEntries handling)
{
    CheckedEntries out;
    out.texts.reserve(entries.size());
    out.lines.reserve(entries.size());
    for (const ListEntry& entry : entries) {
        Encoded encoded = Encode(entry.text);
        const std::size_t before = out.issues.size();
        AddIssues(entry, encoded, out.issues);
        const bool tooLong = encoded.bytes.size() > static_cast<std::size_t>(kMaxStickerTextBytes);
        if (tooLong || (handling == BadEntries::Skip && out.issues.size() != before))
            continue;
        out.texts.push_back(std::move(encoded.bytes));
        out.lines.push_back(entry.line);
    }
    return out;
}

// E.g. 10 targets and a start at position 7 leave 3 on the first sheet; 25 entries leave 22 more,
// which need ceil(22/10) = 3 further sheets, so 4. No targets or no entries give 1.
int SheetsNeeded(const Design& design, int kind, std::size_t entryCount, int fromSticker, ZolviFill how)
{
    const std::vector<int> targets = Targets(design, kind, how);
    if (targets.empty() || entryCount == 0)
        return 1;
    const std::size_t first = targets.size() - FirstTarget(design, targets, kind, how, fromSticker);
    if (entryCount <= first)
        return 1;
    const std::size_t rest = entryCount - first;
    return 1 + static_cast<int>((rest + targets.size() - 1) / targets.size());
}

// The count SheetsNeeded inverts: with the example there, 3 + (4 - 1) * 10 = 33 entries for 4
// sheets; no targets or fewer than one sheet give 0.
std::size_t EntriesWithin(const Design& design, int kind, int sheets, int fromSticker, ZolviFill how)
{
    const std::vector<int> targets = Targets(design, kind, how);
    if (targets.empty() || sheets < 1)
        return 0;
    const std::size_t first = targets.size() - FirstTarget(design, targets, kind, how, fromSticker);
    return first + static_cast<std::size_t>(sheets - 1) * targets.size();
}

// Starts on the shown sheet. `sheet` grows by one per pass, so at most one sheet is added each
// time it reaches the count. Each sheet's design values are read whole, the texts are written into
// the targets and the values are stored back.
std::vector<FilledPlace> FillStickers(Design& design, int kind, const std::vector<std::string>& texts, int fromSticker,
                                      ZolviFill how)
{
    std::vector<FilledPlace> places;
    const std::vector<int> targets = Targets(design, kind, how);
    if (targets.empty() || texts.empty())
        return places;
    places.reserve(texts.size());
    std::size_t next = 0;
    int sheet = ShownSheet(design, kind);
    std::size_t target = FirstTarget(design, targets, kind, how, fromSticker);
    while (next < texts.size()) {
        if (sheet >= SheetCount(design, kind))
            AddSheet(design, kind);
        std::vector<PieceDesign> stickers = SheetDesign(design, kind, sheet);
        for (; target < targets.size() && next < texts.size(); ++target, ++next) {
            stickers[static_cast<std::size_t>(targets[target])].text = texts[next];
            places.push_back({sheet, targets[target]});
        }
        StoreSheetDesign(design, kind, sheet, stickers);
        // Every sheet after the first is filled from its first target.
        target = 0;
        ++sheet;
    }
    // Reached only with targets, and targets exist only when the kind has a record, so the pointer
    // is not null here.
    RecordIn(design, kind)->m_bModified = 1;
    return places;
}
