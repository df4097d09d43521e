/*
 * The wizard's title page. It wires four picture buttons to a new design, opening a design,
 * exiting and the support page, and it starts the update check when initialised. The check's
 * callbacks hold a QPointer to the page, so reports that arrive after the page is gone are
 * dropped. Results reach onUpdateResult, which hands HandleUpdateResult hooks to stop the check
 * timer, mark the selection list stale and reload the catalog. Each activation checks that the
 * title picture file exists, clears the chosen kind and shows step 0.
 */
#include "pages/start_page.h"

#include "controls/button_st.h"
#include "controls/image_font_static.h"
#include "format/load_formats.h"
#include "pages/design_commands.h"
#include "pages/program_folder.h"
#include "pages/selection_page.h"
#include "platform/cp932.h"
#include "res/look.h"
#include "res/resource_ids.h"
#include "update/update_result.h"
#include "update/update_start.h"
#include "wizard/design_history.h"
#include "wizard/message_box.h"
#include "wizard/wizard_sheet.h"

#include <QDesktopServices>
#include <QPointer>
#include <QUrl>

namespace {
constexpr char kTitleFile[] = "BeginingTilteLog.bmp";
constexpr int kCheckTimerMs = 50;
}  // namespace

std::string MissingTitleMessage(const std::string& path)
{
    return "起動画面の画像\n" + path + "\nが存在しません";
}

CPageBeginningDlg::CPageBeginningDlg(CWizardSheetDlg* sheet) : CWizardPageDlg(sheet)
{
    m_checkTimer.setInterval(kCheckTimerMs);
}

bool CPageBeginningDlg::OnInitDialog()
{
    CWizardPageDlg::OnInitDialog();
    SetButtonPictures();
    connect(ControlAs<CButtonST>(kIdcNewDesign), &CButtonST::clicked, this, &CPageBeginningDlg::NewDesign);
    connect(ControlAs<CButtonST>(kIdcOpenDesign), &CButtonST::clicked, this, [this] { OnOpenDesign(this); });
    connect(ControlAs<CButtonST>(kIdcStartExit), &CButtonST::clicked, m_pSheet, &CWizardSheetDlg::reject);
    connect(ControlAs<CButtonST>(kIdcSupport), &CButtonST::clicked, this, &CPageBeginningDlg::OpenSupportPage);
    StartSettingsStep();
    return true;
}

void CPageBeginningDlg::SetButtonPictures()
{
    const QRgb cream = PageColour().rgb();
    ControlAs<CButtonST>(kIdcNewDesign)->SetBitmaps(kBmpNewButton, cream);
    ControlAs<CButtonST>(kIdcOpenDesign)->SetBitmaps(kBmpOpenButton, cream);
    ControlAs<CButtonST>(kIdcStartExit)->SetBitmaps(kBmpExitButton, cream);
    auto* support = ControlAs<CButtonST>(kIdcSupport);
    support->SetBitmaps(kBmpSupportButton, cream);
    support->SetColours(Qt::black, Qt::black, Qt::black);
}

// The update check reports from its own thread, after the installer has finished, and waits until
// the page has handled the result.
void CPageBeginningDlg::StartSettingsStep()
{
    UpdateCheckEnvironment environment;
    environment.settingsFile = Folders().SettingsFile();
    environment.downloadFolder = UpdateDownloadFolder();
    environment.sheetsFolder = UpdateSheetsFolder();
    environment.installer = UpdateInstaller();
    // BlockingQueuedConnection runs onUpdateResult on the page's thread while the checking thread
    // blocks, so this report must never be made from the page's own thread.
    environment.report = [page = QPointer<CPageBeginningDlg>(this)](int result) {
        if (page)
            QMetaObject::invokeMethod(page, "onUpdateResult", Qt::BlockingQueuedConnection, Q_ARG(int, result));
    };
    // Notices are queued without blocking, so the checking thread does not wait for a message box.
    environment.notice = [page = QPointer<CPageBeginningDlg>(this)](const std::string& message) {
        if (page)
            QMetaObject::invokeMethod(
                page, [page, message] { ShowMessageLater(page, message, QStringLiteral("Zolvi２")); },
                Qt::QueuedConnection);
    };
    const SettingsStepOutcome outcome = StartUpdateCheck(environment);
    m_strSupportUrl = outcome.supportUrl;
    // The timer runs only while a check is under way; the stopCheckTimer hook stops it.
    if (outcome.checkStarted)
        m_checkTimer.start();
    // The outcome's notice and caption are converted from cp932 to UTF-8 before they are shown.
    if (!outcome.notice.empty())
        ShowMessageLater(this, cp932::ToUtf8(outcome.notice), QString::fromStdString(cp932::ToUtf8(outcome.noticeCaption)));
}

void CPageBeginningDlg::OnSetActive()
{
    const std::filesystem::path title = ProgramFolder() / kTitleFile;
    std::error_code ignored;
    // A missing title picture is reported, but loading is still attempted. The error_code overload
    // keeps exists() from throwing.
    if (!std::filesystem::exists(title, ignored))
        ShowMessageLater(this, MissingTitleMessage(title.u8string()), QStringLiteral("Zolvi２"));
    ControlAs<CImageFontStatic>(kIdcTitlePicture)->LoadFile(ToQString(title));
    Control(kIdcTitlePicture)->update();
    // Raised above the title picture so the support button stays on top after the picture reloads.
    Control(kIdcSupport)->raise();
    Control(kIdcSupport)->update();
    m_pSheet->m_nKind = kKindNone;
    m_pSheet->ShowStep(0);
    Control(kIdcNewDesign)->setFocus();
}

QPushButton* CPageBeginningDlg::DefaultButton() const { return ControlAs<CButtonST>(kIdcNewDesign); }

// The old design goes first, so that the sheet list does not keep its sheet chosen.
void CPageBeginningDlg::NewDesign()
{
    ClearDesign(TheDesign());
    m_pSheet->m_designFile.clear();
    m_pSheet->History().Reset(kKindNone);
    // Next is disabled only after moving on, so it starts off on the page that follows.
    m_pSheet->Next();
    m_pSheet->EnableNext(false);
}

void CPageBeginningDlg::OpenSupportPage()
{
    QDesktopServices::openUrl(QUrl(QString::fromStdString(m_strSupportUrl)));
}

void CPageBeginningDlg::onUpdateResult(int result)
{
    UpdateResultHooks hooks;
    hooks.stopCheckTimer = [this] { m_checkTimer.stop(); };
    hooks.setFormatsChanged = [this] {
        // Only a page that qobject_cast finds to be a CPage10Dlg is marked; otherwise nothing
        // happens.
        if (auto* selection = qobject_cast<CPage10Dlg*>(m_pSheet->FindPage(kIddSelection)))
            selection->MarkListStale();
    };
    hooks.reloadCatalog = [this] { ReloadCatalog(); };
    HandleUpdateResult(result, hooks);
}

void CPageBeginningDlg::ReloadCatalog()
{
    // A failed reload reports the catalog's data folder, with no parent window.
    if (!LoadProgramFormats(m_pSheet->m_labelSheets, m_pSheet->m_catalog))
        ShowMessage(nullptr, MissingPathMessage(m_pSheet->m_catalog.dataDir));
}
