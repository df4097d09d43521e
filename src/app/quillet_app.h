#pragma once
// CQuilletApp: start-up. Builds the wizard and its ten pages in their fixed order, reads the
// catalog and runs the wizard; the pages and the wizard are destroyed in reverse order after, and
// the fonts the wizard drew with last.
#include "app/quillet_dlg.h"
#include "render/font_pool.h"

#include <memory>
#include <string>
#include <vector>

class CQuilletApp {
public:
    CQuilletApp() = default;
    ~CQuilletApp();

    // Creates the wizard window and registers the ten pages (nothing is shown yet).
    void CreateWizard();
    // The whole start-up for the command-line arguments after the program name; the exit status.
    int InitInstance(const std::vector<std::string>& args);

    CQuilletDlg* Wizard() const { return m_wizard.get(); }
    CWizardPageDlg* Page(int templateId) const;

private:
    CFontPool m_fonts;
    std::unique_ptr<CQuilletDlg> m_wizard;
    std::vector<std::unique_ptr<CWizardPageDlg>> m_pages;
};
