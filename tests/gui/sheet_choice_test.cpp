// Going back to the sheet list with texts written: the texts stay unless the user agrees to
// lose them for another sheet.
#include "pages2_fixture.h"

#include "controls/every_edit.h"
#include "controls/quick_list.h"
#include "design/design_sheets.h"
#include "pages/text_page.h"
#include "res/resource_ids.h"
#include "wizard/design_history.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

namespace {

// Each test starts with text typed on a sheet's text page, then returns to the sheet list to
// choose again.
class SheetChoiceTest : public TextPrintTest {
protected:
    // Texts typed on the text page of `code`, then Back until the sheet list shows.
    void WriteAndGoBack(const std::string& code)
    {
        GoToTextPage(code);
        QTest::keyClicks(TextPage()->Edit(), "abc");
        ASSERT_EQ(Piece(0).m_strText, "abc");
        // Back is pressed as often as the page order needs to return to the sheet list.
        while (ActiveId() != kIddSelection)
            PressBack();
    }
    void ExpectTextsKept(int kind)
    {
        EXPECT_EQ(Wizard()->m_nKind, kind);
        EXPECT_TRUE(DesignHasText(TheDesign(), kind));
        EXPECT_EQ(Piece(0).m_strText, "abc");
    }
    // Presses Next until the text page and checks the typed text is there.
    void ExpectTextOnTextPage()
    {
        // At most three presses of Next are made; the assert catches a page order that needs more.
        for (int step = 0; step < 3 && ActiveId() != kIddOrvanelText; ++step)
            PressNext();
        ASSERT_EQ(ActiveId(), kIddOrvanelText);
        EXPECT_EQ(TextPage()->Edit()->toPlainText(), QStringLiteral("abc"));
    }
};

TEST_F(SheetChoiceTest, ComingBackShowsTheDesignsSheetChosenAndNextGoesOnWithTheTexts)
{
    WriteAndGoBack("M100AA00");
    // Coming back selects the design's own row and enables Next without any click.
    EXPECT_EQ(Selection()->List()->SelectedRow(), RowOf("M100AA00"));
    EXPECT_TRUE(NextEnabled());
    ExpectTextsKept(kKindOrvanel);
    ExpectTextOnTextPage();
}

TEST_F(SheetChoiceTest, ClickingTheSameSheetAgainKeepsTheTextsWithoutAQuestion)
{
    WriteAndGoBack("M100AA00");
    const auto answer = AnswerNextModal(QMessageBox::Ok);
    ClickSheet("M100AA00");
    // The modal answer was prepared but never used, so clicking the sheet already chosen asks
    // nothing.
    EXPECT_FALSE(answer->seen);
    ExpectTextsKept(kKindOrvanel);
    ExpectTextOnTextPage();
}

TEST_F(SheetChoiceTest, AnotherSheetAsksFirstAndCancelKeepsEverything)
{
    WriteAndGoBack("M100AA00");
    const auto answer = AnswerNextModal(QMessageBox::Cancel);
    ClickSheet("M011AA00");
    ASSERT_TRUE(answer->seen);
    // Queued events run here before the list's selection is checked after the cancelled question.
    QCoreApplication::processEvents();
    EXPECT_EQ(answer->text, QStringLiteral("入力した文字は消えます。よろしいですか？"));
    EXPECT_EQ(Selection()->List()->SelectedRow(), RowOf("M100AA00"));
    ExpectTextsKept(kKindOrvanel);
    ExpectTextOnTextPage();
}

TEST_F(SheetChoiceTest, AnotherSheetAgreedToStartsAnEmptyDesignOnIt)
{
    WriteAndGoBack("M100AA00");
    const auto answer = AnswerNextModal(QMessageBox::Ok);
    ClickSheet("M011AA00");
    ASSERT_TRUE(answer->seen);
    EXPECT_EQ(Wizard()->m_nKind, kKindZolvi);
    EXPECT_EQ(TheDesign().code, "M011AA00");
    // Agreeing leaves both kinds without text, not only the newly chosen one.
    EXPECT_FALSE(DesignHasText(TheDesign(), kKindZolvi));
    EXPECT_FALSE(DesignHasText(TheDesign(), kKindOrvanel));
    EXPECT_TRUE(NextEnabled());
}

TEST_F(SheetChoiceTest, TheSheetChangeIsOneUndoStepThatBringsBackTheTextsAndTheirSteps)
{
    WriteAndGoBack("M100AA00");
    {
        // The braces keep this answer in scope only for this click; the undo and redo below must
        // run without it.
        const auto answer = AnswerNextModal(QMessageBox::Ok);
        ClickSheet("M011AA00");
        ASSERT_TRUE(answer->seen);
    }
    // This is a reference to the live stack, so every later check sees its state at that moment.
    const QUndoStack& stack = Wizard()->History().Stack();
    EXPECT_EQ(stack.undoText(), QStringLiteral("シートの変更"));
    EXPECT_FALSE(stack.isClean()) << "the quit question and the recovery copy cover the change";
    PressNext();
    ASSERT_EQ(ActiveId(), kIddZolviLayout);

    // A single undo returns both the page and the design to the Orvanel sheet with its text, which
    // shows the sheet change was one step.
    ClickControl(Button(kIdcUndo));
    ASSERT_EQ(ActiveId(), kIddOrvanelText);
    EXPECT_EQ(TheDesign().code, "M100AA00");
    ExpectTextsKept(kKindOrvanel);
    EXPECT_EQ(TextPage()->Edit()->toPlainText(), QStringLiteral("abc"));
    EXPECT_EQ(stack.undoText(), QStringLiteral("文字の入力 (シール1)")) << "the steps of the earlier design stay";

    ClickControl(Button(kIdcRedo));
    ASSERT_EQ(ActiveId(), kIddZolviText);
    EXPECT_EQ(Wizard()->m_nKind, kKindZolvi);
    EXPECT_EQ(TheDesign().code, "M011AA00");
    EXPECT_FALSE(DesignHasText(TheDesign(), kKindZolvi));
}

TEST_F(SheetChoiceTest, TheArrowKeysAskTooAndAnEmptyDesignFollowsThemFreely)
{
    WriteAndGoBack("M100AA00");
    CQuickList* list = Selection()->List();
    list->setFocus();
    const int held = RowOf("M100AA00");
    // The direction is chosen so the move stays inside the list: Down from row 0, otherwise Up.
    const Qt::Key away = held == 0 ? Qt::Key_Down : Qt::Key_Up;
    {
        const auto answer = AnswerNextModal(QMessageBox::Cancel);
        QTest::keyClick(list, away);
        ASSERT_TRUE(answer->seen);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(list->SelectedRow(), held);
    ExpectTextsKept(kKindOrvanel);
    {
        const auto answer = AnswerNextModal(QMessageBox::Ok);
        QTest::keyClick(list, away);
        ASSERT_TRUE(answer->seen);
    }
    EXPECT_NE(list->SelectedRow(), held);
    EXPECT_TRUE(NextEnabled()) << "a row chosen by keys is chosen";
    const auto none = AnswerNextModal(QMessageBox::Ok);
    // Moving back the other way with the new, empty design raises no question and returns to the
    // held row.
    QTest::keyClick(list, away == Qt::Key_Down ? Qt::Key_Up : Qt::Key_Down);
    EXPECT_FALSE(none->seen) << "an empty design is no loss";
    EXPECT_EQ(list->SelectedRow(), held);
}

TEST_F(SheetChoiceTest, ASearchHidingTheDesignsSheetKeepsNextAndIsClearedWhenComingBack)
{
    WriteAndGoBack("M100AA00");
    Selection()->Search()->setText(QStringLiteral("no such sheet"));
    // The search hides every row, the design's row among them, yet Next stays enabled because the
    // design still has its sheet.
    EXPECT_EQ(Selection()->Rows().size(), 0u);
    EXPECT_TRUE(NextEnabled());
    PressNext();
    ASSERT_NE(ActiveId(), kIddSelection);
    PressBack();
    ASSERT_EQ(ActiveId(), kIddSelection);
    EXPECT_TRUE(Selection()->Search()->text().isEmpty());
    EXPECT_EQ(Selection()->List()->SelectedRow(), RowOf("M100AA00"));
    ExpectTextOnTextPage();
}

}  // namespace
