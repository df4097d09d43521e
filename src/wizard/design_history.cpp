#include "wizard/design_history.h"

#include "design/design_sheets.h"
#include "design/sticker_number.h"
#include "res/resource_ids.h"
#include "wizard/wizard_sheet.h"

namespace {

constexpr int kTypingId = 1;

// One step: what it changed, and where it was made.
class DesignStepCommand : public DoneStep {
public:
    DesignStepCommand(DesignHistory& history, DesignChange change, const QString& text, int page, int sticker,
                      int typingRun)
        : DoneStep(text), m_history(history), m_change(std::move(change)), m_nPage(page), m_nSticker(sticker),
          m_nSheet(ShownSheet(history.Target(), history.Base().kind)), m_nTypingRun(typingRun)
    {
    }

    int Sheet() const { return m_nSheet; }
    bool Empty() const { return m_change.Empty(); }

    int id() const override { return m_nTypingRun ? kTypingId : -1; }

    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* later = static_cast<const DesignStepCommand*>(other);
        if (later->m_nTypingRun != m_nTypingRun || later->m_nSticker != m_nSticker)
            return false;
        MergeChange(m_change, later->m_change);
        // Typing that came back to where it began (a letter and its backspace) is no step.
        setObsolete(m_change.Empty());
        return true;
    }

    void undo() override
    {
        ShowOwnSheet();
        ApplyBefore(m_history.Target(), m_change, m_history.Base());
        m_history.ShowStep(m_nPage, m_nSticker);
    }

    void RedoStep() override
    {
        ShowOwnSheet();
        ApplyAfter(m_history.Target(), m_change, m_history.Base());
        m_history.ShowStep(m_nPage, m_nSticker);
    }

    void Absorb(const DesignChange& later) { MergeChange(m_change, later); }

private:
    // The step's stickers are those of the sheet it was made on.
    void ShowOwnSheet()
    {
        const int kind = m_history.Base().kind;
        if (ShownSheet(m_history.Target(), kind) == m_nSheet)
            return;
        ShowSheet(m_history.Target(), kind, m_nSheet);
        m_history.Base() = TakeSnapshot(m_history.Target(), kind);
    }

    DesignHistory& m_history;
    DesignChange m_change;
    int m_nPage;
    int m_nSticker;
    int m_nSheet;
    int m_nTypingRun;
};

// A step that put another design in place of the one there was: undo brings the whole earlier
// design back, with the steps recorded on it.
class ReplaceStep : public DoneStep {
public:
    ReplaceStep(DesignHistory& history, HeldDesign before, HeldDesign after, const QString& text)
        : DoneStep(text), m_history(history), m_before(std::move(before)), m_after(std::move(after))
    {
    }

    void undo() override { m_history.PutBack(m_before); }
    void RedoStep() override { m_history.PutBack(m_after); }

private:
    DesignHistory& m_history;
    HeldDesign m_before;
    HeldDesign m_after;
};

int TextPageOf(int kind) { return kind == kKindZolvi ? kIddZolviText : kIddOrvanelText; }

int CurrentSticker(const Design& design, int kind)
{
    const SealDataCommon* record = RecordIn(design, kind);
    return record ? record->m_nCurPiece : -1;
}

}  // namespace

DesignHistory::DesignHistory(CWizardSheetDlg* wizard) : QObject(wizard), m_pWizard(wizard)
{
    m_stack.setUndoLimit(kStepLimit);
}

Design& DesignHistory::Target() const { return m_pWizard->m_design; }

void DesignHistory::Reset(int kind)
{
    m_stack.clear();
    m_base = TakeSnapshot(Target(), kind);
    BreakTyping();
    emit Changed();
}

void DesignHistory::MarkSaved()
{
    m_stack.setClean();
    emit Changed();
}

void DesignHistory::MarkRestored()
{
    m_stack.resetClean();
    emit Changed();
}

HeldDesign DesignHistory::Hold() const { return HeldDesign{Target(), m_pWizard->m_nKind, m_pWizard->m_sheetMap}; }

