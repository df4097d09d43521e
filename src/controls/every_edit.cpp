/*
 * Keeps a text edit bound to one record of the design's current sheet. Every change to the shown
 * text goes through Mirror, which writes the StoredForm of the whole text into the record, marks
 * the sheet modified, refreshes the page and emits TextStored with the kind of change. Text from
 * keys, input methods and pastes passes through Admit first, so only what fits the stored form and
 * the byte limit gets in. Tab keys are caught in event() and change the sheet's current piece
 * through TabTarget. An open composition is watched by an application-wide event filter, so a
 * click elsewhere commits it first.
 */
#include "controls/every_edit.h"

#include "controls/storable_text.h"
#include "format/sheet_rules.h"

#include <QApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

namespace {

// Shift is allowed, so Shift+Tab counts whether it arrives as Key_Backtab or as Key_Tab with
// Shift; any Ctrl, Alt or Meta makes it another key.
bool IsTabKey(const QKeyEvent& key)
{
    return (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab)
           && !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

// Ctrl+Tab and Ctrl+Shift+Tab, the keys that leave a text of several lines.
bool IsLeaveTabKey(const QKeyEvent& key)
{
    return (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) && (key.modifiers() & Qt::ControlModifier) &&
           !(key.modifiers() & (Qt::AltModifier | Qt::MetaModifier));
}

// Return is the main keyboard key and Enter the keypad one; both are treated alike.
bool IsEnterKey(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

// A key that types its text (not a shortcut and not a control character).
bool IsTypedText(const QKeyEvent& key)
{
    // Empty text (arrows, function keys) and Ctrl or Meta chords are not typed text; Alt is not
    // excluded.
    if (key.text().isEmpty() || (key.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
        return false;
    // By code point: a character beyond the basic plane starts with a surrogate, never printable.
    return QChar::isPrint(key.text().toUcs4().front());
}

// Undo and redo belong to the design's history, which the window's shortcuts reach.
bool IsHistoryKey(const QKeyEvent& key)
{
    // Ctrl+Y and Ctrl+Shift+Z are matched explicitly as well, since the platform's standard Redo
    // binding may be only one of them.
    return key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo)
           || key.keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y)
           || key.keyCombination() == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
}

}  // namespace

// m_bBack can only be true in pair mode, so a back flag passed with kEditSingle has no effect; the
// edit's own undo stack is off because undo belongs to the design's history.
CEveryEdit::CEveryEdit(Design& design, int mode, bool back, QWidget* parent)
    : QPlainTextEdit(parent), m_design(design), m_nMode(mode), m_bBack(mode == kEditPairs && back)
{
    setTabChangesFocus(false);
    setUndoRedoEnabled(false);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // textChanged also fires for setPlainText in ShowText; m_bShowing suppresses Mirror then, so
    // showing a stored text never writes it back or marks the design modified.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_bShowing)
            Mirror();
    });
}

SealDataCommon& CEveryEdit::Sheet() const
{
    if (m_nMode == kEditSingle)
        return m_design.orvanel;
    return m_design.zolvi;
}

std::vector<SealPiece>& CEveryEdit::Pieces() const { return Sheet().m_pieces; }

// In pair mode the current piece is mapped to the front or back record of its pair; any result
// outside the pieces vector gives -1, e.g. index 4 with 4 pieces, or any index when there are no
// pieces.
int CEveryEdit::BoundIndex() const
{
    const int current = Sheet().m_nCurPiece;
    int index = current;
    if (m_nMode == kEditPairs)
        index = m_bBack ? BackRecord(current) : FrontRecord(current);
    return index >= 0 && index < static_cast<int>(Pieces().size()) ? index : -1;
}

std::string CEveryEdit::BoundText() const
{
    const int index = BoundIndex();
    return index < 0 ? std::string() : Pieces()[static_cast<std::size_t>(index)].m_strText;
}

QString CEveryEdit::ShownText(const std::string& stored) const
{
    QString shown = ShownForm(stored);
    // Only one trailing line feed is dropped: stored "ab\n\n" shows as "ab\n".
    if (m_nMode == kEditSingle && shown.endsWith(QChar(u'\n')))
        shown.chop(1);
    return shown;
}

bool CEveryEdit::Shows(const std::string& stored) const
{
    const QString shown = toPlainText();
    // The second comparison covers the dropped line feed: stored "ab\n" with "ab" shown fails the
    // first test when StoredForm("ab") is "ab", but ShownText("ab\n") is "ab".
    return StoredForm(shown) == stored || shown == ShownText(stored);
}

