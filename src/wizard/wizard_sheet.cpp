/*
 * Hosts the wizard pages in one dialog and moves between them. Next and Back ask the active page
 * for a target, Resolve turns it into a page, and ActivatePage creates that page on first use,
 * settles the design history, lets the old page refuse to be left, then shows and focuses the new
 * one. The UpdateButtonsAfter methods then set Back, Next and Exit. The dialog is the QObject
 * parent of the DesignHistory. Undo and redo from keys or buttons act only on design pages, and
 * ShowDesignStep brings back the page and sticker of a step put back. An application-wide event
 * filter settles the history on clicks and Tab.
 */
#include "wizard/wizard_sheet.h"

#include "res/artwork.h"
#include "res/dialog_template.h"
#include "res/look.h"
#include "res/resource_ids.h"
#include "wizard/design_history.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>

#include <algorithm>

// With a template, its size becomes the minimum and the base for centring in resizeEvent. Without
// one, m_designedSize stays an empty QSize and resizing moves nothing. The filter goes on the
// whole application, so presses in any widget reach eventFilter.
CWizardSheetDlg::CWizardSheetDlg(int templateId, CFontPool& fonts, QWidget* parent)
    : QDialog(parent), m_fonts(fonts), m_history(new DesignHistory(this))
{
    if (const DialogTemplate* dialog = FindDialogTemplate(templateId)) {
        m_controls = BuildControls(this, *dialog);
        m_designedSize = size();
        setMinimumSize(m_designedSize);
    }
    QPalette cream = palette();
    cream.setColor(QPalette::Window, PageColour());
    setPalette(cream);
    if (auto* back = ControlAs<QAbstractButton>(kIdcBack))
        connect(back, &QAbstractButton::clicked, this, &CWizardSheetDlg::Back);
    if (auto* next = ControlAs<QAbstractButton>(kIdcNext))
        connect(next, &QAbstractButton::clicked, this, &CWizardSheetDlg::Next);
    if (auto* exit = ControlAs<QAbstractButton>(kIdcExit))
        connect(exit, &QAbstractButton::clicked, this, &CWizardSheetDlg::reject);
    SetUpHistoryKeys();
    qApp->installEventFilter(this);
}

void CWizardSheetDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (m_designedSize.isEmpty())
        return;
    // Example: a designed size of 640x480 in a 700x520 window gives an offset of (30,20). From
    // (0,0) every direct non-window child moves by (30,20), and shrinking back moves them by
    // (-30,-20). m_contentOffset holds the offset already applied, so each shift is relative to
    // it.
    const QSize room = size() - m_designedSize;
    const QPoint offset(std::max(0, room.width() / 2), std::max(0, room.height() / 2));
    const QPoint shift = offset - m_contentOffset;
    if (shift.isNull())
        return;
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!child->isWindow())
            child->move(child->pos() + shift);
    m_contentOffset = offset;
}

// The history's keys and buttons act on the design pages only.
void CWizardSheetDlg::StepHistory(bool undo)
{
    // The shortcuts live on the whole dialog, so this check is what stops them on other pages.
    CWizardPageDlg* active = GetActivePage();
    if (!active || !active->HasDesignHistory())
        return;
    if (undo)
        m_history->Undo();
    else
        m_history->Redo();
}

void CWizardSheetDlg::SetUpHistoryKeys()
{
    const auto undo = [this] { StepHistory(true); };
    const auto redo = [this] { StepHistory(false); };
    connect(new QShortcut(QKeySequence::Undo, this), &QShortcut::activated, this, undo);
    // Redo answers two extra sequences besides the Undo shortcut's pair.
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, redo);
    if (auto* button = ControlAs<QAbstractButton>(kIdcUndo))
        connect(button, &QAbstractButton::clicked, this, undo);
    if (auto* button = ControlAs<QAbstractButton>(kIdcRedo))
        connect(button, &QAbstractButton::clicked, this, redo);
    QUndoStack& stack = m_history->Stack();
    // These keep the buttons' state and tooltips current after every push, undo, redo or saved
    // mark. The call below sets them before any change.
    connect(&stack, &QUndoStack::indexChanged, this, &CWizardSheetDlg::ShowHistoryButtons);
    connect(&stack, &QUndoStack::cleanChanged, this, &CWizardSheetDlg::ShowHistoryButtons);
    ShowHistoryButtons();
}

