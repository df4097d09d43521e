/*
 * Runs the program's wizard window on top of CWizardSheetDlg, with an autosave kept in the user's
 * "recovery" state folder. OnInitDialog first dresses the buttons and step pictures, then chooses
 * one way to begin. In order, it tries a restored recovery, then a sheet named on the command
 * line, then a design path, and otherwise the plain first page. CloseQuestion asks about unsaved
 * work only when the current design is modified.
 */
#include "app/quillet_dlg.h"

#include "controls/button_st.h"
#include "controls/image_font_static.h"
#include "pages/design_commands.h"
#include "pages/program_folder.h"
#include "pages/recovery_dialog.h"
#include "pages/selection_page.h"
#include "pages/save_message_dialog.h"
#include "res/artwork.h"
#include "res/look.h"
#include "res/resource_ids.h"
#include "wizard/message_box.h"

#include <QIcon>
#include <QPixmap>

CQuilletDlg::CQuilletDlg(CFontPool& fonts, QWidget* parent)
    : CWizardSheetDlg(kIddWizard, fonts, parent), m_autosave(new CAutosave(this, Folders().userState / "recovery"))
{
}

void CQuilletDlg::OnInitDialog()
{
    // Set before StartWizard, which lays the pages into this placeholder.
    m_nPlaceholderId = kIdcPlaceholder;
    StartWizard();
    setWindowTitle(QStringLiteral("ZolviVER.2"));
    setWindowIcon(QIcon(QPixmap::fromImage(Artwork(kIconMain))));
    SetButtonPictures();
    SetStepPictures();
    // A restored recovery takes precedence, and any sheet or path given on the command line is
    // then ignored.
    if (OfferRecovery())
        return;
    if (!m_strStartSheet.empty()) {
        StartOnNamedSheet();
        return;
    }
    if (m_strOpenPath.empty())
        return;
    CWizardPageDlg* page = GetActivePage();
    // A design can only be opened through a page, so the first page is activated when none is
    // active.
    if (!page && PageCount() > 0 && ActivatePage(PageAt(0)))
        page = PageAt(0);
    if (page)
        OpenDesignPath(page, std::filesystem::path(m_strOpenPath));
}

// As if the user began a new design and picked the sheet from the list; a name that finds none
// leaves the list open, searched for it.
void CQuilletDlg::StartOnNamedSheet()
{
    // The named sheet is reached the way a user would: by pressing the start page's new-design
    // button, which should lead to the selection page.
    if (!GetActivePage() && PageCount() > 0)
        ActivatePage(PageAt(0));
    // The button is the start page's own.
    if (CWizardPageDlg* page = GetActivePage())
        if (auto* start = page->ControlAs<CButtonST>(kIdcNewDesign))
            start->click();
    auto* selection = dynamic_cast<CPage10Dlg*>(FindPage(kIddSelection));
    // If the click did not reach the selection page, nothing more is done and no message is shown.
    if (!selection || GetActivePage() != selection)
        return;
    if (!selection->ChooseNamedSheet(m_strStartSheet))
        ShowMessage(this, "シート「" + m_strStartSheet + "」が見つかりませんでした。");
}

void CQuilletDlg::SetButtonPictures()
{
    const QRgb cream = PageColour().rgb();
    if (auto* back = ControlAs<CButtonST>(kIdcBack))
        back->SetBitmaps(kBmpBackButton, cream);
    if (auto* next = ControlAs<CButtonST>(kIdcNext))
        next->SetBitmaps(kBmpNextButton, cream, kBmpNextDisabled);
    if (auto* exit = ControlAs<CButtonST>(kIdcExit))
        exit->SetBitmaps(kBmpWizardExitButton, cream);
    if (auto* undo = ControlAs<CButtonST>(kIdcUndo))
        undo->SetBitmaps(kBmpUndoButton, cream, kBmpUndoDisabled);
    if (auto* redo = ControlAs<CButtonST>(kIdcRedo))
        redo->SetBitmaps(kBmpRedoButton, cream, kBmpRedoDisabled);
}

void CQuilletDlg::SetStepPictures()
{
    for (int step = 0; step < 5; ++step)
        if (auto* picture = ControlAs<CImageFontStatic>(kIdcSteps[step]))
            picture->LoadResource(kBmpStepFirst + step);
}

bool CQuilletDlg::OfferRecovery()
{
    const std::vector<RecoveryEntry> left = LeftRecoveries(m_autosave->Folder());
    if (left.empty())
        return false;
    // The first entry returned is treated as the newest.
    const RecoveryEntry& newest = left.front();
    CDlgRecovery question(this);
    const int answer = question.exec();
    // Only "discard" deletes the file; closing the question any other way keeps it to be offered
    // again next time.
    if (answer == kRecoveryDiscard)
        RemoveRecovery(newest.design);
    if (answer != kRecoveryRestore || !PageAt(0))
        return false;
    if (!GetActivePage())
        ActivatePage(PageAt(0));
    if (!RestoreRecovery(GetActivePage(), newest.design, newest.note.originalPath))
        return false;
    // Kept again under this program's name before the old copy goes.
    m_autosave->WriteNow();
    RemoveRecovery(newest.design);
    return true;
}

bool CQuilletDlg::CloseQuestion()
{
    // An unmodified design closes without asking; otherwise only a dialog result of 1 allows the
    // close.
    if (!IsModified(m_design, m_nKind))
        return true;
    CDlgSaveMsg question(this);
    return question.exec() == 1;
}
