/*
 * Records whole-sheet changes as undoable history steps. TakeSheets snapshots every sheet's
 * sticker designs along with the shown sheet and the current record, and PutSheets rebuilds a
 * design from such a snapshot. SheetsCommand keeps a before and an after snapshot and puts one of
 * them back on undo or redo. After any put or move, Rebase resets the history's base snapshot so
 * that later comparisons start from the design as it now stands.
 */
#include "pages/sheet_steps.h"

#include "wizard/design_history.h"
#include "design/design_sheets.h"
#include "pages/design_of_kind.h"

namespace {

// The shown sheet's stickers take `pieces`.
void StorePieces(Design& design, int kind, const std::vector<PieceDesign>& pieces)
{
    std::vector<SealPiece>& shown = CurrentDesign(design, kind).pieces;
    // Copies only as many pieces as both sides have: extra saved pieces are dropped, and extra
    // stickers keep their values.
    for (std::size_t i = 0; i < pieces.size() && i < shown.size(); ++i)
        StorePieceDesign(pieces[i], shown[i]);
}

// The history compares what follows with the design as the step left it.
void Rebase(DesignHistory& history, int kind) { history.Base() = TakeSnapshot(history.Target(), kind); }

class SheetsCommand : public DoneStep {
public:
    SheetsCommand(DesignHistory& history, int kind, const QString& what, SheetsState before, SheetsState after,
                  int page)
        : DoneStep(what), m_history(history), m_nKind(kind), m_before(std::move(before)),
          m_after(std::move(after)), m_nPage(page)
    {
    }

    void undo() override { Put(m_before); }
    void RedoStep() override
    {
        Put(m_after);
    }

private:
    // Shared by undo and redo. It rebuilds the sheets, then rebases so the rebuild is not seen as
    // a new change, then shows the step's page and current record.
    void Put(const SheetsState& state)
    {
        PutSheets(m_history.Target(), m_nKind, state);
        Rebase(m_history, m_nKind);
        m_history.ShowStep(m_nPage, state.current);
    }

    DesignHistory& m_history;
    int m_nKind;
    SheetsState m_before;
    SheetsState m_after;
    int m_nPage;
};

}  // namespace

SheetsState TakeSheets(const Design& design, int kind)
{
    SheetsState state;
    const int count = SheetCount(design, kind);
    state.sheets.reserve(static_cast<std::size_t>(count));
    for (int sheet = 0; sheet < count; ++sheet)
        state.sheets.push_back(SheetDesign(design, kind, sheet));
    state.shown = ShownSheet(design, kind);
    const SealDataCommon* record = RecordIn(design, kind);
    state.current = record ? record->m_nCurPiece : 0;
    return state;
}

void PutSheets(Design& design, int kind, const SheetsState& state)
{
    // Sheet 0 is shown first so that StorePieces, which writes through CurrentDesign, fills the
    // first sheet. state.sheets must not be empty, because front() is read.
    ShowSheet(design, kind, 0);
    ResetSheets(design, kind);
    StorePieces(design, kind, state.sheets.front());
    for (std::size_t sheet = 1; sheet < state.sheets.size(); ++sheet) {
        AddSheet(design, kind);
        StoreSheetDesign(design, kind, static_cast<int>(sheet), state.sheets[sheet]);
    }
    ShowSheet(design, kind, state.shown);
    CurrentDesign(design, kind).sheet.m_nCurPiece = state.current;
}

void RecordSheetsStep(DesignHistory& history, int kind, int page, const QString& what, SheetsState before)
{
    // The after-state is read from the design as it is now, so the caller must already have made
    // the change.
    SheetsState after = TakeSheets(history.Target(), kind);
    history.Stack().push(new SheetsCommand(history, kind, what, std::move(before), std::move(after), page));
    Rebase(history, kind);
    history.BreakTyping();
    emit history.Changed();
}

void MoveToSheet(DesignHistory& history, int kind, int sheet)
{
    Design& design = history.Target();
    // Returns without settling when the sheet is already shown or is out of range, for example
    // sheet 3 of a three-sheet design.
    if (sheet == ShownSheet(design, kind) || sheet < 0 || sheet >= SheetCount(design, kind))
        return;
    history.Settle();
    ShowSheet(design, kind, sheet);
    Rebase(history, kind);
}
