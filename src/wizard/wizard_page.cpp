/*
 * Builds and tears down a page window from its dialog template. CreatePage parents the page,
 * builds its controls keyed by id and then runs OnInitDialog for title font and page colour.
 * DestroyPage deletes the controls and clears both flags, so the wizard's next activation builds
 * the page again.
 */
#include "wizard/wizard_page.h"

#include "res/dialog_template.h"
#include "res/look.h"
#include "wizard/wizard_sheet.h"

CWizardPageDlg::CWizardPageDlg(CWizardSheetDlg* sheet) : m_pSheet(sheet)
{
    // A page stays hidden until the wizard activates it.
    hide();
}

void CWizardPageDlg::OnKeyDown(int, Qt::KeyboardModifiers) {}

Design& CWizardPageDlg::TheDesign() const { return m_pSheet->m_design; }

bool CWizardPageDlg::CreatePage(QWidget* parent)
{
    const DialogTemplate* dialog = FindDialogTemplate(m_nTemplateId);
    if (!dialog)
        return false;
    setParent(parent);
    hide();
    setObjectName(QString::number(m_nTemplateId));
    m_controls = BuildControls(this, *dialog);
    return OnInitDialog();
}

bool CWizardPageDlg::OnInitDialog()
{
    m_titleFont = QFont(QStringLiteral("DejaVu Sans"));
    m_titleFont.setPixelSize(16);
    m_titleFont.setBold(true);
    QPalette cream = palette();
    cream.setColor(QPalette::Window, PageColour());
    setPalette(cream);
    setAutoFillBackground(true);
    return true;
}

void CWizardPageDlg::DestroyPage()
{
    hide();
    for (auto& [id, control] : m_controls)
        delete control;
    m_controls.clear();
    setParent(nullptr);
    m_bCreated = 0;
    m_bActive = 0;
}

QWidget* CWizardPageDlg::Control(int id) const
{
    auto found = m_controls.find(id);
    // Null for an id the template did not build, or after DestroyPage.
    return found == m_controls.end() ? nullptr : found->second;
}