void CWizardSheetDlg::ShowHistoryButtons()
{
    const CWizardPageDlg* active = GetActivePage();
    const bool shown = active && active->HasDesignHistory();
    const QUndoStack& stack = m_history->Stack();
    struct Side {
        int id;
        bool can;
        const char* verb;
        QString what;
    };
    // A tooltip reads the verb, ": " and the step's text. Without a step to take, it reads the
    // verb alone.
    const Side sides[] = {{kIdcUndo, stack.canUndo(), "元に戻す", stack.undoText()},
                          {kIdcRedo, stack.canRedo(), "やり直す", stack.redoText()}};
    for (const Side& side : sides) {
        QWidget* button = Control(side.id);
        if (!button)
            continue;
        // On pages without design history the buttons are hidden, not merely disabled.
        button->setVisible(shown);
        button->setEnabled(side.can);
        button->setAccessibleName(QString::fromUtf8(side.verb));
        button->setToolTip(side.can ? QString::fromUtf8(side.verb) + QStringLiteral(": ") + side.what
                                    : QString::fromUtf8(side.verb));
    }
}

void CWizardSheetDlg::ShowDesignStep(int templateId, int sticker)
{
    // A negative sticker means the step belongs to no sticker, so the current piece is left as it
    // is.
    if (sticker >= 0)
        if (SealDataCommon* record = RecordIn(m_design, m_nKind))
            record->m_nCurPiece = sticker;
    CWizardPageDlg* active = GetActivePage();
    CWizardPageDlg* page = FindPage(templateId);
    // For the same page, or an unknown template, the shown page redraws the design instead of
    // switching.
    if (!page || page == active) {
        if (active)
            active->OnDesignRestored();
        return;
    }
    // With no active page, IndexOf gives -1 and any page counts as forward. The buttons are then
    // set as if Next or Back had been pressed.
    const bool forward = IndexOf(page) > IndexOf(active);
    if (!ActivatePage(page))
        return;
    if (forward)
        UpdateButtonsAfterNext(page);
    else
        UpdateButtonsAfterBack(page);
}

void CWizardSheetDlg::AddPage(CWizardPageDlg* page, int templateId)
{
    page->m_nTemplateId = templateId;
    m_pages.push_back(page);
}

CWizardPageDlg* CWizardSheetDlg::GetActivePage() const
{
    for (CWizardPageDlg* page : m_pages)
        if (page->m_bActive)
            return page;
    return nullptr;
}

CWizardPageDlg* CWizardSheetDlg::FindPage(int templateId) const
{
    for (CWizardPageDlg* page : m_pages)
        if (page->m_nTemplateId == templateId)
            return page;
    return nullptr;
}

int CWizardSheetDlg::IndexOf(const CWizardPageDlg* page) const
{
    for (int i = 0; i < PageCount(); ++i)
        if (m_pages[i] == page)
            return i;
    return -1;
}

CWizardPageDlg* CWizardSheetDlg::PageAt(int index) const
{
    return index >= 0 && index < PageCount() ? m_pages[index] : nullptr;
}

bool CWizardSheetDlg::ActivatePage(CWizardPageDlg* page)
{
    // m_bCreated is set before OnCreatePage runs, so a later activation runs neither CreatePage
    // nor OnCreatePage again.
    if (!page->m_bCreated) {
        if (!page->CreatePage(this))
            return false;
        page->m_bCreated = 1;
        page->m_pSheet = this;
        if (!page->OnCreatePage())
            return false;
    }
    // Runs before the old page may refuse. Layout changes so far join the last step, and typing on
    // the next page starts a new one.
    m_history->Settle();
    if (CWizardPageDlg* active = GetActivePage()) {
        if (!active->OnKillActive())
            return false;
        active->hide();
        // The old page is cleared here and the new one is marked only after OnSetActive, so
        // GetActivePage returns null while OnSetActive runs.
        active->m_bActive = 0;
    }
    // The page sits where the template's placeholder control is.
    if (QWidget* placeholder = Control(m_nPlaceholderId))
        page->move(placeholder->pos());
    page->setEnabled(true);
    page->show();
    page->update();
    page->OnSetActive();
    page->m_bActive = 1;
    FocusPage(page);
    SetDefaultButton(page);
    ShowHistoryButtons();
    return true;
}

