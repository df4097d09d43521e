#pragma once
// CWizardSheetDlg: the frame that shows one page at a time over its placeholder and moves
// between pages with Back and Next, asking each page where to go.
#include "controls/control_factory.h"
#include "design/design_value.h"
#include "format/catalog.h"
#include "labels/label_database.h"
#include "text/layout_cache.h"
#include "wizard/sheet_map.h"
#include "wizard/wizard_page.h"

#include <QDialog>
#include <QImage>

#include <filesystem>
#include <string>
#include <vector>

class CFontPool;
class DesignHistory;

class CWizardSheetDlg : public QDialog {
    Q_OBJECT
public:
    // `fonts`: what the pages draw and lay out with, owned by the program object, which outlives
    // the wizard; the frame only hands them on.
    CWizardSheetDlg(int templateId, CFontPool& fonts, QWidget* parent = nullptr);

    void AddPage(CWizardPageDlg* page, int templateId);
    CWizardPageDlg* GetActivePage() const;
    CWizardPageDlg* FindPage(int templateId) const;
    int IndexOf(const CWizardPageDlg* page) const;
    CWizardPageDlg* PageAt(int index) const;
    int PageCount() const { return static_cast<int>(m_pages.size()); }

    // False when the move was refused (the page could not be created, or the active page
    // would not be left).
    bool ActivatePage(CWizardPageDlg* page);
    // Lights step n (1..5) of the step indicator; any other n shows none.
    void ShowStep(int n);
    // The print page of the current design kind, or nullptr.
    CWizardPageDlg* GetFinishPage() const;

    // The buttons' states.
    void ShowBack(bool on);
    void ShowNext(bool on);
    void EnableNext(bool on);
    void ShowExit(bool on);

    // The Next and Back steps (the buttons, and callers that move on their own).
    void Next();
    void Back();

    // The dialog's set-up: shows the first page with every button hidden.
    virtual void OnInitDialog();
    // Tears the page windows down (each created page is asked to be left first).
    void DestroyPages();

    // The layouts of the stickers of `kind` last laid out, so laying out again after a change
    // only redoes the stickers that changed.
    LayoutCache& LayoutsOf(int kind) { return kind == kKindZolvi ? m_zolviLayouts : m_orvanelLayouts; }

    // The design's one undo history, and the steps it puts back: `templateId` is shown with the
    // record `sticker` (-1: any) current.
    DesignHistory& History() { return *m_history; }
    void ShowDesignStep(int templateId, int sticker);

    QWidget* Control(int id) const;
    template <class T>
    T* ControlAs(int id) const
    {
        return qobject_cast<T*>(Control(id));
    }

    CFontPool& Fonts() const { return m_fonts; }

    int m_nPlaceholderId = 0;
    // The sheets the pages list and the designs are made on.
    Catalog m_catalog;
    // The one open design: the pages, the history and the dialogs show and edit it.
    Design m_design;
    // The file the design was opened from or last saved as; empty for a new design.
    std::filesystem::path m_designFile;
    int m_nKind = 0;
    // The label sheets being read for the catalog while the wizard starts.
    PendingLabelDatabase m_labelSheets;
    SheetMapPin m_sheetMap;

public slots:
    // Exit, Esc and the close box: the close question, then the wizard ends as cancelled.
    void reject() override;

protected:
    // Whether the wizard may close now; the program's wizard asks about unsaved work.
    virtual bool CloseQuestion() { return true; }
    void CancelWizard();
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Esc leaves the wizard open: a stray key press must not lead to losing the work.
    void keyPressEvent(QKeyEvent* event) override;
    // A larger window keeps the pages as they are, to scale, in its middle.
    void resizeEvent(QResizeEvent* event) override;
    void StartWizard();

private:
    CWizardPageDlg* Resolve(int target, int step) const;
    void UpdateButtonsAfterNext(CWizardPageDlg* page);
    void UpdateButtonsAfterBack(CWizardPageDlg* page);
    void FocusPage(CWizardPageDlg* page);
    // Enter presses the page's default button, else Next.
    void SetDefaultButton(const CWizardPageDlg* page);
    void SetUpHistoryKeys();
    void StepHistory(bool undo);
    // The undo and redo buttons: shown on the design pages, with what they would undo or redo.
    void ShowHistoryButtons();

    CFontPool& m_fonts;
    std::vector<CWizardPageDlg*> m_pages;
    ControlMap m_controls;
    bool m_bForwardingKey = false;
    DesignHistory* m_history;
    QSize m_designedSize;  // the window as its template lays it out: its smallest size
    QPoint m_contentOffset;  // where that layout stands in the window now
    LayoutCache m_orvanelLayouts;
    LayoutCache m_zolviLayouts;
};