void CEveryEdit::ShowText(const std::string& stored)
{
    // m_bShowing brackets setPlainText so the textChanged handler skips Mirror.
    m_bShowing = true;
    setPlainText(ShownText(stored));
    moveCursor(QTextCursor::End);
    m_bShowing = false;
}

void CEveryEdit::ReloadText()
{
    const std::string text = BoundText();
    if (!text.empty() && !Shows(text))
        ShowText(text);
}

void CEveryEdit::Mirror()
{
    // Set first so keyPressEvent can tell whether the base class's Backspace or Delete produced a
    // textChanged; with no bound record nothing is stored, refreshed or signalled.
    m_bMirrored = true;
    const int index = BoundIndex();
    if (index < 0)
        return;
    std::string& text = Pieces()[static_cast<std::size_t>(index)].m_strText;
    text = StoredForm(toPlainText());
    // An emptied text is stored but does not set m_bModified.
    if (!text.empty())
        Sheet().m_bModified = 1;
    if (m_page)
        m_page->RefreshSelection();
    // m_change is Cut or Paste only while those operations run, so a textChanged they cause is
    // reported as that kind.
    emit TextStored(m_change);
}

QString CEveryEdit::Admit(const QString& insertion) const
{
    const QTextCursor cursor = textCursor();
    QString kept = toPlainText();
    // The insertion replaces the selection, so room is the limit minus the bytes of what remains:
    // limit 10, 8 bytes shown, 2 of them selected, leaves 4 bytes for FittingStart.
    kept.remove(cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart());
    return FittingStart(StorableText(insertion), m_nLimit - EditBytes(kept));
}

// Typed text goes in as far as it is admitted; false when nothing of it may.
bool CEveryEdit::InsertTyped(const QString& typed)
{
    const QString admitted = Admit(typed);
    if (admitted.isEmpty()) {
        QApplication::beep();
        return false;
    }
    // insertPlainText raises textChanged, which stores the text through Mirror.
    insertPlainText(admitted);
    return true;
}

bool CEveryEdit::event(QEvent* event)
{
    // Ignoring the override and reporting the event handled keeps the edit from claiming undo and
    // redo, so the window's shortcuts fire instead.
    if (event->type() == QEvent::ShortcutOverride && IsHistoryKey(*static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
    }
    // Caught before QPlainTextEdit::event, so these keys never reach keyPressEvent, where Tab
    // would insert a tab character.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (IsLeaveTabKey(*key)) {
            // Ctrl+Shift+Tab may arrive as Key_Backtab or as Key_Tab with Shift; either leaves
            // backwards.
            Leave(key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier));
            return true;
        }
        // Esc leaves the edit; while composing it is the input method's, which cancels with it.
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier && m_composition.isEmpty()) {
            Leave(false);
            return true;
        }
        if (IsTabKey(*key)) {
            MoveWithTab(key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    return QPlainTextEdit::event(event);
}

void CEveryEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) {
        // Stored and refreshed even when there is nothing to remove.
        m_bMirrored = false;
        QPlainTextEdit::keyPressEvent(event);
        if (!m_bMirrored)
            Mirror();
        return;
    }
    // Enter goes through InsertTyped, so a line break is also held to the byte limit; Ctrl+Enter
    // is left to the base class.
    if (IsEnterKey(*event) && !(event->modifiers() & Qt::ControlModifier)) {
        InsertTyped(QStringLiteral("\n"));
        return;
    }
    // Text that Admit keeps whole goes through the base class as usual; only text that Admit would
    // shorten or reject is inserted here, with a beep when none fits.
    if (IsTypedText(*event) && Admit(event->text()) != event->text()) {
        InsertTyped(event->text());
        return;
    }
    if (event->matches(QKeySequence::Cut)) {
        // The Mirror triggered by the base class's cut then reports Cut, after which Typing is
        // restored.
        m_change = EditChange::Cut;
        QPlainTextEdit::keyPressEvent(event);
        m_change = EditChange::Typing;
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void CEveryEdit::inputMethodEvent(QInputMethodEvent* event)
{
    const QString committed = event->commitString();
    // An event with no commit string, a preedit update only, passes through unchanged.
    const QString admitted = committed.isEmpty() ? committed : Admit(committed);
    if (admitted == committed) {
        QPlainTextEdit::inputMethodEvent(event);
    } else {
        if (admitted.isEmpty())
            QApplication::beep();
        // The rebuilt event keeps the preedit, attributes and replacement range, and carries only
        // the admitted part of the commit string.
        QInputMethodEvent filtered(event->preeditString(), event->attributes());
        filtered.setCommitString(admitted, event->replacementStart(), event->replacementLength());
        QPlainTextEdit::inputMethodEvent(&filtered);
    }
    // Done after the base class, so m_composition holds the preedit this event leaves; an empty
    // one removes the application filter.
    TrackComposition(event->preeditString());
}

void CEveryEdit::TrackComposition(const QString& composition)
{
    m_composition = composition;
    if (m_composition.isEmpty())
        qApp->removeEventFilter(this);
    else
        qApp->installEventFilter(this);
}

// The input method hands its composition over when it can; one that cannot, or none at all, leaves
// it shown in the edit, which commits it as shown.
void CEveryEdit::CommitComposition()
{
    if (m_composition.isEmpty())
        return;
    // Only the focused widget is served by the input method; its commit normally comes back
    // through inputMethodEvent and clears m_composition.
    if (hasFocus())
        QGuiApplication::inputMethod()->commit();
    // Still open: the remembered text is committed through inputMethodEvent, so Admit applies and
    // TrackComposition removes the filter.
    if (!m_composition.isEmpty()) {
        QInputMethodEvent commit;
        commit.setCommitString(m_composition);
        inputMethodEvent(&commit);
    }
    // Reset clears the input method's state so it does not deliver the same composition again.
    QGuiApplication::inputMethod()->reset();
}

// Seen before the widget clicked acts on the click (the sheet map choosing another sticker).
bool CEveryEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && !m_composition.isEmpty()) {
        auto* widget = qobject_cast<QWidget*>(watched);
        // Presses inside this edit or its children do not commit; the base call then lets the
        // press reach the clicked widget.
        if (widget && widget != this && !isAncestorOf(widget))
            CommitComposition();
    }
    return QPlainTextEdit::eventFilter(watched, event);
}

