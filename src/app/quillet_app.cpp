/*
 * Builds the wizard on the shared font pool and adds its ten pages, pairing each page with its
 * template id by position. The two print pages share one KeptPrinter. InitInstance passes the
 * command-line sheet or design path to the wizard, loads the formats, and then runs the wizard
 * modally.
 */
#include "app/quillet_app.h"

#include "format/load_formats.h"
#include "pages/font_page.h"
#include "pages/layout_page.h"
#include "pages/print_page.h"
#include "pages/program_folder.h"
#include "pages/selection_page.h"
#include "pages/start_page.h"
#include "pages/text_page.h"
#include "res/resource_ids.h"
#include "wizard/message_box.h"

CQuilletApp::~CQuilletApp()
{
    // Pages go from last to first, and all of them before the wizard they were added to.
    while (!m_pages.empty())
        m_pages.pop_back();
    m_wizard.reset();
}

void CQuilletApp::CreateWizard()
{
    m_wizard = std::make_unique<CQuilletDlg>(m_fonts);
    CQuilletDlg* sheet = m_wizard.get();
    // One printer object is shared by both print pages.
    const auto kept = std::make_shared<KeptPrinter>();
    m_pages.push_back(std::make_unique<CPageBeginningDlg>(sheet));
    m_pages.push_back(std::make_unique<CPage10Dlg>(sheet));
    m_pages.push_back(std::make_unique<CPage200Dlg>(sheet));
    m_pages.push_back(std::make_unique<CPage300Dlg>(sheet));
    m_pages.push_back(std::make_unique<CPage400Dlg>(sheet));
    m_pages.push_back(std::make_unique<CPage500Dlg>(sheet, kept));
    m_pages.push_back(std::make_unique<CPage2000Dlg>(sheet));
    m_pages.push_back(std::make_unique<CPage3000Dlg>(sheet));
    m_pages.push_back(std::make_unique<CPage4000Dlg>(sheet));
    m_pages.push_back(std::make_unique<CPage5000Dlg>(sheet, kept));
    // templates[i] belongs to m_pages[i], so this list and the push_back order must change
    // together.
    const int templates[] = {kIddStart,         kIddSelection,   kIddOrvanelLayout, kIddOrvanelFont, kIddOrvanelText,
                             kIddOrvanelPrint,  kIddZolviLayout, kIddZolviFont,     kIddZolviText,   kIddZolviPrint};
    for (std::size_t i = 0; i < m_pages.size(); ++i)
        sheet->AddPage(m_pages[i].get(), templates[i]);
}

CWizardPageDlg* CQuilletApp::Page(int templateId) const
{
    return m_wizard ? m_wizard->FindPage(templateId) : nullptr;
}

int CQuilletApp::InitInstance(const std::vector<std::string>& args)
{
    CreateWizard();
    // Exactly "--sheet NAME" starts on a sheet; otherwise the first argument is taken as a design
    // path and any further ones are ignored.
    if (args.size() == 2 && args[0] == "--sheet")
        m_wizard->SetStartSheet(args[1]);
    else if (!args.empty())
        m_wizard->SetOpenPath(args.front());
    // When the formats cannot be loaded, the missing data folder is shown and the program still
    // exits with status 0.
    if (!LoadProgramFormats(m_wizard->m_labelSheets, m_wizard->m_catalog)) {
        ShowMessage(nullptr, MissingPathMessage(m_wizard->m_catalog.dataDir));
        return 0;
    }
    m_wizard->OnInitDialog();
    m_wizard->exec();
    return 0;
}