void DesignHistory::RecordReplacement(HeldDesign before, const QString& what)
{
    BreakTyping();
    m_stack.push(new ReplaceStep(*this, std::move(before), Hold(), what));
    m_base = TakeSnapshot(Target(), m_pWizard->m_nKind);
    SetModified(Target(), m_base.kind, !m_stack.isClean());
    emit Changed();
}

void DesignHistory::PutBack(const HeldDesign& held)
{
    Target() = held.design;
    m_pWizard->m_nKind = held.kind;
    m_pWizard->m_sheetMap = held.sheetMap;
    m_base = TakeSnapshot(Target(), held.kind);
    ShowStep(TextPageOf(held.kind), CurrentSticker(Target(), held.kind));
}

bool DesignHistory::Record(const QString& what, bool sticker)
{
    return Push(what, sticker, 0);
}

void DesignHistory::RecordTyping(const QString& what)
{
    Push(what, true, m_nTypingRun);
}

bool DesignHistory::Push(const QString& what, bool sticker, int typingRun)
{
    const int kind = m_pWizard->m_nKind;
    if (kind != m_base.kind) {
        Reset(kind);
        return false;
    }
    DesignChange change = TakeChange(Target(), m_base);
    if (change.Empty())
        return false;
    const CWizardPageDlg* page = m_pWizard->GetActivePage();
    const int current = CurrentSticker(Target(), kind);
    QString text = what;
    if (sticker && current >= 0)
        text += QStringLiteral(" (シール%1)").arg(StickerNumber(kind, current));
    if (!typingRun)
        BreakTyping();
    m_stack.push(new DesignStepCommand(*this, std::move(change), text, page ? page->m_nTemplateId : 0, current,
                                       typingRun));
    // Typing merged back to nothing has gone again, perhaps back to the state last saved.
    if (m_stack.isClean())
        SetModified(Target(), kind, false);
    emit Changed();
    return true;
}

void DesignHistory::AbsorbIntoTop()
{
    if (m_base.kind != m_pWizard->m_nKind)
        return;
    const DesignChange drift = TakeChange(Target(), m_base);
    if (drift.Empty() || m_stack.index() == 0)
        return;
    // A step of whole sheets puts every sheet back as a whole: it needs nothing absorbed; nor does
    // a step made on another sheet, whose stickers these are not.
    auto* step = dynamic_cast<DesignStepCommand*>(const_cast<QUndoCommand*>(m_stack.command(m_stack.index() - 1)));
    if (!step || step->Sheet() != ShownSheet(Target(), m_base.kind))
        return;
    step->Absorb(drift);
    if (step->Empty())
        DropTop();
}

// The top step came to change nothing (a size the layout took back at once): it goes, and with
// it the design's modification when that leaves the state last saved.
void DesignHistory::DropTop()
{
    const_cast<QUndoCommand*>(m_stack.command(m_stack.index() - 1))->setObsolete(true);
    m_stack.undo();
    if (m_stack.isClean())
        SetModified(Target(), m_base.kind, false);
    emit Changed();
}

void DesignHistory::Settle()
{
    AbsorbIntoTop();
    BreakTyping();
}

void DesignHistory::Undo()
{
    if (!m_stack.canUndo() || m_base.kind != m_pWizard->m_nKind)
        return;
    AbsorbIntoTop();
    BreakTyping();
    m_stack.undo();
    SetModified(Target(), m_base.kind, !m_stack.isClean());
    emit Changed();
}

void DesignHistory::Redo()
{
    if (!m_stack.canRedo() || m_base.kind != m_pWizard->m_nKind)
        return;
    // What the layout changed since the undo goes, the step's own state comes back.
    TakeChange(Target(), m_base);
    BreakTyping();
    m_stack.redo();
    SetModified(Target(), m_base.kind, !m_stack.isClean());
    emit Changed();
}

void DesignHistory::ShowStep(int page, int sticker)
{
    m_pWizard->ShowDesignStep(page, sticker);
}