// Calls QWidget's version directly, because QPlainTextEdit's own override declines to move the
// focus while Tab stays in the edit.
void CEveryEdit::Leave(bool backwards) { QWidget::focusNextPrevChild(!backwards); }

void CEveryEdit::insertFromMimeData(const QMimeData* source)
{
    // Null, non-text or empty data inserts and stores nothing.
    if (!source || !source->hasText() || source->text().isEmpty())
        return;
    m_change = EditChange::Paste;
    // Goes through InsertTyped, so a paste is admitted and cut like typing.
    InsertTyped(source->text());
    m_change = EditChange::Typing;
}

void CEveryEdit::focusInEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusInEvent(event);
    // Clicking into either edit of a pair makes that edit's part the sheet's current piece.
    if (m_nMode == kEditPairs) {
        int& current = Sheet().m_nCurPiece;
        current = m_bBack ? BackRecord(current) : FrontRecord(current);
    }
    const std::string text = BoundText();
    if (m_page) {
        m_page->RepaintPictures();
        m_page->RefreshSelection();
    }
    // The text is shown only when it is not empty and differs from the edit's content, so the
    // caret is not moved needlessly.
    if (!text.empty() && !Shows(text))
        ShowText(text);
}

void CEveryEdit::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    // Only a single-sticker edit asks the page to redraw around it.
    if (m_nMode == kEditSingle && m_page)
        m_page->EraseAroundEdit(this);
}

void CEveryEdit::MoveWithTab(bool backwards)
{
    // The composition lands in the sticker it was typed in, before the current piece changes.
    CommitComposition();
    const int count = static_cast<int>(Pieces().size());
    // With no pieces the current piece is left as it is.
    if (count == 0)
        return;
    int& current = Sheet().m_nCurPiece;
    // TabTarget takes the mode, current piece, piece count, layout mode setting and direction and
    // returns the new current piece.
    current = TabTarget(m_nMode, current, count, m_design.settings[kSettingLayoutMode], backwards);
    if (m_nMode == kEditSingle) {
        ShowText(BoundText());
        if (m_page)
            m_page->RefreshSelection();
        return;
    }
    ShowPair();
    if (m_page)
        m_page->RefreshSelection();
    CEveryEdit* front = m_bBack ? m_partner : this;
    CEveryEdit* back = m_bBack ? this : m_partner;
    // The focus goes to whichever edit's part the new piece is; with no partner set, next may be
    // null.
    CEveryEdit* next = IsBackPart(current) ? back : front;
    if (next)
        next->setFocus(Qt::TabFocusReason);
}

// Both edits of a pair show their parts of the current sticker, empty texts included.
void CEveryEdit::ShowPair()
{
    ShowText(BoundText());
    if (m_partner)
        m_partner->ShowText(m_partner->BoundText());
}
