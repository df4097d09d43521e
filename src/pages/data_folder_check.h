#pragma once
// The pages that draw from the sheet data make sure its folder is still there.
struct Catalog;
class CWizardPageDlg;
class QWidget;

// Whether the data folder `catalog` was read from is there.
bool DataFolderExists(const Catalog& catalog);
// False, after telling the user "…が存在しません" over `owner`, when that folder is missing.
bool DataFolderPresent(const Catalog& catalog, QWidget* owner);
// The same for the catalog of the page's wizard, told over the page.
bool DataFolderPresent(CWizardPageDlg* page);
