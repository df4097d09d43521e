// Walking the page chain as a user does: new design, choosing sheets, Next and Back.
#include "wizard_fixture.h"

#include "pages/selection_page.h"
#include "res/resource_ids.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

namespace {

class WizardWalk : public WizardTest {
protected:
    void SetUp() override
    {
        WizardTest::SetUp();
        // No start sheet is given, so every walk begins on the start page.
        StartWizard();
    }
};

TEST_F(WizardWalk, StartPageHidesTheWizardButtons)
{
    EXPECT_EQ(ActiveId(), kIddStart);
    EXPECT_FALSE(Button(kIdcBack)->isVisible());
    EXPECT_FALSE(NextVisible());
    EXPECT_FALSE(Button(kIdcExit)->isVisible());
    EXPECT_EQ(Wizard()->windowTitle(), QStringLiteral("ZolviVER.2"));
}

TEST_F(WizardWalk, ChoosingEachKindLeadsToItsLayoutPageAndBackGivesUpTheKind)
{
    NewDesign();
    ASSERT_EQ(ActiveId(), kIddSelection);
    EXPECT_TRUE(NextVisible());
    EXPECT_FALSE(NextEnabled());

    // This row sets the Orvanel kind and copies the code into both the design and its Orvanel
    // part, which enables Next.
    ClickSheet("M100AA00");
    EXPECT_EQ(Wizard()->m_nKind, kKindOrvanel);
    EXPECT_EQ(TheDesign().settings[kSettingLayoutMode], 187);
    EXPECT_EQ(TheDesign().code, "M100AA00");
    EXPECT_EQ(TheDesign().orvanel.m_strCode, "M100AA00");
    EXPECT_TRUE(NextEnabled());
    PressNext();
    EXPECT_EQ(ActiveId(), kIddOrvanelLayout);

    // Going back to the list drops the chosen kind and code, so Next is disabled again.
    PressBack();
    EXPECT_EQ(ActiveId(), kIddSelection);
    EXPECT_EQ(Wizard()->m_nKind, kKindNone);
    EXPECT_FALSE(NextEnabled());
    EXPECT_TRUE(TheDesign().code.empty());

    // This row gives the Zolvi kind, with its own sheet type and layout mode.
    ClickSheet("M011AA00");
    EXPECT_EQ(Wizard()->m_nKind, kKindZolvi);
    EXPECT_EQ(TheDesign().settings[kSettingSheetType], 138);
    EXPECT_EQ(TheDesign().settings[kSettingLayoutMode], 144);
    EXPECT_EQ(TheDesign().zolvi.m_strCode, "M011AA00");
    PressNext();
    EXPECT_EQ(ActiveId(), kIddZolviLayout);
    PressBack();
    EXPECT_EQ(Wizard()->m_nKind, kKindNone);
}

TEST_F(WizardWalk, TheWholeOrvanelChainEndsOnThePrintPageWithExitInsteadOfNext)
{
    NewDesign();
    ClickSheet("M100AA00");
    PressNext();
    // Two presses move from the selection page through the Orvanel layout page to the font page.
    PressNext();
    EXPECT_EQ(ActiveId(), kIddOrvanelFont);
    PressNext();
    EXPECT_EQ(ActiveId(), kIddOrvanelText);
    EXPECT_FALSE(NextEnabled()) << "no sticker has text yet";

    // The text is written straight into the design, and the page does not notice. Back and then
    // Next activates it again, so it checks the text anew.
    TheDesign().orvanel.m_pieces[0].m_strText = "A";
    PressBack();
    PressNext();
    EXPECT_EQ(ActiveId(), kIddOrvanelText);
    EXPECT_TRUE(NextEnabled());
    PressNext();
    EXPECT_EQ(ActiveId(), kIddOrvanelPrint);
    // The print page is the last one, so Exit takes Next's place and Back stays available.
    EXPECT_FALSE(NextVisible());
    EXPECT_TRUE(Button(kIdcExit)->isVisible());
    EXPECT_TRUE(Button(kIdcBack)->isVisible());
}

TEST_F(WizardWalk, TheZolviChainFollowsTheListFromItsLayoutPage)
{
    NewDesign();
    ClickSheet("M011AA00");
    const int expected[] = {kIddZolviLayout, kIddZolviFont, kIddZolviText};
    for (int id : expected) {
        PressNext();
        EXPECT_EQ(ActiveId(), id);
    }
    // Next stays disabled on the Zolvi text page because no text has been written.
    EXPECT_FALSE(NextEnabled());
    PressBack();
    EXPECT_EQ(ActiveId(), kIddZolviFont);
    PressBack();
    EXPECT_EQ(ActiveId(), kIddZolviLayout);
}

TEST_F(WizardWalk, NewDesignTwiceGivesAFreshDesignEachTime)
{
    for (int round = 0; round < 2; ++round) {
        NewDesign();
        ASSERT_EQ(ActiveId(), kIddSelection);
        EXPECT_FALSE(NextEnabled());
        EXPECT_EQ(TheDesign().settings[kSettingTextColour], 102);
        EXPECT_EQ(TheDesign().settings[kSettingBold], 0);
        EXPECT_FALSE(TheDesign().orvanel.HasAnyText());

        ClickSheet("M100AA00");
        // These changes must not carry into the next round: its NewDesign has to restore colour
        // 102, bold 0 and empty pieces.
        TheDesign().settings[kSettingTextColour] = 105;
        TheDesign().settings[kSettingBold] = 1;
        TheDesign().orvanel.m_pieces[0].m_strText = "X";
        PressNext();
        PressBack();
        // The first Back leaves the layout page for the list, and the second leaves the list for
        // the start page.
        PressBack();
        ASSERT_EQ(ActiveId(), kIddStart);
        EXPECT_EQ(Wizard()->m_nKind, kKindNone);
        EXPECT_FALSE(Button(kIdcBack)->isVisible());
    }
}

TEST_F(WizardWalk, ClickingARowTwiceWithNothingWrittenGivesTheSameCleanDesign)
{
    NewDesign();
    ClickSheet("M100AA00");
    TheDesign().settings[kSettingJapaneseFace] = 1;
    ClickSheet("M100AA00");
    // Choosing the same row again replaces the design, so the face settings are reset even though
    // nothing was written.
    EXPECT_EQ(TheDesign().settings[kSettingJapaneseFace], 0);
    EXPECT_EQ(TheDesign().settings[kSettingLatinFace], 1);
}

// Started with --sheet: the list with that sheet chosen, or searched for a name that finds none.
class StartOnSheet : public WizardTest {};

TEST_F(StartOnSheet, TheNamedSheetIsChosenOnTheListOrTheNameSearchedFor)
{
    StartWizard("M100AA00");
    ASSERT_EQ(ActiveId(), kIddSelection);
    EXPECT_EQ(Wizard()->m_nKind, kKindOrvanel);
    EXPECT_EQ(TheDesign().code, "M100AA00");
    EXPECT_TRUE(NextEnabled());
    // The first app is destroyed before the second start, and the fixture's own TearDown later
    // resets an empty pointer.
    TearDown();

    // This is armed before StartWizard because the not-found message box appears during it. The
    // returned object must outlive that call.
    const auto message = AnswerNextModal(QMessageBox::Ok);
    StartWizard("no such sheet");
    ASSERT_TRUE(message->seen);
    EXPECT_EQ(message->text, QStringLiteral("シート「no such sheet」が見つかりませんでした。"));
    ASSERT_EQ(ActiveId(), kIddSelection);
    // The unknown name is left in the search field, no row is chosen, and Next stays disabled.
    EXPECT_EQ(Selection()->Search()->text(), QStringLiteral("no such sheet"));
    EXPECT_FALSE(NextEnabled());
}

}  // namespace
