/*
 * The folder is tested on disk at each call rather than trusted from when the catalog was read.
 * dataDir holds UTF-8, hence u8path, and a filesystem error counts as missing.
 */
#include "pages/data_folder_check.h"

#include "format/load_formats.h"
#include "wizard/message_box.h"
#include "wizard/wizard_page.h"
#include "wizard/wizard_sheet.h"

#include <filesystem>

bool DataFolderExists(const Catalog& catalog)
{
    std::error_code ignored;
    return std::filesystem::is_directory(std::filesystem::u8path(catalog.dataDir), ignored);
}

bool DataFolderPresent(const Catalog& catalog, QWidget* owner)
{
    if (DataFolderExists(catalog))
        return true;
    ShowMessage(owner, MissingPathMessage(catalog.dataDir));
    return false;
}

bool DataFolderPresent(CWizardPageDlg* page) { return DataFolderPresent(page->m_pSheet->m_catalog, page); }
