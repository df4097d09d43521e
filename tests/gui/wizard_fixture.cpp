/*
 * Builds the scaffolding that drives the full wizard the way a user does. SetUp fills each test's
 * fresh temporary folder with the bundled data. StartWizard must come after it, because it points
 * the program folder there, builds the app and wizard, and loads formats from that folder. Helpers
 * find pages and buttons by resource id and click at a widget's centre with QTest, so each click
 * takes the real event path. Modal dialogs are answered by a timer that polls every 10 ms, so the
 * answer must be armed before the call that opens the dialog.
 */
#include "wizard_fixture.h"

#include "controls/quick_list.h"
#include "format/load_formats.h"
#include "pages/program_folder.h"
#include "pages/start_page.h"
#include "res/resource_ids.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <cstdlib>

TempFolder::TempFolder()
{
    // mkdtemp replaces the six trailing X characters in place and creates the folder, so it needs
    // the writable buffer that data() gives.
    std::string pattern = (std::filesystem::temp_directory_path() / "velmaro-gui-XXXXXX").string();
    m_path = mkdtemp(pattern.data());
}

TempFolder::~TempFolder()
{
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

void CopyBundledData(const std::filesystem::path& folder)
{
    const std::filesystem::path source = std::filesystem::u8path(VELMARO_SOURCE_DATA);
    // Without overwrite options both copies throw if the target already exists, so this suits only
    // a fresh folder.
    std::filesystem::copy(source / "印刷情報", folder / "印刷情報", std::filesystem::copy_options::recursive);
    std::filesystem::copy_file(source / "BeginingTilteLog.bmp", folder / "BeginingTilteLog.bmp");
}

ModalAnswer::~ModalAnswer()
{
    // Deleting the timer also drops its connection, whose lambda holds a raw pointer to this
    // object, so no tick can reach a destroyed answer.
    delete poll;
}

std::unique_ptr<ModalAnswer> ActOnNextModal(std::function<void(QDialog&)> action)
{
    auto answer = std::make_unique<ModalAnswer>();
    answer->poll = new QTimer;
    answer->poll->setInterval(10);
    // This pointer stays valid after the unique_ptr is moved to the caller, because the object
    // itself does not move.
    ModalAnswer* report = answer.get();
    QObject::connect(report->poll, &QTimer::timeout, report->poll, [report, action] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // The offscreen platform does not always make a new modal dialog the active one.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (!dialog && window->isVisible() && window->isModal())
                dialog = qobject_cast<QDialog*>(window);
        // Nothing modal is up yet, so the timer tries again on its next tick.
        if (!dialog)
            return;
        report->seen = true;
        report->className = QString::fromLatin1(dialog->metaObject()->className());
        // Only a message box fills text. Other dialogs record just their class name.
        if (auto* box = qobject_cast<QMessageBox*>(dialog))
            report->text = box->text();
        // Stopping before the action keeps a later tick from acting on the same dialog twice, even
        // if the action runs the event loop.
        report->poll->stop();
        action(*dialog);
    });
    answer->poll->start();
    return answer;
}

std::unique_ptr<ModalAnswer> AnswerNextModal(int result)
{
    return ActOnNextModal([result](QDialog& dialog) { dialog.done(result); });
}

void WizardTest::SetUp()
{
    CopyBundledData(m_folder.path());
}

// A failed ASSERT here returns only from this helper, and the calling test goes on. Formats are
// loaded into the catalog before the start sheet is set and OnInitDialog runs.
void WizardTest::StartWizard(const std::string& startSheet)
{
    SetProgramFolder(m_folder.path());
    m_app = std::make_unique<CQuilletApp>();
    m_app->CreateWizard();
    ASSERT_TRUE(LoadFormats(m_folder.path(), Wizard()->m_catalog));
    Wizard()->SetStartSheet(startSheet);
    Wizard()->OnInitDialog();
    Wizard()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Wizard()));
}

// A test may call this itself to start the wizard a second time. Resetting an already empty
// pointer does nothing.
void WizardTest::TearDown() { m_app.reset(); }

CPage10Dlg* WizardTest::Selection() const
{
    return static_cast<CPage10Dlg*>(Page(kIddSelection));
}

int WizardTest::ActiveId() const
{
    CWizardPageDlg* page = Wizard()->GetActivePage();
    return page ? page->m_nTemplateId : 0;
}

bool WizardTest::NextEnabled() const
{
    return Button(kIdcNext)->isEnabled();
}

bool WizardTest::NextVisible() const
{
    return Button(kIdcNext)->isVisible();
}

void WizardTest::ClickControl(QWidget* widget)
{
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

void WizardTest::ClickPageControl(int templateId, int controlId)
{
    ClickControl(Page(templateId)->Control(controlId));
}

void WizardTest::NewDesign()
{
    ClickPageControl(kIddStart, kIdcNewDesign);
}

int WizardTest::RowOf(const std::string& code) const
{
    const auto& rows = Selection()->Rows();
    // Searches in list order. The first match wins, and -1 means no row has that code. ClickSheet
    // uses the index directly as the model row.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].m_strCode == code)
            return static_cast<int>(i);
    return -1;
}

void WizardTest::ClickSheet(const std::string& code)
{
    const int row = RowOf(code);
    ASSERT_GE(row, 0) << code;
    CQuickList* list = Selection()->List();
    const QModelIndex index = list->model()->index(row, 0);
    // Scrolling first keeps the row's rectangle inside the viewport. The click goes to the
    // viewport, which is where an item view takes mouse events.
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
}

void WizardTest::PressNext()
{
    ClickControl(Button(kIdcNext));
}

void WizardTest::PressBack()
{
    ClickControl(Button(kIdcBack));
}
