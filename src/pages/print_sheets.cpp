/*
 * Prints a chosen list of sheets, one page each, and finds the first sticker that overflows. Both
 * jobs go through EachSheet, which lays out every sheet on its own copy of the design, so the
 * sheet on screen is unchanged. ChosenSheets turns the print dialog's 1-based page ranges into the
 * 0-based sheet list that both functions take.
 */
#include "pages/print_sheets.h"

#include "design/sticker_number.h"
#include "render/design_layout.h"
#include "render/print_page.h"
#include "text/line_break_setting.h"

#include <QPageRanges>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace {

// Lays out each of `sheets` of `design` in turn, on a copy, so the sheet shown stays; `visit`
// returns false to stop.
bool EachSheet(Design design, int kind, const SheetList& sheets, const CFontPool& fonts, const SheetVisit& visit)
{
    // The design is taken by value, so this copy is the one that gets laid out.
    return EachLaidOutSheet(std::move(design), kind, sheets, UserLineBreaks(), fonts, nullptr, visit);
}

}  // namespace

bool PrintSheetsOn(QPrinter& printer, const Design& design, int kind, const SheetList& sheets, const CFontPool& fonts)
{
    // Drawing coordinates start at the printable area rather than at the paper's edge.
    printer.setFullPage(false);
    QPainter painter;
    // A painter that cannot begin prints nothing and reports failure.
    if (!painter.begin(&printer))
        return false;
    const PrintDevice device = PrintDeviceFor(printer.pageLayout(), printer.resolution());
    std::size_t page = 0;
    const bool printed = EachSheet(design, kind, sheets, fonts, [&](const Design& laidOut, int) {
        // Every sheet after the first needs a new page, and a failed newPage stops the loop.
        if (page++ > 0 && !printer.newPage())
            return false;
        PaintDesignPage(painter, device, laidOut, kind, fonts);
        return true;
    });
    // end() always runs, even after an early stop; success requires both a clean end and every
    // sheet printed.
    return painter.end() && printed;
}

std::optional<OverflowPlace> FindOverflow(const Design& design, int kind, const SheetList& sheets,
                                          const CFontPool& fonts)
{
    std::optional<OverflowPlace> found;
    EachSheet(design, kind, sheets, fonts, [&](const Design& laidOut, int sheet) {
        const std::vector<SealPiece>& pieces = *PiecesIn(laidOut, kind);
        const auto over =
            std::find_if(pieces.begin(), pieces.end(), [](const SealPiece& piece) { return piece.Overflows(); });
        if (over == pieces.end())
            return true;
        // The index of the first overflowing piece is turned into the number the sheet map shows;
        // returning false stops the search there.
        found = OverflowPlace{sheet, StickerNumber(kind, static_cast<int>(over - pieces.begin()))};
        return false;
    });
    return found;
}

QString OverflowMessage(const OverflowPlace& place)
{
    // Sheets are stored 0-based but shown 1-based, so sheet 1 with sticker 5 reads as "シート2のシール5".
    return QStringLiteral("シート%1のシール%2の文字がはみ出しています。文字数を減らしてからプリントしてください。")
        .arg(place.sheet + 1)
        .arg(place.sticker);
}

SheetList ChosenSheets(const QPrinter& printer, const Design& design, int kind)
{
    const int count = SheetCount(design, kind);
    const QPageRanges ranges = printer.pageRanges();
    // No page range, or an empty one, selects every sheet.
    const bool all = printer.printRange() != QPrinter::PageRange || ranges.isEmpty();
    SheetList sheets;
    for (int sheet = 0; sheet < count; ++sheet)
        if (all || ranges.contains(sheet + 1))
            sheets.push_back(sheet);
    return sheets;
}
