/*
 * Builds and writes a design file: magic, settings and other typeface, then the record of one kind
 * carrying the first sheet's designs, whichever sheet is shown. SaveDesignFile runs SaveRefusal
 * first, so nothing is written for a design that would not read back. It then writes the file with
 * its further sheets and clears the modified flag only on success.
 */
#include "design/design_file.h"
#include "design/design_record.h"
#include "design/design_value.h"
#include "design/file_messages.h"
#include "design/settings_items.h"
#include "design/sheets_file.h"
#include "format/sheet_rules.h"
#include "platform/file_bytes.h"

#include <cerrno>

namespace {

void AppendHead(const Design& design, std::string& out)
{
    WriteSettings(design.settings, out);
    WriteOtherFace(design.otherFace, out);
}

bool TextsFitFile(const Design& design, int kind)
{
    // The shown sheet's texts live in the record and are checked by TextsFit below; this loop
    // checks only the stored sheets.
    for (int sheet = 0; sheet < SheetCount(design, kind); ++sheet) {
        if (sheet == ShownSheet(design, kind))
            continue;
        for (const PieceDesign& piece : SheetDesign(design, kind, sheet))
            if (piece.text.size() > static_cast<std::size_t>(kMaxTextBytes))
                return false;
    }
    return kind == kKindOrvanel ? TextsFit(design.orvanel) : TextsFit(design.zolvi);
}

// The record of `kind` holding the first sheet, whichever sheet is shown.
template <typename Record>
Record FirstSheetRecord(const Design& design, const Record& shown, int kind)
{
    Record record = shown;
    const std::vector<PieceDesign> first = SheetDesign(design, kind, 0);
    // Stickers that the first sheet has no design for keep the shown record's values.
    for (std::size_t i = 0; i < record.m_pieces.size() && i < first.size(); ++i)
        StorePieceDesign(first[i], record.m_pieces[i]);
    return record;
}

template <typename Record>
void AppendFirstSheet(const Design& design, const Record& record, int kind, std::string& out)
{
    const int textColour = design.settings[kSettingTextColour];
    // When sheet 0 is shown, the record already holds its designs.
    if (ShownSheet(design, kind) == 0)
        WriteDesign(record, textColour, out);
    else
        WriteDesign(FirstSheetRecord(design, record, kind), textColour, out);
}

}  // namespace

std::string DesignFileBytes(const Design& design, int kind)
{
    if (kind == kKindOrvanel) {
        std::string out = MagicBytes(DesignVariant::Orvanel);
        AppendHead(design, out);
        AppendFirstSheet(design, design.orvanel, kind, out);
        return out;
    }
    // Any kind other than Orvanel is written as Zolvi; a small paper sheet sets the kind-5 flag in
    // the magic.
    std::string out = MagicBytes(DesignVariant::Zolvi, IsSmallPaperSheet(design.zolvi) ? kZolviKind5Flag : 0);
    AppendHead(design, out);
    AppendFirstSheet(design, design.zolvi, kind, out);
    return out;
}

std::optional<std::string> SaveRefusal(const Design& design, int kind, const std::string& shownPath)
{
    // The kind is checked first because the checks below read the record of that kind.
    if (kind != kKindOrvanel && kind != kKindZolvi)
        return WriteErrorMessage(shownPath, EINVAL);
    // A file that could not be read back is no save.
    if (!SheetTextsFit(*RecordIn(design, kind)))
        return IncompleteSheetMessage(shownPath);
    if (!OtherFaceFits(design.otherFace))
        return FaceNameTooLongMessage(shownPath);
    if (!TextsFitFile(design, kind))
        return TextTooLongMessage(shownPath);
    if (!SheetsFitCompanion(design, kind))
        return TooManySheetsMessage(shownPath);
    return std::nullopt;
}

std::optional<std::string> SaveDesignFile(const std::filesystem::path& path, Design& design, int kind)
{
    const std::string shown = path.string();
    if (std::optional<std::string> refusal = SaveRefusal(design, kind, shown))
        return refusal;
    if (int error = WriteDesignWithSheets(path, design, kind, DesignFileBytes(design, kind)))
        return WriteErrorMessage(shown, error);
    // Reached only after a successful write, so a failed save leaves the design marked modified.
    RecordIn(design, kind)->m_bModified = 0;
    return std::nullopt;
}
