// The wizard frame on its own: refusals, the step indicator and the Tab rule.
#include "render/font_pool.h"
#include "res/resource_ids.h"
#include "wizard/wizard_sheet.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A page that counts its activations and keeps the keys it is handed. It can refuse to be left
// when mayLeave is false.
class RecordingPage : public CWizardPageDlg {
public:
    using CWizardPageDlg::CWizardPageDlg;
    bool OnKillActive() override { return mayLeave; }
    void OnSetActive() override { ++shown; }
    void OnKeyDown(int key, Qt::KeyboardModifiers) override { keys.push_back(key); }
    bool mayLeave = true;
    int shown = 0;
    std::vector<int> keys;
};

class WizardFrame : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Pages are added in this order, so each Next moves one place along: selection, then
        // Orvanel layout, then Zolvi text.
        for (int id : {kIddSelection, kIddOrvanelLayout, kIddZolviText}) {
            pages.push_back(std::make_unique<RecordingPage>(&sheet));
            sheet.AddPage(pages.back().get(), id);
        }
        // The placeholder id is set before OnInitDialog, which places the first page on the
        // placeholder.
        sheet.m_nPlaceholderId = kIdcPlaceholder;
        sheet.OnInitDialog();
        sheet.show();
    }
    void TearDown() override
    {
        pages.clear();
    }
    CFontPool fonts;
    // Declared after fonts, so the font pool is built first and destroyed last.
    CWizardSheetDlg sheet{kIddWizard, fonts};
    std::vector<std::unique_ptr<RecordingPage>> pages;
};

TEST_F(WizardFrame, APageThatRefusesToBeLeftKeepsPageAndButtons)
{
    // Checks that a refused leave leaves everything as it was: neither Next nor Back moves off the
    // page, Next keeps its enabled state, and OnSetActive is not run again, so shown stays 1.
    sheet.Next();
    ASSERT_EQ(sheet.GetActivePage(), pages[1].get());
    pages[1]->mayLeave = false;
    const bool nextEnabled = sheet.Control(kIdcNext)->isEnabled();
    sheet.Next();
    sheet.Back();
    EXPECT_EQ(sheet.GetActivePage(), pages[1].get());
    EXPECT_EQ(sheet.Control(kIdcNext)->isEnabled(), nextEnabled);
    EXPECT_EQ(pages[1]->shown, 1);
}

TEST_F(WizardFrame, PagesAreCreatedOnFirstActivationAndPlacedOnThePlaceholder)
{
    // Only the first page exists after OnInitDialog. The others are created when they are first
    // shown.
    EXPECT_EQ(pages[0]->m_bCreated, 1);
    EXPECT_EQ(pages[1]->m_bCreated, 0);
    sheet.Next();
    EXPECT_EQ(pages[1]->m_bCreated, 1);
    EXPECT_EQ(pages[1]->pos(), sheet.Control(kIdcPlaceholder)->pos());
    EXPECT_EQ(pages[1]->m_pSheet, &sheet);
}

// A larger window keeps pages and buttons together, unscaled, in its middle; a page first shown
// after the resize lands with them.
TEST_F(WizardFrame, AGrownWindowKeepsItsContentWholeInTheMiddle)
{
    const QSize designed = sheet.size();
    EXPECT_EQ(sheet.minimumSize(), designed);
    const QPoint page = pages[0]->pos(), next = sheet.Control(kIdcNext)->pos();
    const QSize pageSize = pages[0]->size();
    // The extra 200×101 pixels are split evenly on both sides, and the odd pixel is dropped: 200/2
    // = 100 and 101/2 = 50, so the content moves by (100, 50).
    sheet.resize(designed + QSize(200, 101));
    QCoreApplication::processEvents();
    EXPECT_EQ(pages[0]->pos(), page + QPoint(100, 50));
    EXPECT_EQ(sheet.Control(kIdcNext)->pos(), next + QPoint(100, 50));
    EXPECT_EQ(pages[0]->size(), pageSize);
    sheet.Next();
    EXPECT_EQ(pages[1]->pos(), page + QPoint(100, 50));
    sheet.resize(designed);
    QCoreApplication::processEvents();
    // Shrinking back to the designed size returns every widget to its original position.
    EXPECT_EQ(pages[1]->pos(), page);
    EXPECT_EQ(sheet.Control(kIdcNext)->pos(), next);
}

TEST_F(WizardFrame, ShowStepLightsOnePictureAtMost)
{
    // These are the control ids of the pictures for steps 1 to 5. Steps 0 and 6 are out of range
    // and must light none.
    const int byStep[] = {1128, 1127, 1129, 1130, 1131};
    for (int n = 0; n <= 6; ++n) {
        sheet.ShowStep(n);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(sheet.Control(byStep[i])->isVisible(), n == i + 1) << n << " " << i;
    }
}

TEST_F(WizardFrame, TabIsHandedToTheZolviTextPageOnly)
{
    sheet.Next();
    // The edit is parented to the page, which deletes it along with the page.
    auto* edit = new QLineEdit(pages[1].get());
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_TRUE(pages[1]->keys.empty());

    sheet.Next();
    ASSERT_EQ(sheet.GetActivePage(), pages[2].get());
    auto* zolviEdit = new QLineEdit(pages[2].get());
    QTest::keyClick(zolviEdit, Qt::Key_Tab);
    QTest::keyClick(zolviEdit, Qt::Key_A);
    // The Orvanel layout page got no Tab, and Key_A was not handed on either, so only the Zolvi
    // text page's single Tab is recorded.
    EXPECT_EQ(pages[2]->keys, std::vector<int>{Qt::Key_Tab});
}

}  // namespace