// The keyboard goes on in the page shown, not on Back: its first control takes the focus unless the
// page gave it to one of its own.
void CWizardSheetDlg::FocusPage(CWizardPageDlg* page)
{
    // The focus stays where it is if the page's OnSetActive already put it on one of its own
    // visible controls.
    QWidget* focused = focusWidget();
    if (focused && page->isAncestorOf(focused) && focused->isVisible())
        return;
    // Walks the focus chain from the page to the first visible, enabled control that takes Tab. If
    // there is none, the focus is left unchanged.
    for (QWidget* control = page->nextInFocusChain(); control != page; control = control->nextInFocusChain())
        if (page->isAncestorOf(control) && control->isVisible() && control->isEnabled() &&
            (control->focusPolicy() & Qt::TabFocus)) {
            control->setFocus(Qt::TabFocusReason);
            return;
        }
}

void CWizardSheetDlg::SetDefaultButton(const CWizardPageDlg* page)
{
    QPushButton* button = page->DefaultButton();
    if (!button)
        button = ControlAs<QPushButton>(kIdcNext);
    if (button)
        button->setDefault(true);
}

// Assistive tools read the step shown as the indicator's name and hear of each new one.
void CWizardSheetDlg::ShowStep(int n)
{
    // Every step picture is hidden first, so at most one shows, and an n outside 1 to 5 leaves
    // none shown.
    for (int id : kIdcSteps)
        if (QWidget* picture = Control(id))
            picture->hide();
    if (n < 1 || n > 5)
        return;
    QWidget* picture = Control(kIdcSteps[n - 1]);
    if (!picture)
        return;
    QStringList steps;
    // The description lists all five steps with their numbers.
    for (int step = 1; step <= 5; ++step)
        steps << QStringLiteral("%1 %2").arg(step).arg(StepName(step));
    picture->setAccessibleName(QStringLiteral("現在の手順 %1 / 5: %2").arg(n).arg(StepName(n)));
    picture->setAccessibleDescription(QStringLiteral("手順: ") + steps.join(QStringLiteral("、")));
    picture->show();
    // The name-changed event makes assistive tools announce the new step.
    QAccessibleEvent shown(picture, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&shown);
}

CWizardPageDlg* CWizardSheetDlg::GetFinishPage() const
{
    // The finish page depends on the design kind. For any other kind no page counts as the finish.
    if (m_nKind == kKindOrvanel)
        return FindPage(kIddOrvanelPrint);
    if (m_nKind == kKindZolvi)
        return FindPage(kIddZolviPrint);
    return nullptr;
}

void CWizardSheetDlg::ShowBack(bool on)
{
    if (QWidget* back = Control(kIdcBack)) {
        back->setVisible(on);
        back->setEnabled(on);
    }
}

void CWizardSheetDlg::ShowNext(bool on)
{
    if (QWidget* next = Control(kIdcNext)) {
        next->setVisible(on);
        next->setEnabled(on);
    }
}

void CWizardSheetDlg::EnableNext(bool on)
{
    if (QWidget* next = Control(kIdcNext))
        next->setEnabled(on);
}

void CWizardSheetDlg::ShowExit(bool on)
{
    if (QWidget* exit = Control(kIdcExit)) {
        exit->setVisible(on);
        exit->setEnabled(on);
    }
}

CWizardPageDlg* CWizardSheetDlg::Resolve(int target, int step) const
{
    // -1 yields no page, so the caller stays. 0 takes the list neighbour, and Back from index 0
    // gives -1, which PageAt turns into null.
    if (target == -1)
        return nullptr;
    if (target == 0)
        return PageAt(IndexOf(GetActivePage()) + step);
    return FindPage(target);
}

void CWizardSheetDlg::Next()
{
    CWizardPageDlg* active = GetActivePage();
    if (!active)
        return;
    CWizardPageDlg* page = Resolve(active->OnWizardNext(), +1);
    if (!page || !ActivatePage(page))
        return;
    UpdateButtonsAfterNext(page);
}

