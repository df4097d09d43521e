/*
 * File commands of the wizard pages. The Open and Save handlers ask for a path in a file dialog;
 * OpenDesignPath and SaveDesignPath then act on the wizard's shared design, catalog and history.
 * Opening replaces the design, may switch the kind and pin the sheet map, and resets the history.
 * Saving records the path and marks the history saved. RestoreRecovery reopens a recovery copy but
 * keeps it unsaved under the design's own path.
 */
#include "pages/design_commands.h"

#include "design/design_file.h"
#include "design/design_value.h"
#include "pages/design_of_kind.h"
#include "pages/program_folder.h"
#include "pages/sheet_map_pin.h"
#include "wizard/design_history.h"
#include "wizard/message_box.h"
#include "wizard/wizard_sheet.h"

#include <QDir>
#include <QFileDialog>

namespace {

constexpr int kStepsToTextPage = 4;

QString AskPath(CWizardPageDlg* page, QFileDialog::AcceptMode mode, const QString& filter)
{
    const std::filesystem::path& current = page->m_pSheet->m_designFile;
    // Saving proposes the current design file. Opening, or saving a design that was never saved,
    // starts in the remembered design folder.
    const bool proposeCurrent = mode == QFileDialog::AcceptSave && !current.empty();
    QFileDialog dialog(page, QString(), ToQString(proposeCurrent ? current : DesignFolder()), filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("zvd"));
    dialog.setOption(QFileDialog::ReadOnly, false);
    // Cancelling, or a dialog that returns no file, gives an empty string, which the callers treat
    // as no choice made.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString chosen = dialog.selectedFiles().first();
    RememberDesignFolder(ToPath(chosen));
    return chosen;
}

}  // namespace

QString OpenFilter()
{
    return QStringLiteral("Zolvi(*.zvd)");
}

QString SaveFilter(int kind)
{
    return kind == kKindZolvi ? QStringLiteral("Zolvi2(*.zvd)") : QStringLiteral("Zolvi(*.zvd)");
}

void OnOpenDesign(CWizardPageDlg* page)
{
    const QString chosen = AskPath(page, QFileDialog::AcceptOpen, OpenFilter());
    if (!chosen.isEmpty())
        OpenDesignPath(page, ToPath(chosen));
}

bool OpenDesignPath(CWizardPageDlg* page, const std::filesystem::path& path)
{
    CWizardSheetDlg* sheet = page->m_pSheet;
    TakeLabelSheets(sheet->m_labelSheets, sheet->m_catalog.sheets);
    const OpenDesignResult result = OpenDesignFile(path, sheet->m_catalog.sheets, sheet->m_design);
    if (!result.ok) {
        ShowMessage(page, result.error);
        return false;
    }
    // A file whose kind is kKindNone leaves the current kind and the sheet map as they were.
    if (result.designKind != kKindNone) {
        sheet->m_nKind = result.designKind;
        PinSheetMap(sheet->m_sheetMap, sheet->m_catalog,
                    CurrentDesign(sheet->m_design, sheet->m_nKind).sheet.m_strCode);
    }
    sheet->History().Reset(sheet->m_nKind);
    sheet->m_designFile = path;
    if (!result.warning.empty())
        ShowMessage(page, result.warning);
    if (result.advance)
        for (int step = 0; step < kStepsToTextPage; ++step)
            sheet->Next();
    return true;
}

void OnSaveDesign(CWizardPageDlg* page, int kind)
{
    const QString chosen = AskPath(page, QFileDialog::AcceptSave, SaveFilter(kind));
    if (!chosen.isEmpty())
        SaveDesignPath(page, ToPath(chosen), kind);
    // The working folder is set back to the program folder whether or not a file was saved.
    QDir::setCurrent(ToQString(ProgramFolder()));
}

bool SaveDesignPath(CWizardPageDlg* page, const std::filesystem::path& path, int kind)
{
    CWizardSheetDlg* sheet = page->m_pSheet;
    if (const std::optional<std::string> error = SaveDesignFile(path, sheet->m_design, kind)) {
        ShowMessage(page, *error);
        return false;
    }
    sheet->m_designFile = path;
    sheet->History().MarkSaved();
    return true;
}

bool RestoreRecovery(CWizardPageDlg* page, const std::filesystem::path& design, const std::string& originalPath)
{
    if (!OpenDesignPath(page, design))
        return false;
    CWizardSheetDlg* sheet = page->m_pSheet;
    // Opening set m_designFile to the recovery file, so it is replaced with the design's own path;
    // a later save then goes there rather than over the copy. The design is also marked modified
    // so it still counts as unsaved.
    sheet->m_designFile = std::filesystem::u8path(originalPath);
    SetModified(sheet->m_design, sheet->m_nKind, true);
    sheet->History().MarkRestored();
    return true;
}