void CWizardSheetDlg::UpdateButtonsAfterNext(CWizardPageDlg* page)
{
    // On the finish page Next is hidden, Back is left as it was and Exit is shown.
    if (page == GetFinishPage()) {
        ShowNext(false);
        ShowExit(true);
        return;
    }
    ShowNext(true);
    EnableNext(page->CanGoNext());
    ShowExit(true);
    ShowBack(true);
}

void CWizardSheetDlg::Back()
{
    CWizardPageDlg* active = GetActivePage();
    if (!active)
        return;
    CWizardPageDlg* page = Resolve(active->OnWizardBack(), -1);
    if (!page || !ActivatePage(page))
        return;
    UpdateButtonsAfterBack(page);
}

void CWizardSheetDlg::UpdateButtonsAfterBack(CWizardPageDlg* page)
{
    // Back onto the first page hides all three buttons.
    if (IndexOf(page) == 0) {
        ShowBack(false);
        ShowNext(false);
        ShowExit(false);
        return;
    }
    ShowNext(true);
    EnableNext(page->CanGoNext());
    ShowExit(true);
}

void CWizardSheetDlg::OnInitDialog()
{
    StartWizard();
}

void CWizardSheetDlg::StartWizard()
{
    // The old page's refusal is ignored here: the wizard restarts regardless.
    if (CWizardPageDlg* active = GetActivePage()) {
        active->OnKillActive();
        active->hide();
        active->m_bActive = 0;
    }
    ShowBack(false);
    ShowNext(false);
    ShowExit(false);
    if (!m_pages.empty())
        ActivatePage(m_pages.front());
}

void CWizardSheetDlg::reject()
{
    // The Exit button leads here. If CloseQuestion returns false, the wizard stays open.
    if (!CloseQuestion())
        return;
    CancelWizard();
}

void CWizardSheetDlg::CancelWizard()
{
    // Any created page can veto the cancel. Pages never created are not asked.
    for (CWizardPageDlg* page : m_pages)
        if (page->m_bCreated && !page->OnQueryCancel())
            return;
    // The dialog closes before its pages are torn down. A page refusing OnKillActive stops the
    // teardown of itself and of every page after it.
    QDialog::reject();
    DestroyPages();
}

void CWizardSheetDlg::DestroyPages()
{
    for (CWizardPageDlg* page : m_pages) {
        if (!page->m_bCreated)
            continue;
        if (!page->OnKillActive())
            return;
        page->OnDestroyPage();
        page->DestroyPage();
    }
}

// Key-downs are delivered as usual; a Tab meant for the Zolvi text page is also handed to the page.
// A click or a Tab ends the typing step: what is typed next is a step of its own.
bool CWizardSheetDlg::eventFilter(QObject* watched, QEvent* event)
{
    // A press anywhere in the application settles the history. The filter returns false, so the
    // click is still delivered.
    if (event->type() == QEvent::MouseButtonPress)
        m_history->Settle();
    // While the page handles a forwarded Tab, any key events it causes are not caught again.
    if (event->type() != QEvent::KeyPress || m_bForwardingKey)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    auto* widget = qobject_cast<QWidget*>(watched);
    CWizardPageDlg* active = GetActivePage();
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    if (tab)
        m_history->Settle();
    // Only Tab or Backtab inside this dialog, with the Zolvi text page active, is forwarded.
    // Backtab arrives as Key_Tab with its modifiers.
    if (!tab || !widget || !active || active->m_nTemplateId != kIddZolviText || !isAncestorOf(widget))
        return false;
    m_bForwardingKey = true;
    active->OnKeyDown(Qt::Key_Tab, key->modifiers());
    m_bForwardingKey = false;
    // Returning false lets the focused widget receive the Tab as usual.
    return false;
}

void CWizardSheetDlg::keyPressEvent(QKeyEvent* event)
{
    // Escape is swallowed, so it does not close the wizard through QDialog's default handling.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

QWidget* CWizardSheetDlg::Control(int id) const
{
    auto found = m_controls.find(id);
    return found == m_controls.end() ? nullptr : found->second;
}
